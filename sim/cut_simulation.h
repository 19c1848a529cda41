// SPDX-License-Identifier: MIT
// The cut simulation: a MoveSink lent to a run, which sweeps every move of its drawing pass through a
// height map of the stock (3-axis milling, tool along Z), in memory set by the map alone.
#pragma once
#include <cstdint>

#include "run/move_sink.h"
#include "sim/height_map.h"
#include "sim/stock_box.h"
#include "sim/tool_library.h"
#include "sim/tool_sweep.h"
#include "sim/turned_profile.h"

struct SimSettings {
    int32_t cells = kDefaultSimCells;  // along the stock's longer side
    bool stockGiven = false;           // else the stock is made from the program's bounds
    StockBox stock{};
    double defaultDiameter = 0;        // of a tool of unknown size; 0: 3 mm or 0.125 in
};

constexpr int32_t kMostAssumedTools = 16;  // assumed tools named; more are counted

// What the simulation found, once the run is over.
struct SimFigures {
    bool active;            // the drawing pass began with a stock to cut
    bool turned;            // a lathe's program: the part is a TurnedProfile, not a height map
    StockBox stock;
    int64_t rapidsIntoStock;  // rapids that removed material
    int32_t firstRapidLine;   // the line of the first of them; 0 none
    int32_t assumedCount;     // tools whose size was assumed (a move with no tool counts as tool -1)
    int32_t assumed[kMostAssumedTools];
    int64_t moves;            // moves swept
};

class CutSimulation : public MoveSink {
public:
    explicit CutSimulation(const SimSettings& settings) : m_settings(settings) {}

    void BeginMoves(const RunRecord& run) override;
    void TakeMove(const RunRecord& run, const ModernMove& move) override;

    const HeightMap& Map() const { return m_map; }
    const TurnedProfile& Turned() const { return m_turned; }
    // The volume cut from the stock, the program's unit cubed.
    double Removed() const;
    const SimFigures& Figures() const { return m_figures; }
    const ToolLibrary& Tools() const { return m_tools; }
    // The shape of a tool as the simulation cuts with it (assumed when unknown).
    ToolShape ShapeOf(int32_t tool) const;

private:
    void SelectTool(int32_t tool);
    int64_t SweepArc(const ModernMove& move);
    void BeginTurning(const RunRecord& run);
    void TakeTurningMove(const RunRecord& run, const ModernMove& move);

    SimSettings m_settings;
    HeightMap m_map;
    ToolLibrary m_tools{};
    SimFigures m_figures{};
    int32_t m_tool = -2;  // the tool of m_shape; -2 none yet
    ToolShape m_shape{};
    ToolStamp m_stamp;  // m_shape's, for short moves
    TurnedProfile m_turned;  // a lathe's program's part
};
