// SPDX-License-Identifier: MIT
// Benchmark of gathering the program's figures: a generated program's blocks in the modern reading,
// read and interpreted once, then handed to GatherModernBlock as the measuring pass hands them.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/bench_programs.h"
#include "input/line_reader.h"
#include "input/modern_cleaner.h"
#include "input/ngc/modern_interpreter.h"
#include "platform/file.h"
#include "run/move_projection.h"
#include "run/program_figures.h"

namespace {

// One block as GatherModernBlock sees it: its move and words, and the modal state the interpreter
// left (the figures read the feed, speed, units and tool from it).
struct GatheredBlock {
    ModernMove move;
    ModernBlockWords words;
    ModalState modal;
    bool empty;
    bool arcInView;
};

ViewRequest ModernRequest() {
    ViewRequest request;
    MakeViewRequest(&request, "", 0, 0, "XY", kOrientationNormal);
    request.dialect = kDialectModern;
    return request;
}

std::vector<GatheredBlock> ModernBlocks(int64_t lines, const ViewRequest& request) {
    std::vector<GatheredBlock> blocks;
    const auto state = std::make_unique<ViewState>();
    const auto lathe = std::make_unique<LatheProfile>();
    LineReader reader{};
    if (FileOpenRead(ProgramFile(lines).c_str(), &reader.file) != 0) return blocks;
    const ViewedAxes axes = AxesOfView(&request);
    char line[kLineBufferSize];
    while (ReadNextLine(&reader, line) == 0) {
        CleanModernLine(line);
        GatheredBlock block{};
        block.empty = line[0] == '\0';
        if (!block.empty) ReadModernBlockWords(line, &block.words, nullptr);
        InterpretModernWords(&state->modal, lathe.get(), nullptr, block.empty ? nullptr : &block.words, &block.move);
        const bool arc = block.move.kind == kClockwiseArc || block.move.kind == kCounterClockwiseArc;
        block.arcInView = arc && ViewedArcKind(block.move, axes) != kEmptyLine;
        block.modal = state->modal;
        blocks.push_back(block);
    }
    FileClose(reader.file);
    return blocks;
}

// gather:0 runs the same loop with the modal state's copy alone: the floor under the figures' cost.
void BM_GatherFigures(benchmark::State& state) {
    const ViewRequest request = ModernRequest();
    const std::vector<GatheredBlock> blocks = ModernBlocks(state.range(0), request);
    const bool gather = state.range(1) != 0;
    const auto view = std::make_unique<ViewState>();
    const auto figures = std::make_unique<ProgramFigures>();
    for (auto _ : state) {
        BeginProgramFigures(figures.get(), &request);
        for (const GatheredBlock& block : blocks) {
            view->modal = block.modal;
            benchmark::DoNotOptimize(view->modal);
            if (gather)
                GatherModernBlock(figures.get(), block.move, block.empty ? nullptr : &block.words, view.get(),
                                  block.arcInView);
        }
        benchmark::DoNotOptimize(figures->feedLength);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(blocks.size()));
}
BENCHMARK(BM_GatherFigures)
    ->ArgsProduct({{100000}, {0, 1}})
    ->ArgNames({"lines", "gather"})
    ->Unit(benchmark::kMillisecond);

}  // namespace
