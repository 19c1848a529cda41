// The run takes no memory from the heap while it reads and draws a program, whatever its size.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include "render/device.h"
#include "render/drawing_surface.h"
#include "run/run_control.h"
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

long AllocationsDuringRun(const std::string& path, CountingDevice* device) {
    ResetGlobals();
    drawContext.dc = device;
    ViewRequest request = MakeRequest(path.c_str(), 800, 600);
    const long before = allocations.load();
    RunToCompletion(request);
    const long during = allocations.load() - before;
    drawContext.dc = nullptr;
    return during;
}

TEST(MemoryUse, RunAllocatesNothingWhateverTheProgramsSize) {
    const std::string small = WriteTempFile("small.nc", Program(10));
    const std::string large = WriteTempFile("large.nc", Program(20000));
    CountingDevice smallDevice;
    CountingDevice largeDevice;
    EXPECT_EQ(AllocationsDuringRun(small, &smallDevice), 0);
    EXPECT_EQ(AllocationsDuringRun(large, &largeDevice), 0);
    EXPECT_EQ(std::string(viewState.progressText).rfind("viewing completed", 0), 0u);
    // The run did draw: the large program gives many more lines than the small one.
    EXPECT_GT(largeDevice.lines, 100 * smallDevice.lines);
    EXPECT_GT(largeDevice.texts, 0);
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
