// SPDX-License-Identifier: MIT
// The window's run driver: one 1 ms timer steps the picture's run, a save's run or a click's search in
// slices, and says by signals how they go. The window's every call of the run core is made here; the
// picture view and the shell read what they need of a run through this class.
#pragma once
#include <QBasicTimer>
#include <QObject>
#include <QPointF>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "devices/raster_device.h"
#include "services/picture_save_run.h"
#include "run/extents_cache.h"
#include "run/line_index.h"
#include "run/run_record.h"
#include "state/layout.h"
#include "state/view_request.h"
#include "window/line_state_probe.h"
#include "window/move_finder.h"
#include "window/path_stepper.h"
#include "window/user_view.h"

class QImage;

// Where a picture's run draws: an image of device pixels, and how many of them make a pixel of the view.
struct RunTarget {
    QImage* image = nullptr;
    double deviceScale = 1.0;
};

class RunDriver : public QObject {
    Q_OBJECT

public:
    // Asked as a picture's run begins: fills the run's request but the user's view (the driver
    // writes the frame the view last gave), whose file name points into *fileName (a copy the run
    // keeps), and returns where the run draws.
    using Prepare = std::function<RunTarget(ViewRequest* request, std::string* fileName)>;

    explicit RunDriver(QObject* parent = nullptr);
    // Stops the timers and drops the runs under way: their readers stopped, their files closed.
    ~RunDriver() override;

    // Picture runs may begin, made by `prepare`; until then a tick only stops the timer.
    void SetPrepare(Prepare prepare);

    // The next tick begins a new picture run; a burst of restarts costs one run.
    void Restart();
    // The runs from the next one on, the step-through's too, draw in the dark rendition.
    void SetDark(bool dark);
    // Restarts for another view, drawn in `frame` (the zoom, the pan, the angles; or the fit of
    // another pair, reading or program): a click that waits for the run was on the picture as it
    // was, and is forgotten.
    void RestartForNewView(const ViewFrame& frame);
    // The programs are read another way than their kept extents were (another tool table): the next
    // runs measure them again.
    void ForgetMeasures();
    // The area's size changed: the run under way is dropped, unless a save's, and the next one
    // begins once no resize has come for a while, so a drag of the window's edge stays smooth.
    void RestartAfterResize();
    // One slice of a search, a save or the picture's run, begun anew first when a restart is due;
    // stops the timer at the end.
    void OnTimer();

    // Begins a save of `request`'s view to `path` in slices (PNG or SVG by the name's ending); a run
    // under way begins again after it. Ends with saveEnded(), and saveFailed() when nothing was written.
    void BeginSave(const ViewRequest& request, const QString& path);
    // Drops the save under way: nothing is written, an older file stays.
    void CancelSave();
    bool Saving() const { return m_save.Running(); }
    // No run is under way or due, the last one's picture stands (see PictureStands): the view's image
    // is its finished picture unless the view still draws behind a kept one.
    bool PictureFinished() const;

    // Looks for the program line drawn within `reach` device pixels of device point `at`; a click
    // during the picture's run waits for its end.
    void FindLineAt(QPointF at, double reach);
    // Looks for the moves of program line `lineNumber` in the picture's view; during the picture's run,
    // once it is over.
    void FindMovesOfLine(int32_t lineNumber);
    // Whether a search for a line is under way or waits for the run; its last result.
    bool Searching() const { return m_finder.Running() || m_searchAt.has_value(); }
    const MoveFinder& Finder() const { return m_finder; }

    // The last picture run's request and its file name; whether a run is under way or due; how many began.
    const ViewRequest& Request() const { return m_request; }
    const std::string& RunFileName() const { return m_runFileName; }
    bool TimerActive() const { return m_timer.isActive() || m_settle.isActive(); }
    int RunsBegun() const { return m_runsBegun; }

    // What the window reads of the picture's last run. Points are device pixels of the drawing area.
    Rect32 PictureRect() const;
    bool Failed() const;
    int32_t ErrorCode() const;
    int32_t ExtentUnits() const;
    int32_t UnevaluatedLines() const;
    int32_t OtherDialectHint() const;
    // What the file's first bytes hold: kProgramText, kProgramEmpty or kProgramNotText.
    int32_t TextKind() const { return m_run->state.textKind; }
    // Pixels per model unit.
    double Scale() const;
    // The model point drawn at `device`, and where the model's zero is drawn.
    QPointF ModelAt(QPointF device) const;
    QPointF ZeroAt() const;
    // The origin of the fit itself for the last request, once the run has measured the program.
    ViewPoint FitOrigin() const;
    // The step-through: the picture's view drawn up to line `lineNumber` on an image of its own, once
    // the picture's run is over; stepDone() when it stands there. A step on draws only the new lines.
    void StepTo(int32_t lineNumber);
    void EndStepping();
    // The step-through on to the first line whose machine time reaches `seconds` (a play by machine
    // time, rapids at `rapidRate`); stepDone() when it stands there.
    void StepToTime(double seconds, double rapidRate);
    const PathStepper& Stepper() const { return m_stepper; }
    // The machine's state after line `lineNumber`, once the picture's run is over; stateReady() when
    // Probe() stands there.
    void StateAt(int32_t lineNumber);
    const LineStateProbe& Probe() const { return m_probe; }
    // Where the program's lines begin, as the picture's last measuring pass noted them.
    const LineIndex& Index() const { return *m_index; }
    // The picture's run itself, for tests.
    const RunRecord& PictureRun() const { return *m_run; }

signals:
    // A slice of the picture's run is drawn: `pictureDrawn` once the drawing pass has begun.
    void sliceDone(bool pictureDrawn, bool over);
    // The picture's run is over (after its last sliceDone).
    void runOver();
    void saveProgress(int percent);
    // The save is over, written or not, or cancelled; then one of the three below.
    void saveEnded();
    void saveWritten(const QString& path);
    void saveCancelled();
    void saveFailed(const QString& error);
    void searchBegun();
    // The search is over: Finder() has its result.
    void searchOver();
    // The step-through stands at its line (or at the program's end).
    void stepDone();
    // A new picture run began: the step-through's image is of the last view until its next stepDone().
    void stepStale();
    // The probe stands after the line StateAt asked for.
    void stateReady();

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    void ReleaseDevice();
    void StepSearch();
    void StepStepper();
    void StepProbe();
    // The picture's run pauses after the line of its next checkpoint, where the step-through keeps
    // the picture as drawn so far: a step far on begins there.
    void PauseAtNextCheckpoint();
    void KeepCheckpointPicture();
    // Stops the timer unless a run still has slices due.
    void StopTimerUnlessDue();
    // One slice of a save; at its end the file is written or the reason told.
    void StepSave();
    struct WaitingSearch {
        QPointF at;
        double reach;
        int32_t lineNumber;  // the moves of this line; 0: the move within reach of `at`
    };
    void BeginSearch(const WaitingSearch& search);
    // The click that waited for the run or a save, once it is over.
    void BeginWaitingSearch();

    Prepare m_prepare;
    QBasicTimer m_timer;
    QBasicTimer m_settle;  // a resize's run waits until the size has not changed for a while
    bool m_restartPending = true;  // the next tick begins a new picture run
    bool m_pictureOver = false;    // the picture's run said it was over: the step-through may draw
    std::unique_ptr<RunRecord> m_run;  // the picture's run
    ExtentsCache m_extents{};          // kept for the next runs of an unchanged program
    std::unique_ptr<LineIndex> m_index = std::make_unique<LineIndex>();  // for the listing
    // Where the picture's drawing pass stood along the file: a line's search begins there.
    std::unique_ptr<RunCheckpoints> m_checkpoints = std::make_unique<RunCheckpoints>();
    ViewRequest m_request{};
    ViewFrame m_frame;          // the user's view of the next picture run, as the view last gave it
    std::string m_runFileName;  // the running request's file name points here
    std::optional<RasterDevice> m_dc;  // the running run's device over the view's image
    const QImage* m_pictureImage = nullptr;  // that image, while m_dc is set
    int m_runsBegun = 0;
    PictureSaveRun m_save;
    MoveFinder m_finder;
    PathStepper m_stepper;
    bool m_dark = false;
    LineStateProbe m_probe;
    int32_t m_probeLine = 0;     // the line StateAt asked for; 0 none
    QSize m_imageSize;           // of the picture's image, which the step-through's matches
    double m_deviceScale = 1.0;
    std::optional<WaitingSearch> m_searchAt;  // a click waiting for the picture's run or a save to end
    bool m_traceSlices = false;  // QUARNEL_TRACE_SLICES=1: each slice's time on stderr
};
