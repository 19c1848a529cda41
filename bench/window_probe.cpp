// SPDX-License-Identifier: MIT
// quarnel_window_probe FILE [ROUNDS [OUT.svg]]: the window itself (offscreen) shows FILE, then zooms in
// with "+" ROUNDS times, then saves the picture as OUT.svg if named; reports for each the time until
// it is complete, the longest event the window handled meanwhile (a slice, a paint: how long the
// window could not answer) and the processor time of a zoom.
#include <QElapsedTimer>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

#include "bench/probe_app.h"
#include "window/picture_view.h"
#include "window/quarnel_dlg.h"

namespace {

// The process's processor time: on a shared machine it varies less than the wall time.
double CpuMs() { return 1000.0 * static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

}  // namespace

int main(int argc, char** argv) {
    ProbeApp app(argc, argv);
    int rounds = 5;
    if (argc < 2 || argc > 4 || (argc >= 3 && sscanf(argv[2], "%d", &rounds) != 1) || rounds < 1) {
        fputs("Usage: quarnel_window_probe FILE [ROUNDS [OUT.svg]]\n", stderr);
        return 2;
    }
    CQuarnelDlg dialog;
    const double firstView = ShowFirstView(&dialog, argv[1]);
    printf("first view: %.0f ms, longest event %.1f ms\n", firstView, app.longestMs);
    QElapsedTimer clock;
    clock.start();
    // The area the run drew: what makes the figures of two builds comparable.
    const ViewRequest& request = dialog.Runs().Request();
    printf("window area: %dx%d\n", request.areaRight - request.areaLeft, request.areaBottom - request.areaTop);

    std::vector<double> times;
    for (int i = 0; i < rounds; ++i) {
        app.longestMs = 0.0;
        const double cpuStart = CpuMs();
        clock.restart();
        QTest::keyClick(dialog.View(), Qt::Key_Plus);  // the view has the focus
        WaitForRun(dialog);
        times.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
        printf("zoom %d: complete after %.0f ms, longest event %.1f ms, processor time %.0f ms\n", i + 1,
               times.back(), app.longestMs, CpuMs() - cpuStart);
    }
    std::sort(times.begin(), times.end());
    printf("zoom to complete picture, median of %d: %.0f ms\n", rounds, times[times.size() / 2]);
    if (argc == 4) {
        app.longestMs = 0.0;
        clock.restart();
        dialog.SavePicture(QString::fromLocal8Bit(argv[3]));
        const double call = static_cast<double>(clock.nsecsElapsed()) / 1e6;
        WaitForRun(dialog);
        printf("save: the call returned after %.0f ms, complete after %.0f ms, longest event %.1f ms\n", call,
               static_cast<double>(clock.nsecsElapsed()) / 1e6, app.longestMs);
    }
    return 0;
}
