// SPDX-License-Identifier: MIT
// The picture view: zoom and pan, the oblique view's turn, the mouse and the view's keys
// (its marks and texts are in picture_labels.cpp).
#include "window/picture_view.h"

#include <QApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "devices/text_font.h"
#include "services/pointer_label.h"
#include "state/modal_codes.h"
#include "state/view_request.h"
#include "window/found_line.h"
#include "window/move_finder.h"
#include "window/picture_marks.h"
#include "window/run_driver.h"
#include "window/screen_reader.h"

namespace {

// A Ctrl+drag across the view's width of 720 pixels turns the path once round.
constexpr double kRadiansPerPixel = kPi / 360;

QRect BandOf(const Rect32& p) { return QRect(QPoint(p.left, p.top), QPoint(p.right, p.bottom)); }

}  // namespace

CPictureView::CPictureView(const RunDriver* runs, QWidget* parent)
    : CDrawArea(parent), m_runs(runs), m_turn(kIsoTurn), m_tilt(kIsoTilt) {
    setFocusPolicy(Qt::StrongFocus);  // the view's keys come here; the others go on to the window
    setMouseTracking(true);           // the pointer's coordinates follow it without a button down
    NameForScreenReader(this, tr("Tool path"));
    parent->window()->installEventFilter(this);
    connect(runs, &RunDriver::sliceDone, this, &CPictureView::OnSlice);
    connect(runs, &RunDriver::searchBegun, this, &CPictureView::OnSearchBegun);
    connect(runs, &RunDriver::searchOver, this, &CPictureView::OnSearchOver);
    connect(runs, &RunDriver::saveProgress, this,
            [this](int percent) { SetInfo(tr("saving the picture: %1 %   (Esc cancels)").arg(percent)); });
    connect(runs, &RunDriver::saveEnded, this, [this] { SetInfo(QString()); });
    connect(runs, &RunDriver::saveWritten, this,
            [this](const QString& path) { TellBriefly(tr("saved as %1").arg(QFileInfo(path).fileName())); });
    connect(runs, &RunDriver::saveCancelled, this, [this] { TellBriefly(tr("save cancelled")); });
}

// ---- The pictures of the runs

RunTarget CPictureView::BeginPicture() {
    ForgetRunMarks();
    QImage* image = PrepareRun();
    return {image, DeviceScale()};
}

void CPictureView::OnSlice(bool pictureDrawn, bool over) {
    update();  // the picture (or behind the preview, the progress) grows slice by slice
    m_pictureDrawn = pictureDrawn;
    // Known once the run has opened the file: told at once, not after a long run.
    if (m_runs->TextKind() != m_textKind) UpdateMarks();
    if (m_pictureDrawn && !m_userView.HasFitOrigin()) m_userView.SetFitOrigin(m_runs->FitOrigin());
    if (!DrawingBack() && HasPreview() && (m_pictureDrawn || over)) ClearPreview();
    if (!over) return;
    FinishRun(BandOf(m_runs->PictureRect()));
    UpdateMarks();
}

void CPictureView::NewPicture(bool atFit) {
    if (atFit) m_userView.Reset();
    m_pictureDrawn = false;
    m_userView.ForgetFitOrigin();
    KeepShownPicture();
    if (atFit) emit viewChanged(Frame());
}

void CPictureView::NewProgram() {
    m_programShown = true;
    ForgetShownPicture();
}

void CPictureView::AreaResized() {
    m_pictureDrawn = false;
    m_userView.ForgetFitOrigin();
    KeepShownPicture();
    ShowFront();
    UpdateMarks();
}

// ---- Zoom and pan

ViewPoint CPictureView::PictureMiddle() const {
    // As the fit takes it: the picture band of the last run, halved in integers.
    const Rect32 p = m_runs->PictureRect();
    return {static_cast<double>(p.left + (p.right - p.left) / 2), static_cast<double>(p.top + (p.bottom - p.top) / 2)};
}

void CPictureView::ShowViewChange() {
    // Until the new run is over (or, over a first run, until it draws), the last drawn picture
    // moved as the new view moves it.
    if (!HasPreview() && m_pictureDrawn) {
        TakePreview(BandOf(m_runs->PictureRect()), true);
        const ViewRequest& request = m_runs->Request();
        m_userView.KeepPreviewView(request.zoom > 0.0 ? request.zoom : 1.0, {request.panX, request.panY});
    }
    const std::optional<PreviewMove> move = m_userView.PreviewFor(PictureMiddle());
    if (HasPreview() && PreviewMovable() && move) SetPreviewMove(*move);
    emit viewChanged(Frame());
}

void CPictureView::ZoomAbout(QPointF point, double factor) {
    if (m_userView.ZoomAbout({point.x(), point.y()}, factor, PictureMiddle())) ShowViewChange();
}

void CPictureView::ResetView() {
    if (m_userView.Reset()) ShowViewChange();
}

void CPictureView::PanBy(double dx, double dy) {
    const ViewPoint middle = PictureMiddle();
    m_userView.StartDrag(middle, middle);
    if (m_userView.DragTo({middle.x + dx, middle.y + dy}, middle)) ShowViewChange();
}

void CPictureView::ResetObliqueAngles() {
    if (m_turn == kIsoTurn && m_tilt == kIsoTilt) return;
    m_turn = kIsoTurn;
    m_tilt = kIsoTilt;
    emit viewChanged(Frame());
}

bool CPictureView::ObliqueShown() const { return ObliqueViewOf(&m_runs->Request()); }

void CPictureView::TurnBy(QPointF moved) {
    // Across turns about Z (rightwards: the path turns anticlockwise seen from above); up and down
    // tilt, from straight down Z to level with the ground at most, so that Z stays up the screen.
    const double turn = std::remainder(m_turnAtPress + moved.x() * kRadiansPerPixel, 2 * kPi);
    const double tilt = std::clamp(m_tiltAtPress - moved.y() * kRadiansPerPixel, 0.0, kPi / 2);
    if (turn == m_turn && tilt == m_tilt) return;
    m_turn = turn;
    m_tilt = tilt;
    // No preview can show a turn: the shown picture stays until the run for the new angles is over.
    emit viewChanged(Frame());
}

void CPictureView::keyPressEvent(QKeyEvent* event) {
    SetNote(QString());  // the user's turn: the note has been seen
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    const int key = event->key();
    // During a save, Esc is the window's: it cancels the save first.
    if (key == Qt::Key_Escape && m_measure.Active() && !m_runs->Saving()) {
        EndMeasure();
        return;
    }
    // "+" is Shift+"=" on many layouts; the keypad's keys come here without the keypad modifier.
    const bool plain = mods == Qt::NoModifier || mods == Qt::ShiftModifier;
    if (plain && (key == Qt::Key_Plus || key == Qt::Key_Equal || key == Qt::Key_Minus)) {
        const ViewPoint middle = PictureMiddle();
        ZoomAbout(QPointF(middle.x, middle.y), key == Qt::Key_Minus ? 1.0 / UserView::kZoomStep : UserView::kZoomStep);
        return;
    }
    if (key == Qt::Key_Home && mods == Qt::NoModifier) {
        ResetView();
        return;
    }
    if (mods == Qt::NoModifier && m_dragButton == Qt::NoButton) {
        // The picture moves so that the side the key names comes into view.
        const Rect32 p = m_runs->PictureRect();
        const double step = std::max(8, (p.right - p.left) / 8);
        const double page = std::max(8, (p.bottom - p.top) * 3 / 4);
        switch (key) {
        case Qt::Key_Left: PanBy(step, 0); return;
        case Qt::Key_Right: PanBy(-step, 0); return;
        case Qt::Key_Up: PanBy(0, step); return;
        case Qt::Key_Down: PanBy(0, -step); return;
        case Qt::Key_PageUp: PanBy(0, page); return;
        case Qt::Key_PageDown: PanBy(0, -page); return;
        default: break;
        }
    }
    CDrawArea::keyPressEvent(event);  // ignored: on to the window
}

void CPictureView::wheelEvent(QWheelEvent* event) {
    SetNote(QString());
    // 120 to a notch; touchpads send fractions of one.
    const double notches = event->angleDelta().y() / 120.0;
    event->accept();
    if (notches == 0.0) return;
    const QPointF at = ToDevice(event->position());
    ZoomAbout(at, std::pow(UserView::kZoomStep, notches));
    // A drag goes on from the new view.
    if (m_dragButton != Qt::NoButton) m_userView.StartDrag({at.x(), at.y()}, PictureMiddle());
}

// ---- The mouse: drags pan, a click asks for a line, Shift+drag measures

void CPictureView::mousePressEvent(QMouseEvent* event) {
    SetNote(QString());
    const Qt::MouseButton button = event->button();
    if ((button != Qt::LeftButton && button != Qt::MiddleButton) || m_dragButton != Qt::NoButton) {
        CDrawArea::mousePressEvent(event);
        return;
    }
    const QPointF at = ToDevice(event->position());
    if (button == Qt::LeftButton && m_measure.State() == MeasureTool::Phase::Shown) {
        m_measure.End();  // a click ends the measure, and is no more than that
        SetInfo(QString());
        m_dragButton = button;
        m_dragMoved = true;  // its release is neither a click nor the end of a pan
        return;
    }
    m_dragButton = button;
    m_pressAt = event->position();
    m_dragMoved = false;
    m_turning = button == Qt::LeftButton && (event->modifiers() & Qt::ControlModifier) && ObliqueShown() &&
                m_measure.State() == MeasureTool::Phase::Off;
    if (m_turning) {
        m_turnAtPress = m_turn;
        m_tiltAtPress = m_tilt;
        return;
    }
    if (button == Qt::LeftButton && ObliqueShown() &&
        ((event->modifiers() & Qt::ShiftModifier) || m_measure.State() == MeasureTool::Phase::Armed)) {
        // The picture has no plane to measure in.
        m_measure.End();
        unsetCursor();
        TellBriefly(tr("the measure needs one of the four axis pairs"));
        m_dragMoved = true;
        return;
    }
    if (button == Qt::LeftButton &&
        ((event->modifiers() & Qt::ShiftModifier) || m_measure.State() == MeasureTool::Phase::Armed)) {
        m_measure.Start({at.x(), at.y()});
        SetInfo(MeasureLabel());
        return;
    }
    m_userView.StartDrag({at.x(), at.y()}, PictureMiddle());
}

void CPictureView::mouseMoveEvent(QMouseEvent* event) {
    const QPointF at = ToDevice(event->position());
    m_pointer = at;
    if (m_dragButton == Qt::NoButton) {
        UpdateMarks();
        CDrawArea::mouseMoveEvent(event);
        return;
    }
    if (m_measure.State() == MeasureTool::Phase::Drawing) {
        m_measure.MoveTo({at.x(), at.y()});
        SetInfo(MeasureLabel());
        return;
    }
    if (m_turning) {
        m_dragMoved = true;
        TurnBy(event->position() - m_pressAt);
        return;
    }
    if (!m_dragMoved) {
        // A hand's tremor during a click is not a pan.
        if ((event->position() - m_pressAt).manhattanLength() < QApplication::startDragDistance()) return;
        m_dragMoved = true;
        setCursor(Qt::ClosedHandCursor);
    }
    if (m_userView.DragTo({at.x(), at.y()}, PictureMiddle())) ShowViewChange();
}

void CPictureView::mouseReleaseEvent(QMouseEvent* event) {
    if (m_dragButton == Qt::NoButton || event->button() != m_dragButton) {
        CDrawArea::mouseReleaseEvent(event);
        return;
    }
    m_dragButton = Qt::NoButton;
    if (m_turning) {
        m_turning = false;
        return;
    }
    if (m_measure.State() == MeasureTool::Phase::Drawing) {
        m_measure.Release();
        return;
    }
    if (!m_dragMoved && event->button() == Qt::LeftButton) FindLineAt(ToDevice(event->position()));
    if (m_dragMoved && !m_measure.Active()) unsetCursor();
}

void CPictureView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        ResetView();
    else
        CDrawArea::mouseDoubleClickEvent(event);
}

void CPictureView::leaveEvent(QEvent* event) {
    PointerLeft();
    CDrawArea::leaveEvent(event);
}

bool CPictureView::eventFilter(QObject* watched, QEvent* event) {
    // A popup that a press on the view opens (the context menu) takes the pointer, and Qt tells
    // only the window that it has left.
    if (watched == window() && event->type() == QEvent::Leave) PointerLeft();
    return CDrawArea::eventFilter(watched, event);
}

void CPictureView::PointerLeft() {
    m_pointer.reset();
    UpdateMarks();
}

void CPictureView::FindLineAt(QPointF at) {
    if (!m_programShown) return;
    const Rect32 p = m_runs->PictureRect();
    if (at.x() < p.left || at.x() >= p.right || at.y() < p.top || at.y() >= p.bottom) return;
    emit lineRequested(at, MoveFinder::kReach * DeviceScale());
}

void CPictureView::OnSearchBegun() { SetInfo(tr("looking for the line drawn here...")); }

void CPictureView::OnSearchOver() {
    SetInfo(FoundLineLabel(m_runs->Finder(), [this](QPointF model) { return ModelPointText(model); }));
}
