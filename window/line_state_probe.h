// SPDX-License-Identifier: MIT
// The machine's state after a line the user selected, outside the step-through: a run of its own
// onto no device, from the picture's last checkpoint before the line, paused after it.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "run/run_checkpoints.h"
#include "run/run_record.h"
#include "state/view_request.h"

class LineStateProbe {
public:
    LineStateProbe();
    ~LineStateProbe();

    // The picture's kept extents and checkpoints: the probe then measures nothing and reads from the
    // last checkpoint before its line.
    void UseExtents(ExtentsCache* cache) { m_run->extentsCache = cache; }
    void UseCheckpoints(const RunCheckpoints* checkpoints) { m_checkpoints = checkpoints; }
    // Begins the run of `request` (its file name copied) towards the end of line `lineNumber`.
    void Begin(const ViewRequest& request, int32_t lineNumber);
    // One slice; true once the run stands after the line or is over (also when none is under way).
    bool Step();
    void Cancel();
    bool Running() const { return m_running; }
    // The line the run stands after, once it is over: the last line for one past the program's end.
    int32_t Reached() const;
    const RunRecord& Run() const { return *m_run; }

private:
    std::unique_ptr<RunRecord> m_run;
    const RunCheckpoints* m_checkpoints = nullptr;
    ViewRequest m_request{};
    std::string m_fileName;
    int32_t m_line = 0;
    bool m_running = false;
};
