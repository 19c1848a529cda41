// SPDX-License-Identifier: MIT
// Temporary files for tests, in one folder per test process.
#include "tests/support/test_support.h"

#include <cstdio>
#include <filesystem>
#include <system_error>
#include <cstdlib>
#include <unistd.h>

namespace {

// One folder per test process, removed with everything in it when the process exits.
class TempFolderOwner {
public:
    // Runs only when the static owner in TempFolder is destroyed; a process that asked for no
    // folder has an empty path and deletes nothing.
    ~TempFolderOwner() {
        if (!m_path.empty()) {
            // With an error_code remove_all reports a failure instead of throwing, and an
            // exception leaving a destructor would end the process.
            std::error_code ignored;
            std::filesystem::remove_all(m_path, ignored);
        }
    }
    const std::string& Path() {
        if (m_path.empty()) {
            std::string pattern = (std::filesystem::temp_directory_path() / "quarnel-test-XXXXXX").string();
            // mkdtemp replaces the six X in the string itself, so it needs a writable buffer. The
            // path is kept only on success; after a failure it stays empty and the next call tries
            // again.
            if (mkdtemp(pattern.data())) m_path = pattern;
        }
        return m_path;
    }

private:
    std::string m_path;
};

std::string TempFolder() {
    static TempFolderOwner owner;
    return owner.Path();
}

}  // namespace

std::string WriteTempFile(const std::string& name, const std::string& bytes) {
    std::string path = TempFolder() + "/" + name;
    // The "w" truncates, so writing the same name twice in one process replaces the first file's
    // bytes.
    FILE* file = fopen(path.c_str(), "wb");
    if (file) {
        fwrite(bytes.data(), 1, bytes.size(), file);
        fclose(file);
    }
    return path;
}

std::string SourcePath(const std::string& relative) { return std::string(QUARNEL_SOURCE_DIR) + "/" + relative; }

#include "platform/clock.h"
#include "run/run_control.h"

ViewRequest MakeRequest(const char* fileName, int width, int height, const char* axisLetters, char orientation) {
    ViewRequest request;
    // The casts keep 16 bits: a width of 70000 would arrive as 4464.
    MakeViewRequest(&request, fileName, static_cast<uint16_t>(width), static_cast<uint16_t>(height), axisLetters,
                    orientation);
    return request;
}

namespace {
uint32_t StillClock() { return 1000; }
}  // namespace

int RunToCompletion(RunRecord* run, const ViewRequest& request) {
    uint32_t (*saved)() = tickSource;
    // Set before BeginRun so that the start of the run sees the still clock too, and put back
    // after the loop for later tests.
    tickSource = StillClock;
    BeginRun(run, &request);
    // Starts at 1 to count the call that ends the loop: two calls returning 0 and a third
    // reporting the end give 3. The limit stops a run that does not end.
    int steps = 1;
    while (StepRun(run) == 0 && steps < 1000000) ++steps;
    tickSource = saved;
    return steps;
}

TestRun::TestRun() : record(std::make_unique<RunRecord>()) {
    record->draw.dc = &device;
    record->extentsCache = &cache;
}

void TestRun::Reset() {
    // Comes first, while the record still holds the old run's state and device.
    AbandonRun(record.get());
    record->state = ViewState{};
    record->transform = ViewTransform{};
    record->draw = DrawContext{};
    // The fresh DrawContext has dropped the device pointer set by the constructor, so it is
    // attached again.
    record->draw.dc = &device;
    device.calls.clear();
    ClearExtentsCache(&cache);
}
