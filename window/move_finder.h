// The search for the program line under a click, run in slices from the window's timer like a
// drawing run, then the found line's text read in slices too; the picture's records are left as
// they are.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "run/nearest_move.h"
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
    // The request's file name is copied; the run's globals are the search's until it ends.
    void Begin(const ViewRequest& request, double x, double y, double reach);
    // One slice of the search; returns true once it is over (also when none is under way).
    bool Step();
    // Drops a search under way and forgets the last result.
    void Cancel();
    bool Running() const { return m_running || m_reading; }

    // The result of the last search that ended: line number (0: nothing near), its text and pieces.
    int32_t LineNumber() const { return m_lineNumber; }
    const std::string& LineText() const { return m_lineText; }
    const NearestMoveDevice& Device() const { return *m_device; }

private:
    // Reads on towards the found line for at most a slice; returns true once its text is known.
    bool ReadSome();

    std::unique_ptr<NearestMoveDevice> m_device;  // two moves' pieces: kept off the stack
    std::unique_ptr<ViewState> m_reader;          // a line reader of its own: the run's stays as it is
    bool m_reading = false;
    ViewRequest m_request{};
    std::string m_fileName;
    bool m_running = false;
    int32_t m_lineNumber = 0;
    std::string m_lineText;
};
