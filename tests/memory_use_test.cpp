// SPDX-License-Identifier: MIT
// The run takes no memory from the heap while it reads and draws a program, whatever its size.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>

#include "render/device.h"
#include "run/extents_cache.h"
#include "run/run_control.h"
#include "run/run_record.h"
#include "tests/support/test_support.h"

namespace {

std::atomic<long> allocations{0};

// Counts what is drawn, and nothing else: a device that allocates nothing itself.
class CountingDevice : public DrawDevice {
public:
    long lines = 0;
    long fills = 0;
    long texts = 0;
    void SetBkColor(uint32_t) override {}
    void SetBkMode(int32_t) override {}
    void SetTextColor(uint32_t) override {}
    void Line(int32_t, int32_t, int32_t, int32_t, int32_t, uint32_t) override { ++lines; }
    void FillRect(int32_t, int32_t, int32_t, int32_t, int32_t, uint32_t) override { ++fills; }
    void Text(int32_t, int32_t, const char*, int32_t) override { ++texts; }
};

// Rapids, feeds and arcs, absolute and incremental, with comments and long numbers.
std::string Program(int blocks) {
    std::string program = "%\r\n\"SETUP\" G90 G0 X0 Y0\r\n";
    for (int i = 0; i < blocks; ++i) {
        const std::string n = std::to_string(i % 97);
        program += "N" + std::to_string(i) + " G1 X" + n + ".125 Y-" + n + " F1200\r\n";
        program += "G2 X" + n + ".125 Y" + n + ".000000000000000001 I4 J-3\r\n";
        program += i % 5 ? "G0 Z5 \"retract\"\r\n" : "G91 G3 X-10 Y0 I-5 J0 G90\r\n";
    }
    return program + "%\r\n";
}

// A run record of its own with the device and kept extents, as the window's picture run has.
struct CountedRun {
    CountedRun() : record(std::make_unique<RunRecord>()) {
        record->draw.dc = &device;
        record->extentsCache = &cache;
    }
    CountingDevice device;
    ExtentsCache cache{};
    std::unique_ptr<RunRecord> record;
};

// The run's allocations only: its record, and the reader's thread with it, are made beforehand.
long AllocationsDuringRun(CountedRun* run, const std::string& path) {
    ViewRequest request = MakeRequest(path.c_str(), 800, 600);
    const long before = allocations.load();
    RunToCompletion(run->record.get(), request);
    return allocations.load() - before;
}

TEST(MemoryUse, RunAllocatesNothingWhateverTheProgramsSize) {
    const std::string small = WriteTempFile("small.nc", Program(10));
    const std::string large = WriteTempFile("large.nc", Program(20000));
    CountedRun smallRun;
    CountedRun largeRun;
    EXPECT_EQ(AllocationsDuringRun(&smallRun, small), 0);
    EXPECT_EQ(AllocationsDuringRun(&largeRun, large), 0);
    EXPECT_EQ(std::string(largeRun.record->state.progressText).rfind("viewing completed", 0), 0u);
    // The run did draw: the large program gives many more lines than the small one.
    EXPECT_GT(largeRun.device.lines, 100 * smallRun.device.lines);
    EXPECT_GT(largeRun.device.texts, 0);
}

}  // namespace

// Every C++ allocation of this test program is counted. GCC takes the free() below for a
// mismatch once it has inlined this pair into a new/delete of the test's own.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    allocations.fetch_add(1);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
