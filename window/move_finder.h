// SPDX-License-Identifier: MIT
// The search for the program line under a click, run in slices from the window's timer like a
// drawing run, then the found line's text read in slices too. The search has a run of its own:
// the picture's stays as it is.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "input/program_line.h"
#include "run/nearest_move.h"
#include "run/run_record.h"
#include "state/view_request.h"
#include "state/view_state.h"

class MoveFinder {
public:
    // How near a drawn line must pass to the point, in the window's pixels.
    static constexpr double kReach = 4.0;

    MoveFinder();
    ~MoveFinder();

    // Begins a search of `request`'s view for the move drawn within `reach` device pixels of
    // device pixel (x, y), the nearest.
    // The request's file name is copied.
    void Begin(const ViewRequest& request, double x, double y, double reach);
    // Begins a search of `request`'s view for the moves of program line `lineNumber`; its text is
    // not read (the listing shows it).
    void BeginLine(const ViewRequest& request, int32_t lineNumber);
    // One slice of the search; returns true once it is over (also when none is under way).
    bool Step();
    // The extents the picture's runs keep: a search of the same view then reads the file once.
    void UseExtents(ExtentsCache* cache) { m_run->extentsCache = cache; }
    // The picture's checkpoints: a line's search begins at the last one before the line.
    void UseCheckpoints(const RunCheckpoints* checkpoints) { m_checkpoints = checkpoints; }
    // Drops a search under way and forgets the last result.
    void Cancel();
    bool Running() const { return m_running || m_reading; }

    // Whether the last search was for a line's moves, not for the move under a point.
    bool ForLine() const { return m_forLine; }
    // The result of the last search that ended: line number (0: nothing near), its text and pieces;
    // for a line's moves, its number whether it moves or not.
    int32_t LineNumber() const { return m_lineNumber; }
    const std::string& LineText() const { return m_lineText; }
    const NearestMoveDevice& Device() const { return *m_device; }
    // For a line's moves: where the tool stood before and after the line, if it was drawn.
    const LineWatch& Watch() const { return m_run->watch; }

private:
    // Reads on towards the found line for at most a slice; returns true once its text is known.
    bool ReadSome();

    std::unique_ptr<RunRecord> m_run;
    std::unique_ptr<NearestMoveDevice> m_device;  // two moves' pieces: kept off the stack
    std::unique_ptr<ProgramLineSearch> m_reader;  // the found line's text, read on after the run
    bool m_reading = false;
    ViewRequest m_request{};
    std::string m_fileName;
    bool m_running = false;
    bool m_forLine = false;
    const RunCheckpoints* m_checkpoints = nullptr;
    int32_t m_targetLine = 0;
    int32_t m_lineNumber = 0;
    std::string m_lineText;
};
