// SPDX-License-Identifier: MIT
// quarnel_listing_probe FILE: the window itself (offscreen) shows FILE with the listing beside the
// picture, then drags the listing's scroll bar to 200 places spread over the program, then steps
// through the path: a jump to the middle line, a step on, a step back; reports the longest event
// of each (how long the window could not answer), the jumps' times and the process's peak memory.
#include <QElapsedTimer>
#include <QScrollBar>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <sys/resource.h>

#include "bench/probe_app.h"
#include "window/listing_pane.h"
#include "window/picture_view.h"
#include "window/quarnel_dlg.h"

namespace {

long PeakKib() {
    struct rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

}  // namespace

int main(int argc, char** argv) {
    ProbeApp app(argc, argv, "[Quarnel]\nListing=YES\n");
    if (argc != 2) {
        fputs("Usage: quarnel_listing_probe FILE\n", stderr);
        return 2;
    }
    CQuarnelDlg dialog;
    const double firstView = ShowFirstView(&dialog, argv[1]);
    CListingView* list = dialog.Listing()->View();
    printf("first view: %.0f ms, longest event %.1f ms, %d lines listed, peak memory %ld KiB\n", firstView,
           app.longestMs, list->LineCount(), PeakKib());

    app.longestMs = 0.0;
    QElapsedTimer clock;
    clock.start();
    QScrollBar* bar = list->verticalScrollBar();
    constexpr int kPlaces = 200;
    for (int i = 0; i <= kPlaces; ++i) {
        bar->setValue(static_cast<int>(static_cast<long long>(bar->maximum()) * ((i * 7919) % (kPlaces + 1)) / kPlaces));
        QTest::qWait(0);  // the scroll's repaint, delivered from the event loop
        list->viewport()->repaint();
    }
    printf("scroll bar dragged to %d places: %.0f ms, longest event %.1f ms, peak memory %ld KiB\n", kPlaces + 1,
           static_cast<double>(clock.nsecsElapsed()) / 1e6, app.longestMs, PeakKib());

    // A line chosen near the end: its moves found from the picture's last checkpoint before it.
    app.longestMs = 0.0;
    clock.restart();
    emit dialog.Listing()->lineSelected(list->LineCount() - 10);
    WaitForRun(dialog);
    printf("the moves of line %d: %.0f ms, longest event %.1f ms\n", list->LineCount() - 10,
           static_cast<double>(clock.nsecsElapsed()) / 1e6, app.longestMs);

    QTest::keyClick(&dialog, Qt::Key_T, Qt::ControlModifier);
    WaitForRun(dialog);
    const auto jump = [&](const char* what, int key, Qt::KeyboardModifiers modifiers) {
        app.longestMs = 0.0;
        clock.restart();
        QTest::keyClick(dialog.View(), static_cast<Qt::Key>(key), modifiers);
        WaitForRun(dialog);
        printf("%s: line %d after %.0f ms, longest event %.1f ms\n", what, dialog.Runs().Stepper().Reached(),
               static_cast<double>(clock.nsecsElapsed()) / 1e6, app.longestMs);
    };
    list->SelectLine(list->LineCount() / 2);
    app.longestMs = 0.0;
    clock.restart();
    emit dialog.Listing()->lineSelected(list->LineCount() / 2);
    WaitForRun(dialog);
    printf("jump to the middle: line %d after %.0f ms, longest event %.1f ms\n", dialog.Runs().Stepper().Reached(),
           static_cast<double>(clock.nsecsElapsed()) / 1e6, app.longestMs);
    jump("a line on", Qt::Key_Right, Qt::ControlModifier);
    jump("a line back", Qt::Key_Left, Qt::ControlModifier);
    printf("peak memory: %ld KiB\n", PeakKib());
    return 0;
}
