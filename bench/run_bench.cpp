// SPDX-License-Identifier: MIT
// Benchmarks of the drawing on the raster device and of whole headless runs.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QImage>
#include <chrono>
#include <climits>
#include <cstring>
#include <memory>
#include <thread>

#include "bench/bench_programs.h"
#include "devices/raster_device.h"
#include "services/command_line.h"
#include "services/picture_export.h"
#include "services/headless_run.h"
#include "input/classic/block_interpreter.h"
#include "render/arc_interpolation.h"
#include "render/drawing_surface.h"
#include "render/palette.h"
#include "run/extents_cache.h"
#include "run/line_rules.h"
#include "run/measuring_pass.h"
#include "run/run_control.h"

namespace {

// The picture size of bench/compare's --png run.
constexpr uint16_t kWidth = 1000;
constexpr uint16_t kHeight = 700;

ViewRequest RequestForProgram(const std::string& path, int32_t dialect = kDialectClassic) {
    static CommandLine line;  // the request points into it
    line = CommandLine{};
    line.fileName = path;
    line.dialect = dialect;
    return RequestFor(line, kWidth, kHeight);
}

QImage BlankImage() {
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    image.fill(QColor::fromRgb(0xFF000000u | Palette[9]));
    return image;
}

struct Move {
    MotionKind kind;
    Point3 start;
    Point3 centre;
    Point3 end;
};

// The counted moves of a program, and the view, trace, drawing settings and picture as the real
// measuring pass leaves them.
struct DrawingSetup {
    std::vector<Move> moves;
    TraceState trace;
    ViewTransform view;
    DrawContext draw;
    Rect32 picture;
    int64_t straight = 0;
    int64_t arcs = 0;
};

const DrawingSetup& Setup() {
    static DrawingSetup setup;
    if (!setup.moves.empty()) return setup;
    const int64_t kLines = 100000;
    const ViewRequest request = RequestForProgram(ProgramFile(kLines));
    const auto run = std::make_unique<RunRecord>();  // no device, no kept extents: the pass runs
    BeginRun(run.get(), &request);
    while (StepRun(run.get()) == 0 && run->state.pass == kMeasuringPass) {
    }
    setup.trace = run->state.trace;
    setup.view = run->transform;
    setup.draw = run->draw;
    setup.picture = run->state.layout.picture;
    AbandonRun(run.get());

    ViewState* state = &run->state;
    ResetModalState(state);
    state->posFirst = state->posSecond = 0.0;
    state->inProgram = state->extents.programSeen = 0;
    for (const std::string& cleaned : CleanedLines(kLines)) {
        char line[kLineBufferSize];
        strcpy(line, cleaned.c_str());
        ApplyLineRules(state, line[0]);
        if (line[0] == '%') line[0] = '\0';
        double incF, incS, cF, cS;
        MotionKind kind = InterpretBlock(state, line, &incF, &incS, &cF, &cS, &request);
        if (!BlockCounts(state) || kind < kRapid) continue;
        Move move;
        move.kind = kind;
        move.start = {state->posFirst, state->posSecond, 0.0};
        move.centre = {state->posFirst + cF, state->posSecond + cS, 0.0};
        state->posFirst += incF;
        state->posSecond += incS;
        move.end = {state->posFirst, state->posSecond, 0.0};
        setup.moves.push_back(move);
        (kind <= kLinear ? setup.straight : setup.arcs) += 1;
    }
    return setup;
}

// Puts the pen on a move's start point, as the move before it would have left it.
void PenAt(const ViewTransform& view, TraceState* trace, const Point3& start) {
    trace->lastModel = start;
    trace->lastScreen = start;
    ProjectPoint(view, &trace->lastScreen);
    trace->outcode = OutcodeOf(start, *trace);
}

// Draws the straight moves (arcs false) or the arcs of the setup, each from its own start point,
// on the device that arg 0 picks: 0 none (the geometry alone), 1 the raster device.
void DrawMoves(benchmark::State& state, bool arcs) {
    const DrawingSetup& setup = Setup();
    QImage image = BlankImage();
    RasterDevice device(&image);
    DrawContext context = setup.draw;
    context.dc = state.range(0) ? &device : nullptr;
    const Rect32& picture = setup.picture;
    SetClipOrdered(&context, picture.left, picture.top, picture.right, picture.bottom);
    const ViewTransform& view = setup.view;
    TraceState trace = setup.trace;
    for (auto _ : state) {
        for (const Move& move : setup.moves) {
            if ((move.kind > kLinear) != arcs) continue;
            PenAt(view, &trace, move.start);
            if (arcs) {
                trace.lineStyle = 0xFFFF;
                DrawArc(&context, view, &trace, move.centre, move.end, move.kind == kClockwiseArc ? kArcClockwise : 0);
            } else {
                trace.lineStyle = move.kind == kRapid ? 0xF0F0 : 0xFFFF;
                DrawPathTo(&context, view, &trace, move.end.x, move.end.y, 0.0);
            }
        }
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * (arcs ? setup.arcs : setup.straight));
    state.SetLabel(state.range(0) ? "raster" : "null device");
}

void BM_PathSegments(benchmark::State& state) { DrawMoves(state, false); }
BENCHMARK(BM_PathSegments)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_Arcs(benchmark::State& state) { DrawMoves(state, true); }
BENCHMARK(BM_Arcs)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// A whole cold run, both passes, as --info (null device) and --png (raster) do it: one record for
// run after run, which keeps no extents. Bytes are the file's size once per run, though the run
// reads it twice.
void RunCold(benchmark::State& state, int32_t dialect, const char* rasterLabel, const char* nullLabel) {
    const std::string& path = ProgramFile(state.range(0));
    const ViewRequest request = RequestForProgram(path, dialect);
    const bool raster = state.range(1) != 0;
    QImage image = BlankImage();
    RasterDevice device(&image);
    const auto run = std::make_unique<RunRecord>();
    for (auto _ : state) {
        if (raster) image.fill(QColor::fromRgb(0xFF000000u | Palette[9]));
        if (RunToEnd(run.get(), request, raster ? &device : nullptr) != 0) {
            state.SkipWithError("the run failed");
            return;
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * FileBytes(path));
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
    state.SetLabel(raster ? rasterLabel : nullLabel);
}

void BM_RunToEnd(benchmark::State& state) { RunCold(state, kDialectClassic, "raster", "null device"); }
BENCHMARK(BM_RunToEnd)
    ->ArgsProduct({ProgramSizes(), {0, 1}})
    ->ArgNames({"lines", "raster"})
    ->Unit(benchmark::kMillisecond);

// The redraw of an unchanged file after a zoom, on the raster device: the extents are known
// from the first run, so only the drawing pass reads the file.
void BM_RedrawAfterZoom(benchmark::State& state) {
    const std::string& path = ProgramFile(state.range(0));
    ViewRequest request = RequestForProgram(path);
    QImage image = BlankImage();
    RasterDevice device(&image);
    // The window's way: one record, and the extents it keeps for the runs that follow.
    const auto run = std::make_unique<RunRecord>();
    ExtentsCache cache{};
    run->extentsCache = &cache;
    // Extents are kept only for a file that has not been written for 100 ms.
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    RunToEnd(run.get(), request, &device);
    int notch = 0;
    for (auto _ : state) {
        request.zoom = (++notch & 1) ? 1.25 : 1.0;
        image.fill(QColor::fromRgb(0xFF000000u | Palette[9]));
        if (RunToEnd(run.get(), request, &device) != 0) {
            state.SkipWithError("the run failed");
            return;
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * FileBytes(path));
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_RedrawAfterZoom)->ArgsProduct({ProgramSizes()})->ArgNames({"lines"})->Unit(benchmark::kMillisecond);

// The step-through's jump to the program's middle line, from the start, on the raster device: the
// extents are known, so the drawing pass reads half the file and stops.
void BM_JumpToMiddle(benchmark::State& state) {
    const std::string& path = ProgramFile(state.range(0));
    const ViewRequest request = RequestForProgram(path);
    QImage image = BlankImage();
    RasterDevice device(&image);
    const auto run = std::make_unique<RunRecord>();
    ExtentsCache cache{};
    run->extentsCache = &cache;
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    RunToEnd(run.get(), request, &device);
    const int32_t middle = static_cast<int32_t>(state.range(0) / 2);
    run->draw.dc = &device;
    for (auto _ : state) {
        BeginRun(run.get(), &request);
        run->pauseAfterLine = middle;
        while (StepRun(run.get()) == 0 && !(run->state.pass == kDrawingPass && run->state.lineNumber >= middle)) {
        }
        if (run->state.lineNumber != middle) {
            state.SkipWithError("the run did not stop at the middle line");
            return;
        }
    }
    AbandonRun(run.get());
    run->pauseAfterLine = INT32_MAX;
    run->draw.dc = nullptr;
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * middle);
}
BENCHMARK(BM_JumpToMiddle)->ArgsProduct({ProgramSizes()})->ArgNames({"lines"})->Unit(benchmark::kMillisecond);

// The SVG export of a whole cold run into a file, as --svg does it.
void BM_SvgExport(benchmark::State& state) {
    const std::string& path = ProgramFile(state.range(0));
    const ViewRequest request = RequestForProgram(path);
    const QString out = QString::fromStdString(path) + ".svg";
    for (auto _ : state) {
        QString error;
        if (!WritePicture(request, out, PictureFormat::Svg, &error)) {
            state.SkipWithError(error.toStdString().c_str());
            return;
        }
    }
    QFile::remove(out);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * FileBytes(path));
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_SvgExport)->ArgsProduct({ProgramSizes()})->ArgNames({"lines"})->Unit(benchmark::kMillisecond);

// The same cold runs in the modern reading: the cost of its cleaner, word reader and three-axis moves.
void BM_RunToEndModern(benchmark::State& state) {
    RunCold(state, kDialectModern, "raster, modern", "null device, modern");
}
BENCHMARK(BM_RunToEndModern)
    ->ArgsProduct({ProgramSizes(), {0, 1}})
    ->ArgNames({"lines", "raster"})
    ->Unit(benchmark::kMillisecond);

}  // namespace
