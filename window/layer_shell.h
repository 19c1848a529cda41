// SPDX-License-Identifier: MIT
// The window's layers: the keys and the bar that choose one layer of the program's Z levels, or it
// and all below, and the part of Z the next picture run draws.
#pragma once
#include <QObject>
#include <cstdint>

#include "state/program_figures.h"
#include "state/view_request.h"

class CLayerBar;
class RunDriver;
struct WindowActions;

class LayerShell : public QObject {
    Q_OBJECT

public:
    // Drives `bar` by the layer actions; the layer table is the last finished picture run's. The
    // bar and `runs` outlive the shell.
    LayerShell(const WindowActions& actions, CLayerBar* bar, const RunDriver* runs);

    // The reading asked for (kDialectAuto: the one the last run took); layers need the modern one.
    void SetDialect(int32_t dialect) { m_dialect = dialect; }
    // All of Z, without a run: another program has other layers.
    void EndLayers();
    // Writes the part of Z the next picture run draws into *request; all of Z leaves it as it is.
    void FillRequest(ViewRequest* request) const;

signals:
    // The next picture run draws another part of Z.
    void layerChanged();

private:
    // The layers of a finished picture run: the layer shown stays when the new table has it.
    void OnRunOver();
    // A layer up (1) or down (-1) from the shown one; from all of Z, the lowest or the highest.
    void StepLayer(int32_t by, bool andBelow);
    // Layer `layer` (1, the lowest), with all below it or alone, or all of Z (0); the picture follows.
    void SetLayer(int32_t layer, bool andBelow);
    // Layers `low` to `high`: one alone, all up to `high` from the lowest, or those between.
    void SetRange(int32_t low, int32_t high);
    // The top layer up to its move `moves`; its last: all of it.
    void SetTopMoves(int64_t moves);
    void ShowLayerText();
    // The next runs read the modern way, the only one that reads Z.
    bool LayersRead() const;
    // The layers of the last finished picture run; 0 before it.
    int32_t LayersKnown() const;

    CLayerBar* m_bar;
    const RunDriver* m_runs;
    int32_t m_dialect = kDialectAuto;  // the reading asked for
    int32_t m_layer = 0;               // the layer drawn, 1 the lowest; 0 all of Z
    bool m_layerAndBelow = false;      // and every layer below it: Z from m_layerLow to m_layerHigh
    int32_t m_lowLayer = 0;            // the lowest layer shown with m_layer, between them; 0 none
    int64_t m_topMoves = 0;            // the top layer's moves drawn; 0 all
    int64_t m_topSeen = 0;             // the top layer's moves the last picture came to
    double m_layerLow = 0.0;
    double m_layerHigh = 0.0;
    ProgramFigures m_layerFigures{};   // the last finished picture run's, for its layer table
};
