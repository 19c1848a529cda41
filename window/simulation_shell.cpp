// SPDX-License-Identifier: MIT
// The Simulate mode: a run beside the picture's, whose drawing pass a cut simulation follows.
#include "window/simulation_shell.h"

#include <QAction>
#include <QMenu>
#include <QPainter>
#include <QTimer>
#include <QTimerEvent>
#include <QWidget>
#include <algorithm>
#include <climits>

#include "render/palette.h"
#include "run/block_walk.h"
#include "run/run_control.h"
#include "services/picture_export.h"
#include "services/simulation_picture.h"
#include "state/view_state.h"
#include "window/picture_view.h"
#include "window/run_driver.h"
#include "window/settings.h"

namespace {

// The part is redrawn after a slice once this long has passed since the last showing.
constexpr qint64 kRedrawMs = 100;

}  // namespace

SimulationShell::SimulationShell(QWidget* window, const WindowActions& actions, WindowSettings* settings,
                                 CPictureView* view, RunDriver* runs)
    : QObject(window), m_settings(settings), m_view(view), m_runs(runs), m_stepThrough(actions.stepThrough),
      m_run(std::make_unique<RunRecord>()) {
    m_action = new QAction(tr("Simulate"), this);
    m_action->setCheckable(true);
    m_action->setChecked(m_settings->simulate);
    m_action->setToolTip(tr("The picture shows the part as the program cuts it from the stock"));
    connect(m_action, &QAction::toggled, this, &SimulationShell::Toggled);
    connect(runs, &RunDriver::runOver, this, [this] {
        m_fresh = false;
        if (On() && !m_runs->Stepper().Active()) SimulateTo(0);
    });
    connect(runs, &RunDriver::stepStale, this, [this] {
        m_fresh = false;
        Stop();
    });
    connect(runs, &RunDriver::stepDone, this, [this] {
        if (On() && m_runs->Stepper().Active()) SimulateTo(std::max(1, m_runs->Stepper().Reached()));
    });
    // The step-through's end shows the whole part again.
    connect(m_stepThrough, &QAction::toggled, this, [this](bool stepping) {
        if (On() && !stepping) SimulateTo(0);
    });
}

SimulationShell::~SimulationShell() { Stop(); }

void SimulationShell::AddToMenu(QMenu* menu) const {
    const QList<QAction*> items = menu->actions();
    const qsizetype at = items.indexOf(m_stepThrough);
    menu->insertAction(at >= 0 && at + 1 < items.size() ? items[at + 1] : nullptr, m_action);
}

bool SimulationShell::On() const { return m_action->isChecked(); }

void SimulationShell::Toggled(bool on) {
    m_settings->simulate = on;
    m_fresh = false;
    Stop();
    // Off: the path's picture is drawn again; on: the part once the picture's run is over.
    if (!on || m_runs->PictureFinished()) m_runs->Restart();
}

void SimulationShell::SimulateTo(int32_t line) {
    if (!m_runs->PictureFinished()) return;
    const ViewRequest& shown = m_runs->Request();
    if (!DialectMakesNgcBlocks(shown.dialect)) {
        Stop();
        // A row under the reading's note, which is set once the run is over.
        QTimer::singleShot(0, this, [this] {
            const QString row = tr("The classic reading cannot simulate the cut: choose the modern or the Fanuc reading");
            const QString note = m_view->Note();
            if (!note.contains(row)) m_view->SetNote(note.isEmpty() ? row : note + QLatin1Char('\n') + row);
        });
        return;
    }
    // A step on goes on with the run that stands at the last step; any other begins anew.
    const bool onward = m_fresh && line > 0 && m_target > 0 && line >= m_target && !m_run->state.finished;
    if (!onward) {
        AbandonRun(m_run.get());
        m_request = shown;
        m_fileName = shown.fileName ? shown.fileName : "";
        m_request.fileName = m_fileName.c_str();
        // The run draws nothing: the part alone is shown, in the picture's view.
        m_run->draw.dc = nullptr;
        m_sim = std::make_unique<CutSimulation>(SimSettings{});
        m_run->moveSink = m_sim.get();
        BeginRun(m_run.get(), &m_request);
        m_fresh = true;
    }
    m_target = line;
    m_run->pauseAfterLine = line > 0 ? line : INT32_MAX;
    m_sinceShown.start();
    if (There()) {
        ShowPart();
        return;
    }
    m_timer.start(1, this);
}

void SimulationShell::Stop() {
    m_timer.stop();
    AbandonRun(m_run.get());
    m_fresh = false;
}

bool SimulationShell::There() const {
    const ViewState& state = m_run->state;
    if (state.finished) return true;
    return m_target > 0 && state.pass == kDrawingPass && m_run->walk.kind == kWalkNone && state.lineNumber >= m_target;
}

void SimulationShell::timerEvent(QTimerEvent* event) {
    if (event->timerId() != m_timer.timerId()) {
        QObject::timerEvent(event);
        return;
    }
    Step();
}

void SimulationShell::Step() {
    const bool over = StepRun(m_run.get()) != 0 || There();
    if (over) m_timer.stop();
    if (over || m_sinceShown.elapsed() >= kRedrawMs) {
        ShowPart();
        m_sinceShown.start();
    }
}

void SimulationShell::ShowPart() {
    // Another picture run has begun since: its end simulates again.
    if (!m_runs->PictureFinished() || !PictureStands(m_run->state) || m_run->state.pass != kDrawingPass) return;
    const QImage& picture = m_view->Image();
    const double scale = m_view->DeviceScale();
    const QSize viewSize(m_request.areaRight, m_request.areaBottom);
    if (m_part.size() != viewSize) m_part = QImage(viewSize, QImage::Format_RGB32);
    if (m_part.isNull() || picture.isNull()) return;
    m_part.fill(QColor::fromRgb(0xFF000000u | Palette[9]));
    DrawSimulatedPart(&m_part, *m_run, *m_sim, true);
    const Rect32 r = m_run->state.layout.picture;
    const QRect area(r.left, r.top, r.right - r.left, r.bottom - r.top);
    m_shown = picture.convertToFormat(QImage::Format_RGB32);
    QPainter painter(&m_shown);
    painter.drawImage(QRectF(area.x() * scale, area.y() * scale, area.width() * scale, area.height() * scale), m_part,
                      QRectF(area));
    painter.end();
    m_view->SetStepImage(nullptr);
    m_view->ShowComposedPicture(m_shown);
}
