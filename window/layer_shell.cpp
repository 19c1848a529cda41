// SPDX-License-Identifier: MIT
// The window's layers: the layer table of the last finished picture run, the layer chosen in it,
// and the bar that says which part of Z is drawn.
#include "window/layer_shell.h"

#include <QAction>
#include <algorithm>

#include "run/program_figures.h"
#include "window/layer_bar.h"
#include "window/run_driver.h"
#include "window/window_actions.h"

namespace {

// Z with two decimals at least and three at most: "2.40", "0.063".
QString ZText(double z) {
    QString text = QString::number(z, 'f', 3);
    if (text.endsWith(QLatin1Char('0'))) text.chop(1);
    return text == QLatin1String("-0.00") ? QStringLiteral("0.00") : text;
}

}  // namespace

LayerShell::LayerShell(const WindowActions& actions, CLayerBar* bar, const RunDriver* runs)
    : m_bar(bar), m_runs(runs) {
    connect(actions.layerUp, &QAction::triggered, this, [this] { StepLayer(1, false); });
    connect(actions.layerDown, &QAction::triggered, this, [this] { StepLayer(-1, false); });
    connect(actions.layerUpBelow, &QAction::triggered, this, [this] { StepLayer(1, true); });
    connect(actions.layerDownBelow, &QAction::triggered, this, [this] { StepLayer(-1, true); });
    connect(actions.allLayers, &QAction::triggered, this, [this] { SetLayer(0, false); });
    connect(m_bar, &CLayerBar::layerChosen, this, &LayerShell::SetLayer);
    connect(m_bar, &CLayerBar::rangeChosen, this, &LayerShell::SetRange);
    connect(m_bar, &CLayerBar::movesChosen, this, &LayerShell::SetTopMoves);
    connect(m_bar, &CLayerBar::closeAsked, this, [this] { SetLayer(0, false); });
    connect(runs, &RunDriver::runOver, this, &LayerShell::OnRunOver);
}

void LayerShell::OnRunOver() {
    // The layers are known once the measuring pass is over; a reload may have others.
    if (m_runs->Failed() || !m_runs->PictureRun().figures.known) return;
    m_layerFigures = m_runs->PictureRun().figures;
    m_topSeen = m_runs->PictureRun().topLayer.seen;
    m_bar->ShowMoves(m_topSeen, m_topMoves);
    const int32_t count = LayerCount(m_layerFigures);
    if (m_lowLayer > 0) SetRange(std::min(m_lowLayer, count), std::min(m_layer, count));
    else if (m_layer > count && count > 0) SetLayer(count, m_layerAndBelow);
    else if (m_layer > 0 && m_layerAndBelow) SetLayer(m_layer, true);  // the range from the new table
    else ShowLayerText();
}

bool LayerShell::LayersRead() const {
    const int32_t dialect = m_dialect == kDialectAuto ? m_runs->Request().dialect : m_dialect;
    return DialectMakesNgcBlocks(dialect);
}

int32_t LayerShell::LayersKnown() const { return m_layerFigures.known ? LayerCount(m_layerFigures) : 0; }

void LayerShell::StepLayer(int32_t by, bool andBelow) {
    const int32_t count = LayersKnown();
    if (!LayersRead() || count == 0) {
        m_bar->show();
        ShowLayerText();
        return;
    }
    // From all of Z, up begins at the lowest layer and down at the highest.
    const int32_t layer = m_layer == 0 ? (by > 0 ? 1 : count) : std::clamp(m_layer + by, 1, count);
    SetLayer(layer, andBelow);
}

void LayerShell::SetLayer(int32_t layer, bool andBelow) {
    double low = 0.0, high = 0.0;
    if (layer > 0 && andBelow) {
        const ProgramFigures& figures = m_layerFigures;
        double lowest = 0.0, ignored = 0.0;
        if (!LayerRange(figures, layer, &ignored, &high) || !LayerRange(figures, 1, &lowest, &ignored)) return;
        // Below the lowest level too: plunges and drilled holes go deeper than any level feed move.
        low = std::min(lowest, figures.minAxis[2]);
    }
    const bool changed = layer != m_layer || m_lowLayer != 0 ||
                         (layer > 0 && (andBelow != m_layerAndBelow || low != m_layerLow || high != m_layerHigh));
    m_lowLayer = 0;
    if (changed) m_topMoves = 0;
    m_layer = layer;
    m_layerAndBelow = layer > 0 && andBelow;
    m_layerLow = low;
    m_layerHigh = high;
    m_bar->setVisible(layer > 0);
    ShowLayerText();
    if (changed) emit layerChanged();
}

void LayerShell::SetRange(int32_t low, int32_t high) {
    // The lowest layer with one above it is all below that one, as the keys give it.
    if (low >= high || low <= 1) {
        SetLayer(high, low < high);
        return;
    }
    double lowest = 0.0, highest = 0.0, ignored = 0.0;
    if (!LayerRange(m_layerFigures, low, &lowest, &ignored) || !LayerRange(m_layerFigures, high, &ignored, &highest))
        return;
    const bool changed = high != m_layer || low != m_lowLayer;
    if (changed) m_topMoves = 0;
    m_layer = high;
    m_lowLayer = low;
    m_layerAndBelow = true;  // a range of Z, as all below is
    m_layerLow = lowest;
    m_layerHigh = highest;
    ShowLayerText();
    if (changed) emit layerChanged();
}

void LayerShell::SetTopMoves(int64_t moves) {
    const int64_t drawn = moves >= m_topSeen ? 0 : moves;
    if (drawn == m_topMoves || m_layer <= 0) return;
    m_topMoves = drawn;
    ShowLayerText();
    emit layerChanged();
}

void LayerShell::EndLayers() {
    m_layerFigures.known = 0;
    m_topMoves = 0;
    m_lowLayer = 0;
    m_layer = 0;
    m_layerAndBelow = false;
    m_bar->hide();
}

void LayerShell::ShowLayerText() {
    if (m_bar->isHidden()) return;
    const int32_t count = LayersKnown();
    QString text;
    if (!LayersRead())
        text = tr("layers need the modern reading (Ctrl+D)");
    else if (!m_layerFigures.known)
        text = tr("layers: the program is still being read");
    else if (count == 0)
        text = tr("no layers: the program has no feed moves");
    else if (m_layer == 0)
        text = count == 1 ? tr("all of Z: 1 layer") : tr("all of Z: %1 layers").arg(count);
    else {
        double low = 0.0, high = 0.0;
        LayerRange(m_layerFigures, m_layer, &low, &high);
        // A level's range is its Z give or take the tolerance; a band's is wider.
        const bool level = high - low <= 2.5 * kLevelTolerance;
        const QString z = level ? ZText((low + high) * 0.5) : tr("%1 to %2").arg(ZText(low), ZText(high));
        if (m_lowLayer > 0)
            text = tr("layers %1 to %2 of %3: Z %4 to %5").arg(m_lowLayer).arg(m_layer).arg(count)
                       .arg(ZText(m_layerLow + (level ? kLevelTolerance : 0.0)),
                            ZText(m_layerHigh - (level ? kLevelTolerance : 0.0)));
        else if (m_layerAndBelow)
            text = tr("layers 1 to %1 of %2: Z up to %3").arg(m_layer).arg(count).arg(level ? z : ZText(high));
        else
            text = tr("layer %1 of %2: Z %3").arg(m_layer).arg(count).arg(z);
    }
    if (m_layer > 0 && m_topMoves > 0) text += tr(", up to move %1 of %2").arg(m_topMoves).arg(m_topSeen);
    const int32_t low = m_lowLayer > 0 ? m_lowLayer : m_layerAndBelow ? 1 : m_layer;
    m_bar->ShowLayer(LayersRead() ? count : 0, low, m_layer, m_layerAndBelow && m_lowLayer == 0, text);
}

void LayerShell::FillRequest(ViewRequest* request) const {
    if (m_layer <= 0) return;
    request->topLayer = m_layer;
    request->topLayerMoves = m_topMoves;
    if (!m_layerAndBelow) {
        request->layer = m_layer;
        return;
    }
    request->zRangeOn = 1;
    request->zLow = m_layerLow;
    request->zHigh = m_layerHigh;
}
