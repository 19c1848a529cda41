// SPDX-License-Identifier: MIT
// Fuzz target: a whole run of arbitrary bytes with a cut simulation lent to it, every move of its
// drawing pass swept into a small height map (or a lathe's profile), whose bookkeeping must then hold.
#include <sys/mman.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "fuzz/fuzz_check.h"
#include "input/dialect_choice.h"
#include "run/run_control.h"
#include "run/run_record.h"
#include "sim/cut_simulation.h"

namespace {

// Header: the cells along the longer side (16 + the byte's low 6 bits: a move costs up to the map's
// cells, so that 20,000 of them stay within a second); a byte whose bit 0 asks for
// the stock that follows (six signed bytes: X0, X1 - X0 - 1, Y0, ... in tenths), whose bits 1-7 are
// the default tool's diameter in tenths (0: the default). The rest is an NC file of the NGC reading
// (the Fanuc reading when it is in that form).
constexpr size_t kHeaderSize = 8;
constexpr int64_t kFuzzLinesRun = 2000;
constexpr int64_t kFuzzMovesRun = 20000;

int memoryFile = -1;
char memoryPath[64];
std::unique_ptr<RunRecord> run;

double Tenths(uint8_t b) { return static_cast<int8_t>(b) / 10.0; }

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    memoryFile = memfd_create("quarnel-sim-fuzz", MFD_CLOEXEC);
    if (memoryFile < 0) {
        perror("memfd_create");
        abort();
    }
    snprintf(memoryPath, sizeof memoryPath, "/proc/self/fd/%d", memoryFile);
    run = std::make_unique<RunRecord>();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < kHeaderSize) return -1;
    SimSettings settings;
    settings.cells = 16 + (data[0] & 63);
    settings.stockGiven = data[1] & 1;
    settings.defaultDiameter = (data[1] >> 1) / 10.0;
    for (int32_t axis = 0; axis < 3; ++axis) {
        settings.stock.min[axis] = Tenths(data[2 + 2 * axis]);
        settings.stock.max[axis] = settings.stock.min[axis] + 0.1 + (data[3 + 2 * axis]) / 10.0;
    }
    const char* text = reinterpret_cast<const char*>(data + kHeaderSize);
    const size_t fileSize = size - kHeaderSize;
    FUZZ_CHECK(ftruncate(memoryFile, 0) == 0);
    if (fileSize > 0) FUZZ_CHECK(pwrite(memoryFile, text, fileSize, 0) == static_cast<ssize_t>(fileSize));

    CutSimulation sim(settings);
    ViewRequest request;
    MakeViewRequest(&request, memoryPath, 200, 150, "XY", 0);
    request.dialect = FanucFormText(text, fileSize) ? kDialectFanuc : kDialectModern;
    request.mostLinesRun = kFuzzLinesRun;
    request.mostMovesRun = kFuzzMovesRun;
    run->moveSink = &sim;
    BeginRun(run.get(), &request);
    while (StepRun(run.get()) == 0) {
    }
    run->moveSink = nullptr;

    const SimFigures& f = sim.Figures();
    const HeightMap& map = sim.Map();
    if (!f.active) {
        FUZZ_CHECK(f.moves == 0 && map.cells.empty());
        return 0;
    }
    for (int32_t axis = 0; axis < 3; ++axis)
        FUZZ_CHECK(std::isfinite(f.stock.min[axis]) && std::isfinite(f.stock.max[axis]) && f.stock.min[axis] < f.stock.max[axis]);
    FUZZ_CHECK(f.rapidsIntoStock <= f.moves);
    FUZZ_CHECK((f.rapidsIntoStock > 0) == (f.firstRapidLine > 0));
    if (f.turned) {
        // A lathe's bar: radii within it, and the volume removed is what the radii left say.
        const TurnedProfile& p = sim.Turned();
        FUZZ_CHECK(p.cells == settings.cells && map.cells.empty());
        double left = 0;
        for (const double r : p.radius) {
            FUZZ_CHECK(r >= 0 && r <= p.bar);
            left += 3.14159265358979323846 * (p.bar * p.bar - r * r) * p.cell;
        }
        FUZZ_CHECK(std::isfinite(p.removed) && p.removed >= 0);
        // To a millionth of the bar's volume: each cut is a difference of squares, rounded.
        const double bar = 3.14159265358979323846 * p.bar * p.bar * (p.z1 - p.z0);
        FUZZ_CHECK(std::fabs(left - p.removed) <= 1e-6 * bar);
        return 0;
    }
    // A map of at most the cells asked along its longer side, over a finite stock.
    FUZZ_CHECK(map.columns >= 1 && map.rows >= 1);
    FUZZ_CHECK(map.columns <= settings.cells && map.rows <= settings.cells);
    FUZZ_CHECK(map.cells.size() == static_cast<size_t>(map.columns) * map.rows);
    // Every step removed is a cell's drop from the top, and no more.
    int64_t dropped = 0;
    for (const uint16_t v : map.cells) dropped += kFullHeight - v;
    FUZZ_CHECK(dropped == map.removedSteps);
    FUZZ_CHECK(std::isfinite(RemovedVolume(map)) && RemovedVolume(map) >= 0);
    FUZZ_CHECK(f.assumedCount >= 0);
    return 0;
}
