// SPDX-License-Identifier: MIT
// The step-through: a drawing run of the picture's view onto an image of its own, paused after the
// line the user stepped to. A step on draws only the lines after the last; a step back, a jump or a
// new view begins at the last of the picture's checkpoints before the line whose picture was kept
// (the picture's run drawn up to there), else at the program's start.
#pragma once
#include <QImage>
#include <QRect>
#include <QSize>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "devices/raster_device.h"
#include "run/run_checkpoints.h"
#include "run/run_record.h"
#include "state/view_request.h"

constexpr int32_t kToolSeenFromAbove = 0;
constexpr int32_t kToolBodyUp = 1;
constexpr int32_t kToolBodyRight = 2;

class PathStepper {
public:
    PathStepper();
    ~PathStepper();

    // Its runs draw in the dark rendition from the next one on.
    void SetDark(bool dark) { m_dark = dark; }

    // The extents the picture's runs keep: the stepper's runs then skip the measuring pass.
    void UseExtents(ExtentsCache* cache) { m_run->extentsCache = cache; }
    // The picture's run's checkpoints, and its picture drawn up to some of them.
    void UseCheckpoints(const RunCheckpoints* checkpoints) { m_checkpoints = checkpoints; }
    // Whether the picture's band as drawn up to checkpoint `index` is wanted, at `band`'s size: as
    // many as a few tens of megabytes hold, spread over the program.
    bool WantsSnapshot(int32_t index, QRect band) const;
    // Keeps `band` of `picture`, drawn by the picture's run up to checkpoint `index` of its view.
    void KeepSnapshot(int32_t index, const QImage& picture, QRect band);
    // A new picture run: the kept pictures are of the last view.
    void ForgetSnapshots();
    // Aims at line `target` of `request`'s view, drawn on an image of `size` device pixels. The run
    // goes on from where it stands when it is of that view and not beyond the target; else it begins anew.
    void Aim(const ViewRequest& request, QSize size, double deviceScale, int32_t target);
    // Aims at the first line whose machine time reaches `seconds` (PlainSeconds, rapids at
    // `rapidRate` units per minute): a play by machine time, which goes on from where the run stands.
    void AimAtTime(const ViewRequest& request, QSize size, double deviceScale, double seconds, double rapidRate);
    // The view changed: the next Aim begins anew.
    void Forget() { m_fresh = false; }
    // Ends the step-through: no image is shown.
    void Stop();

    // One slice towards the target; returns true once the run stands there or is over.
    bool Step();
    bool Active() const { return m_active; }
    bool Running() const { return m_running; }
    int32_t Target() const { return m_target; }
    // The line drawn last, and whether the run is at the program's end.
    int32_t Reached() const;
    bool AtEnd() const { return m_run->state.finished != 0; }
    const QImage& Image() const { return m_image; }
    // The run standing at the line reached: its modal state and machine time.
    const RunRecord& Run() const { return *m_run; }
    // Where the tool stands after the line reached, in device pixels of the image.
    QPointF ToolAt() const;
    // The radius of the tool in the spindle, in device pixels of the image: 0 when the tool table
    // gives it no diameter (or there is none).
    double ToolRadius() const;
    // Where the tool's body lies from its tip in the picture: kToolSeenFromAbove, or along the
    // screen's up or right where the pair shows Z.
    int32_t ToolSide() const;

private:
    void Begin(const ViewRequest& request, QSize size, double deviceScale);
    // The kept picture nearest before `target`: -1 when none.
    int32_t SnapshotBefore(int32_t target) const;
    // The kept picture latest before machine time `seconds`: -1 when none.
    int32_t SnapshotBeforeTime(double seconds, double rapidRate) const;
    // Places the run begun anew at kept picture `index`; at the start still when it cannot.
    void ResumeAt(int32_t index);

    std::unique_ptr<RunRecord> m_run;
    bool m_dark = false;
    std::optional<RasterDevice> m_dc;
    QImage m_image;
    ViewRequest m_request{};
    std::string m_fileName;
    int32_t m_target = 0;
    bool m_active = false;   // a step-through is shown
    bool m_running = false;  // a slice is due
    bool m_fresh = false;    // the run is of the picture's present view
    bool m_timed = false;    // aimed at a machine time (AimAtTime), not at m_target
    const RunCheckpoints* m_checkpoints = nullptr;
    std::array<QImage, kRunCheckpoints> m_snapshots;  // [i]: null, or the band up to checkpoint i
    QRect m_snapshotBand;
};
