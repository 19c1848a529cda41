// SPDX-License-Identifier: MIT
// quarnel_step_probe FILE [PACE...]: the window itself (offscreen) shows FILE, then steps through its
// path: Ctrl+T at line 1, a line on, Ctrl+T again at a line near the end chosen in the listing, a
// jump to the middle, the end and back to line 1, each timed from the key to the step's picture on
// screen; then plays from line 1 for two seconds at each PACE (lines a
// second; 1000 5000 10000 unless given) and reports the lines moved a second and the frames drawn.
#include <QElapsedTimer>
#include <QSpinBox>
#include <QTest>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "bench/probe_app.h"
#include "window/listing_pane.h"
#include "window/listing_view.h"
#include "window/path_stepper.h"
#include "window/picture_view.h"
#include "window/quarnel_dlg.h"
#include "window/step_bar.h"

namespace {

double MsSince(const QElapsedTimer& clock) { return static_cast<double>(clock.nsecsElapsed()) / 1e6; }

// Lets the event loop run until the step's picture stands at `line` (0: any) and is shown.
bool WaitForStep(const CQuarnelDlg& dialog, int32_t line, int ms = 30000) {
    QElapsedTimer clock;
    clock.start();
    const PathStepper& stepper = dialog.Runs().Stepper();
    while (clock.elapsed() < ms) {
        const bool there = !stepper.Running() && (line == 0 || stepper.Reached() == line || stepper.AtEnd());
        if (there && dialog.View()->StepImageShown()) return true;
        QTest::qWait(1);
    }
    return false;
}

void TimeStep(ProbeApp* app, CQuarnelDlg* dialog, const char* what, int key, Qt::KeyboardModifiers mods,
              int32_t line) {
    app->longestMs = 0.0;
    QElapsedTimer clock;
    clock.start();
    QTest::keyClick(dialog->View(), static_cast<Qt::Key>(key), mods);
    const bool shown = WaitForStep(*dialog, line);
    printf("%s: %s line %d after %.0f ms, longest event %.1f ms\n", what, shown ? "step picture at" : "NOT SHOWN,",
           dialog->Runs().Stepper().Reached(), MsSince(clock), app->longestMs);
}

}  // namespace

int main(int argc, char** argv) {
    ProbeApp app(argc, argv, "[Quarnel]\nListing=YES\n");  // the listing shown, for a line chosen in it
    setvbuf(stdout, nullptr, _IOLBF, 0);  // each figure as it comes, should a step hang
    if (argc < 2) {
        fputs("Usage: quarnel_step_probe FILE [PACE...]\n", stderr);
        return 2;
    }
    std::vector<int> paces;
    for (int i = 2; i < argc; ++i) paces.push_back(atoi(argv[i]));
    if (paces.empty()) paces = {1000, 5000, 10000};

    CQuarnelDlg dialog;
    const double firstView = ShowFirstView(&dialog, argv[1]);
    const int32_t lines = dialog.Runs().Index().lines;
    printf("first view: %.0f ms, %d lines\n", firstView, lines);
    QElapsedTimer clock;
    clock.start();

    const int runs = dialog.Runs().RunsBegun();
    const QSize view = dialog.View()->size();
    TimeStep(&app, &dialog, "Ctrl+T", Qt::Key_T, Qt::ControlModifier, 1);
    printf("  picture runs begun meanwhile: %d; the picture %dx%d, then %dx%d\n", dialog.Runs().RunsBegun() - runs,
           view.width(), view.height(), dialog.View()->width(), dialog.View()->height());
    TimeStep(&app, &dialog, "a line on", Qt::Key_Right, Qt::ControlModifier, 2);
    // Ended, then begun again at a line chosen in the listing, near the end.
    QTest::keyClick(&dialog, Qt::Key_T, Qt::ControlModifier);
    WaitForRun(dialog);
    dialog.Listing()->View()->SelectLine(lines - lines / 10);
    TimeStep(&app, &dialog, "Ctrl+T at a line chosen", Qt::Key_T, Qt::ControlModifier, lines - lines / 10);
    app.longestMs = 0.0;
    clock.restart();
    emit dialog.StepBar()->lineChosen(lines / 2);
    const bool middle = WaitForStep(dialog, lines / 2);
    printf("jump to the middle: %s line %d after %.0f ms, longest event %.1f ms\n",
           middle ? "step picture at" : "NOT SHOWN,", dialog.Runs().Stepper().Reached(), MsSince(clock), app.longestMs);
    TimeStep(&app, &dialog, "a line back", Qt::Key_Left, Qt::ControlModifier, lines / 2 - 1);
    TimeStep(&app, &dialog, "Ctrl+End", Qt::Key_End, Qt::ControlModifier, 0);
    TimeStep(&app, &dialog, "Ctrl+Home", Qt::Key_Home, Qt::ControlModifier, 1);

    // The play, from line 1 at each pace; the frames are the step's pictures shown.
    int frames = 0;
    QObject::connect(&dialog.Runs(), &RunDriver::stepDone, [&frames] { ++frames; });
    QSpinBox* pace = dialog.StepBar()->findChild<QSpinBox*>();
    for (int p : paces) {
        dialog.StepBar()->SetPlaying(false);
        emit dialog.StepBar()->lineChosen(1);
        WaitForStep(dialog, 1);
        pace->setValue(p);
        app.longestMs = 0.0;
        frames = 0;
        const int32_t from = dialog.Runs().Stepper().Reached();
        clock.restart();
        dialog.StepBar()->SetPlaying(true);
        QTest::qWait(2000);
        const double seconds = MsSince(clock) / 1000.0;
        const int32_t to = dialog.Runs().Stepper().Reached();
        dialog.StepBar()->SetPlaying(false);
        const double measured = (to - from) / seconds;
        printf("play at %d lines/s (set %d): %d lines in %.2f s, %.0f lines/s (%+.1f %%), %d frames, longest event "
               "%.1f ms\n",
               p, pace->value(), to - from, seconds, measured, 100.0 * (measured - p) / p, frames, app.longestMs);
    }
    return 0;
}
