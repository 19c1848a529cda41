// SPDX-License-Identifier: MIT
// Benchmarks of the input layer: reading and cleaning lines, interpreting blocks, arc extents.
#include <benchmark/benchmark.h>

#include "bench/bench_programs.h"
#include "input/arc_extents.h"
#include "input/classic/block_interpreter.h"
#include "input/line_reader.h"
#include "input/modern_cleaner.h"
#include "input/word_scanner.h"
#include "state/view_state.h"

namespace {

void OverProgramSizes(benchmark::internal::Benchmark* b) {
    for (int64_t lines : ProgramSizes()) b->Arg(lines);
}

ViewRequest XYRequest() {
    ViewRequest request;
    MakeViewRequest(&request, "", 0, 0, "XY", kOrientationNormal);
    return request;
}

// The modal state and position as at the start of a pass.
void ResetPass(ViewState* state) {
    ResetModalState(state);
    state->posFirst = 0.0;
    state->posSecond = 0.0;
}

// Reads the whole program once per iteration with `readLine` (0 for a line read, as ReadNextLine
// gives), and reports the bytes and lines read.
template <typename ReadLine>
void ReadWholeProgram(benchmark::State& state, const std::string& path, ReadLine readLine) {
    int64_t lines = 0;
    char line[kLineBufferSize];
    LineReader reading;
    for (auto _ : state) {
        reading = LineReader{};
        if (FileOpenRead(path.c_str(), &reading.file) != 0) {
            state.SkipWithError("cannot open the program");
            return;
        }
        while (readLine(&reading, line) == 0) {
            benchmark::DoNotOptimize(line[0]);
            ++lines;
        }
        FileClose(reading.file);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * FileBytes(path));
    state.SetItemsProcessed(lines);
}

void BM_ReadAndStripLines(benchmark::State& state) {
    ReadWholeProgram(state, ProgramFile(state.range(0)), [](LineReader* reading, char* line) {
        const int32_t result = ReadNextLine(reading, line);
        if (result == 0) StripBlanks(line);
        return result;
    });
}
BENCHMARK(BM_ReadAndStripLines)->Apply(OverProgramSizes)->Unit(benchmark::kMillisecond);

// Lines read and cleaned as the modern reading's passes see them: read, then cleaned as a string
// (0, how the modern reading read before its lines ran to their line ends), or in one sweep by
// ReadModernLine (1).
void BM_ReadModernLines(benchmark::State& state) {
    const bool sweep = state.range(1) != 0;
    ReadWholeProgram(state, ProgramFile(state.range(0)), [sweep](LineReader* reading, char* line) {
        int32_t passedOver = 0;
        if (sweep) return ReadModernLine(reading, line, &passedOver);
        const int32_t result = ReadNextLine(reading, line);
        if (result == 0) CleanModernLine(line);
        return result;
    });
    state.SetLabel(sweep ? "ReadModernLine" : "ReadNextLine, CleanModernLine");
}
BENCHMARK(BM_ReadModernLines)
    ->ArgsProduct({{1000000}, {0, 1}})
    ->ArgNames({"lines", "sweep"})
    ->Unit(benchmark::kMillisecond);

void BM_InterpretBlocks(benchmark::State& state) {
    const std::vector<std::string> lines = CleanedLines(state.range(0));
    int64_t bytes = 0;
    for (const std::string& line : lines) bytes += static_cast<int64_t>(line.size());
    const ViewRequest request = XYRequest();
    double incFirst, incSecond, centreFirst, centreSecond;
    ViewState reading{};
    for (auto _ : state) {
        ResetPass(&reading);
        for (const std::string& line : lines) {
            MotionKind kind = InterpretBlock(&reading, line.c_str(), &incFirst, &incSecond, &centreFirst,
                                             &centreSecond, &request);
            if (kind >= kRapid) {
                reading.posFirst += incFirst;
                reading.posSecond += incSecond;
            }
        }
        benchmark::DoNotOptimize(reading.posFirst);
        benchmark::DoNotOptimize(centreFirst);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * bytes);
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * lines.size()));
}
BENCHMARK(BM_InterpretBlocks)->Arg(100000)->Unit(benchmark::kMillisecond);

// Reading, cleaning and interpreting every line as the run does it (no device): with StripBlanks on
// every line (0), or with the run's cleaner, which leaves lines that begin with a letter to
// InterpretBlock's own sweep (1).
void BM_ReadCleanAndInterpret(benchmark::State& state) {
    const std::string& path = ProgramFile(state.range(0));
    void (*const clean)(char*) = state.range(1) != 0 ? CleanClassicLine : StripBlanks;
    const ViewRequest request = XYRequest();
    char line[kLineBufferSize];
    double incFirst, incSecond, centreFirst, centreSecond;
    ViewState reading;
    LineReader reader;
    for (auto _ : state) {
        reading = ViewState{};
        reader = LineReader{};
        ResetPass(&reading);
        if (FileOpenRead(path.c_str(), &reader.file) != 0) {
            state.SkipWithError("cannot open the program");
            return;
        }
        while (ReadNextLine(&reader, line) == 0) {
            clean(line);
            if (InterpretBlock(&reading, line, &incFirst, &incSecond, &centreFirst, &centreSecond, &request) >=
                kRapid) {
                reading.posFirst += incFirst;
                reading.posSecond += incSecond;
            }
        }
        benchmark::DoNotOptimize(reading.posFirst);
        FileClose(reader.file);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * FileBytes(path));
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
    state.SetLabel(state.range(1) != 0 ? "run's cleaner" : "StripBlanks");
}
BENCHMARK(BM_ReadCleanAndInterpret)
    ->ArgsProduct({{1000000}, {0, 1}})
    ->ArgNames({"lines", "sweep"})
    ->Unit(benchmark::kMillisecond);

struct ArcMove {
    int32_t clockwise;
    double incFirst, incSecond, centreFirst, centreSecond;
};

void BM_ArcExtents(benchmark::State& state) {
    std::vector<ArcMove> arcs;
    const ViewRequest request = XYRequest();
    ViewState reading{};
    ResetPass(&reading);
    for (const std::string& line : CleanedLines(state.range(0))) {
        ArcMove arc;
        MotionKind kind = InterpretBlock(&reading, line.c_str(), &arc.incFirst, &arc.incSecond, &arc.centreFirst,
                                         &arc.centreSecond, &request);
        if (kind < kRapid) continue;
        reading.posFirst += arc.incFirst;
        reading.posSecond += arc.incSecond;
        arc.clockwise = kind == kClockwiseArc;
        if (kind == kClockwiseArc || kind == kCounterClockwiseArc) arcs.push_back(arc);
    }
    for (auto _ : state) {
        for (const ArcMove& arc : arcs) {
            double maxF, minF, maxS, minS;
            ArcExtents(arc.clockwise, arc.incFirst, arc.incSecond, arc.centreFirst, arc.centreSecond, &maxF, &minF,
                       &maxS, &minS);
            benchmark::DoNotOptimize(maxF);
            benchmark::DoNotOptimize(minF);
            benchmark::DoNotOptimize(maxS);
            benchmark::DoNotOptimize(minS);
        }
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * arcs.size()));
}
BENCHMARK(BM_ArcExtents)->Arg(100000)->Unit(benchmark::kMicrosecond);

}  // namespace
