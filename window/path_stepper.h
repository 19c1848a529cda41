// SPDX-License-Identifier: MIT
// The step-through: a drawing run of the picture's view onto an image of its own, paused after the
// line the user stepped to. A step on draws only the lines after the last; a step back, or a new
// view, draws again from the program's start.
#pragma once
#include <QImage>
#include <QSize>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "devices/raster_device.h"
#include "run/run_record.h"
#include "state/view_request.h"

class PathStepper {
public:
    PathStepper();
    ~PathStepper();

    // The extents the picture's runs keep: the stepper's runs then skip the measuring pass.
    void UseExtents(ExtentsCache* cache) { m_run->extentsCache = cache; }
    // Aims at line `target` of `request`'s view, drawn on an image of `size` device pixels. The run
    // goes on from where it stands when it is of that view and not beyond the target; else it begins anew.
    void Aim(const ViewRequest& request, QSize size, double deviceScale, int32_t target);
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
    // Where the tool stands after the line reached, in device pixels of the image.
    QPointF ToolAt() const;

private:
    void Begin(const ViewRequest& request, QSize size, double deviceScale);

    std::unique_ptr<RunRecord> m_run;
    std::optional<RasterDevice> m_dc;
    QImage m_image;
    ViewRequest m_request{};
    std::string m_fileName;
    int32_t m_target = 0;
    bool m_active = false;   // a step-through is shown
    bool m_running = false;  // a slice is due
    bool m_fresh = false;    // the run is of the picture's present view
};
