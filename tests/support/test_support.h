// Helpers shared by the tests: temporary files and the path of the source tree.
#pragma once
#include <string>

// Writes `bytes` to a new file in a temporary folder and returns its path.
std::string WriteTempFile(const std::string& name, const std::string& bytes);

// Path of a file in the source tree, such as "examples/bracket.nc".
std::string SourcePath(const std::string& relative);

struct ViewRequest;

// A request for a drawing area of width x height at (0, 0), as the window fills it.
ViewRequest MakeRequest(const char* fileName, int width = 400, int height = 300, const char* axisLetters = "XY",
                        char orientation = 0);

// BeginRun, then StepRun until it reports the end; returns the number of StepRun calls.
// The clock stands still, so each slice runs to the end of a pass.
int RunToCompletion(const ViewRequest& request);

// Resets the run's global records to their state at program start.
void ResetGlobals();
