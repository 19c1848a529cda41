// SPDX-License-Identifier: MIT
// The run to a selected line for the machine's state there.
#include "window/line_state_probe.h"

#include "run/run_control.h"

// Runs a program on a run record of its own, in slices, until it stands after a chosen line, so
// that the machine's state there can be read. Begin() sets up the request and the starting point,
// the caller repeats Step() until it returns true, and then Reached() and Run() give the outcome.
// Each new Begin(), Cancel() and the destructor abandon the run before.
LineStateProbe::LineStateProbe() : m_run(std::make_unique<RunRecord>()) {
    // A run of a few lines from a checkpoint: no reader thread.
    SetReadAheadThreaded(m_run->ahead.get(), false);
}

LineStateProbe::~LineStateProbe() { Cancel(); }

void LineStateProbe::Begin(const ViewRequest& request, int32_t lineNumber) {
    // The old run goes before the request and file name it was given pointers to are overwritten.
    AbandonRun(m_run.get());
    m_request = request;
    m_fileName = request.fileName ? request.fileName : "";
    m_request.fileName = m_fileName.c_str();
    m_line = lineNumber;
    m_run->draw.dc = nullptr;
    BeginRun(m_run.get(), &m_request);
    m_run->pauseAfterLine = lineNumber;
    // Without checkpoints, or with none before the line, the run reads from the program's start.
    const RunCheckpoint* from = m_checkpoints ? CheckpointBefore(*m_checkpoints, lineNumber) : nullptr;
    if (from) ResumeRunAt(m_run.get(), *m_checkpoints, *from);
    m_running = true;
}

bool LineStateProbe::Step() {
    if (!m_running) return true;
    const bool over = StepRun(m_run.get()) != 0;
    const ViewState& state = m_run->state;
    // Reaching the line is not enough: while a walk is under way its move is unfinished, so a
    // later slice must complete it.
    if (!over && !(state.pass == kDrawingPass && state.lineNumber >= m_line && m_run->walk.kind == kWalkNone))
        return false;
    m_running = false;
    return true;
}

void LineStateProbe::Cancel() {
    AbandonRun(m_run.get());
    m_running = false;
}

int32_t LineStateProbe::Reached() const {
    const ViewState& state = m_run->state;
    if (state.pass != kDrawingPass) return 0;
    // A finished run's counter is taken as one past the last line: 121 gives 120.
    return state.finished ? state.lineNumber - 1 : state.lineNumber;
}
