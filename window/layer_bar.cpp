// SPDX-License-Identifier: MIT
// The layers' bar: its controls.
#include "window/layer_bar.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSlider>
#include <QToolButton>
#include <algorithm>

#include "window/screen_reader.h"
#include "window/range_slider.h"

CLayerBar::CLayerBar(QWidget* parent)
    : QWidget(parent),
      m_range(new CRangeSlider(this)),
      m_moves(new QSlider(Qt::Horizontal, this)),
      m_below(new QCheckBox(tr("and all below"), this)),
      m_where(new QLabel(this)) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 2);
    m_range->setToolTip(tr("The lowest and the highest layer shown, the lowest at the left (Ctrl+Up, Ctrl+Down)"));
    m_moves->setFocusPolicy(Qt::NoFocus);
    m_moves->setToolTip(tr("The top layer shown up to this move of it"));
    m_moves->setEnabled(false);
    m_below->setFocusPolicy(Qt::NoFocus);
    m_below->setToolTip(tr("This layer and every one below it (Ctrl+Shift+Up, Ctrl+Shift+Down)"));
    auto* close = new QToolButton(this);
    close->setAutoRaise(true);
    close->setText(QStringLiteral("\u00d7"));
    close->setToolTip(tr("All of Z (Ctrl+Alt+0)"));
    NameForScreenReader(this, tr("Layers"));
    NameForScreenReader(m_range, tr("Layers shown, lowest and highest"));
    NameForScreenReader(m_moves, tr("Moves of the top layer shown"));
    NameForScreenReader(close, tr("Close the layer bar: all of Z"));
    layout->addWidget(m_range, 2);
    layout->addWidget(m_moves, 1);
    layout->addWidget(m_below);
    layout->addWidget(m_where);
    layout->addWidget(close);
    connect(m_range, &CRangeSlider::rangeChosen, this, &CLayerBar::rangeChosen);
    connect(m_moves, &QSlider::valueChanged, this, [this](int moves) { emit movesChosen(moves); });
    connect(m_below, &QCheckBox::toggled, this, [this](bool below) { emit layerChosen(Layer(), below); });
    connect(close, &QToolButton::clicked, this, &CLayerBar::closeAsked);
}

void CLayerBar::ShowLayer(int32_t count, int32_t low, int32_t layer, bool andBelow, const QString& text) {
    const QSignalBlocker quietBelow(m_below);
    m_range->SetRange(1, std::max(1, count));
    m_range->SetValues(std::max(1, low), std::max(1, layer));
    m_range->setEnabled(count > 0);
    m_below->setChecked(andBelow);
    m_below->setEnabled(count > 0);
    m_where->setText(text);
    // As wide as the widest text yet, so the sliders keep their place under the mouse.
    m_where->setMinimumWidth(std::max(m_where->minimumWidth(), m_where->sizeHint().width()));
}

int32_t CLayerBar::Layer() const { return m_range->High(); }
void CLayerBar::ShowMoves(int64_t seen, int64_t drawn) {
    const QSignalBlocker quiet(m_moves);
    const int most = static_cast<int>(std::min<int64_t>(seen, INT32_MAX));
    m_moves->setRange(std::min(1, most), std::max(1, most));
    m_moves->setPageStep(std::max(1, most / 10));
    m_moves->setValue(drawn > 0 && drawn < seen ? static_cast<int>(drawn) : most);
    m_moves->setEnabled(seen > 0);
}

int32_t CLayerBar::LowLayer() const { return m_range->Low(); }
bool CLayerBar::AndBelow() const { return m_below->isChecked(); }
QString CLayerBar::Text() const { return m_where->text(); }
