// SPDX-License-Identifier: MIT
// quarnel_slices FILE [WxH [ZOOM]]: a run stepped as the window steps it, on the raster device with the
// real clock, then the redraw after a zoom; reports how long the StepRun calls took, the longest above all.
#include <QGuiApplication>
#include <QImage>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

#include "devices/raster_device.h"
#include "services/command_line.h"
#include "services/headless_run.h"
#include "render/drawing_surface.h"
#include "render/palette.h"
#include "run/extents_cache.h"
#include "run/run_control.h"

namespace {

using Clock = std::chrono::steady_clock;

// Steps one run of the record to its end on its device and prints its slices; false if it failed.
bool ProbeRun(RunRecord* run, const ViewRequest& request, const char* what) {
    std::vector<double> ms;
    const Clock::time_point start = Clock::now();
    BeginRun(run, &request);
    for (;;) {
        const Clock::time_point t0 = Clock::now();
        const int32_t over = StepRun(run);
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
        if (over) break;
    }
    const double total = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    if (run->state.failed) {
        fputs(FailureMessage(run->state, request).c_str(), stderr);
        return false;
    }
    const auto longest = std::max_element(ms.begin(), ms.end());
    std::vector<double> sorted = ms;
    std::sort(sorted.begin(), sorted.end());
    printf("%s:\n", what);
    printf("  calls of StepRun: %zu\n", ms.size());
    printf("  longest: %.2f ms (call %ld)\n", *longest, static_cast<long>(longest - ms.begin()) + 1);
    printf("  median: %.2f ms\n", sorted[sorted.size() / 2]);
    printf("  over 85 ms: %ld\n",
           static_cast<long>(std::count_if(ms.begin(), ms.end(), [](double t) { return t > 85.0; })));
    printf("  whole run: %.0f ms\n", total);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    CommandLine line;
    unsigned width = 627, height = 392;  // the window's first client area
    double zoom = 1.25;                  // one wheel notch
    if (argc < 2 || argc > 4 || (argc >= 3 && sscanf(argv[2], "%ux%u", &width, &height) != 2) || width < 1 ||
        height < 1 || width > 16000 || height > 16000 || (argc == 4 && sscanf(argv[3], "%lf", &zoom) != 1) ||
        !(zoom > 0.0)) {
        fputs("Usage: quarnel_slices FILE [WxH [ZOOM]]\n", stderr);
        return 2;
    }
    line.fileName = argv[1];
    const ViewRequest request = RequestFor(line, static_cast<uint16_t>(width), static_cast<uint16_t>(height));

    QImage image(static_cast<int>(width), static_cast<int>(height), QImage::Format_RGB32);
    image.fill(QColor::fromRgb(0xFF000000u | Palette[9]));
    RasterDevice device(&image);
    // As the window runs: one record, which keeps its extents for the redraw.
    const auto run = std::make_unique<RunRecord>();
    ExtentsCache cache{};
    run->extentsCache = &cache;
    run->draw.dc = &device;

    // The window has its fonts loaded before its first tick; here the first status text would
    // load them inside a slice, so they are loaded (and timed) first.
    const Clock::time_point fontStart = Clock::now();
    QImage scratch(16, 16, QImage::Format_RGB32);
    RasterDevice(&scratch).Text(0, 0, "0", 1);
    const double fontMs = std::chrono::duration<double, std::milli>(Clock::now() - fontStart).count();

    if (!ProbeRun(run.get(), request, "cold view")) return 1;
    // A wheel notch: the same file and reading, another zoom.
    ViewRequest zoomed = request;
    zoomed.zoom = zoom;
    image.fill(QColor::fromRgb(0xFF000000u | Palette[9]));
    if (!ProbeRun(run.get(), zoomed, "redraw after a zoom")) return 1;
    printf("font loading before the runs: %.1f ms\n", fontMs);
    return 0;
}
