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

CLayerBar::CLayerBar(QWidget* parent)
    : QWidget(parent),
      m_slider(new QSlider(Qt::Horizontal, this)),
      m_below(new QCheckBox(tr("and all below"), this)),
      m_where(new QLabel(this)) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 2);
    m_slider->setRange(1, 1);
    m_slider->setFocusPolicy(Qt::NoFocus);  // the window's keys step; the slider is for the mouse
    m_slider->setToolTip(tr("The layer shown, the lowest at the left (Ctrl+Up, Ctrl+Down)"));
    m_below->setFocusPolicy(Qt::NoFocus);
    m_below->setToolTip(tr("This layer and every one below it (Ctrl+Shift+Up, Ctrl+Shift+Down)"));
    auto* close = new QToolButton(this);
    close->setAutoRaise(true);
    close->setText(QStringLiteral("\u00d7"));
    close->setToolTip(tr("All of Z (Ctrl+Alt+0)"));
    NameForScreenReader(this, tr("Layers"));
    NameForScreenReader(m_slider, tr("Layer shown"));
    NameForScreenReader(close, tr("Close the layer bar: all of Z"));
    layout->addWidget(m_slider, 1);
    layout->addWidget(m_below);
    layout->addWidget(m_where);
    layout->addWidget(close);
    connect(m_slider, &QSlider::valueChanged, this, [this](int layer) { emit layerChosen(layer, AndBelow()); });
    connect(m_below, &QCheckBox::toggled, this, [this](bool below) { emit layerChosen(Layer(), below); });
    connect(close, &QToolButton::clicked, this, &CLayerBar::closeAsked);
}

void CLayerBar::ShowLayer(int32_t count, int32_t layer, bool andBelow, const QString& text) {
    const QSignalBlocker quietSlider(m_slider);
    const QSignalBlocker quietBelow(m_below);
    m_slider->setRange(1, std::max(1, count));
    m_slider->setPageStep(std::max(1, count / 10));
    m_slider->setValue(std::max(1, layer));
    m_slider->setEnabled(count > 0);
    m_below->setChecked(andBelow);
    m_below->setEnabled(count > 0);
    m_where->setText(text);
}

int32_t CLayerBar::Layer() const { return m_slider->value(); }
bool CLayerBar::AndBelow() const { return m_below->isChecked(); }
QString CLayerBar::Text() const { return m_where->text(); }
