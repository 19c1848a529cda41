// SPDX-License-Identifier: MIT
// Helpers shared by the tests: temporary files, the path of the source tree, and a run of the
// test's own with a recording device.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "render/recording_device.h"
#include "run/extents_cache.h"
#include "run/run_record.h"

// Writes `bytes` to a new file in a temporary folder and returns its path.
std::string WriteTempFile(const std::string& name, const std::string& bytes);

// Path of a file in the source tree, such as "examples/bracket.nc".
std::string SourcePath(const std::string& relative);

// A request for a drawing area of width x height at (0, 0), as the window fills it.
ViewRequest MakeRequest(const char* fileName, int width = 400, int height = 300, const char* axisLetters = "XY",
                        char orientation = 0);

// BeginRun, then StepRun until it reports the end; returns the number of StepRun calls.
// The clock stands still, so each slice runs to the end of a pass.
int RunToCompletion(RunRecord* run, const ViewRequest& request);

// A run record with a recording device and kept extents of its own, as a window's picture run has.
struct TestRun {
    TestRun();
    // Runs the request to its end (RunToCompletion) and returns the number of steps.
    int Complete(const ViewRequest& request) { return RunToCompletion(record.get(), request); }
    // Begins the next run on a fresh device, cache and records: as the first run of a program.
    void Reset();
    RunRecord* operator->() { return record.get(); }
    ViewState& State() { return record->state; }
    ProgramFigures& Figures() { return record->figures; }

    std::unique_ptr<RunRecord> record;  // a few megabytes: kept off the stack
    RecordingDevice device;
    ExtentsCache cache{};
};

// A test with a run of its own, its device attached.
class RunTest : public ::testing::Test {
protected:
    TestRun run;
};
