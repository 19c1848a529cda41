// SPDX-License-Identifier: MIT
// The picture view's marks and texts: the tool's and the measure's marks, the origin and the scale
// bar, and the label's messages (the rest of the view is in picture_view.cpp).
#include "window/picture_view.h"

#include <QTimer>
#include <cmath>

#include "devices/text_font.h"
#include "services/pointer_label.h"
#include "state/modal_codes.h"
#include "state/view_request.h"
#include "window/picture_marks.h"
#include "window/run_driver.h"
#include "window/screen_reader.h"

namespace {

// How long a word about a save stays in the label.
constexpr int kTellMs = 4000;

}  // namespace

void CPictureView::SetToolMark(std::optional<QPointF> device, double radius, int side) {
    m_tool = device;
    m_toolRadius = radius;
    m_toolSide = side;
    UpdateMarks();
}

void CPictureView::StartMeasure() {
    m_measure.Arm();
    setCursor(Qt::CrossCursor);
    SetInfo(tr("Measure: drag from one point to the other"));
}

void CPictureView::EndMeasure() {
    m_measure.End();
    unsetCursor();
    SetInfo(QString());
}

// ---- What the view tells over the picture: reasons, coordinates, the measure, the found line, marks

void CPictureView::SetFailure(const QString& text) {
    m_failureText = text;
    UpdateMarks();
}

void CPictureView::SetInfo(const QString& text) {
    m_infoText = text;
    if (!text.isEmpty()) m_noteText.clear();
    UpdateMarks();
}

void CPictureView::SetNote(const QString& text) {
    if (text == m_noteText) return;
    m_noteText = text;
    UpdateMarks();
}

void CPictureView::TellBriefly(const QString& text) {
    SetInfo(text);
    QTimer::singleShot(kTellMs, this, [this, text] {
        if (m_infoText == text) SetInfo(QString());
    });
}

void CPictureView::SetOriginMark(bool shown) {
    m_originMark = shown;
    UpdateMarks();
}

void CPictureView::SetScaleBar(bool shown) {
    m_scaleBar = shown;
    UpdateMarks();
}

void CPictureView::ForgetRunMarks() {
    m_failureText.clear();
    if (m_measure.State() != MeasureTool::Phase::Off && m_measure.State() != MeasureTool::Phase::Armed) {
        m_measure.End();  // its ends were points of the old view
        unsetCursor();
    }
    if (m_measure.State() != MeasureTool::Phase::Armed) m_infoText.clear();
    UpdateMarks();
}

bool CPictureView::ViewKnown() const {
    return m_pictureDrawn && !m_runs->Failed() && !HasPreview() && m_programShown;
}

QString CPictureView::ModelText(QPointF at) const { return ModelPointText(m_runs->ModelAt(at)); }

QString CPictureView::ModelPointText(QPointF model) const {
    const int decimals = DecimalsForScale(m_runs->Scale() / DeviceScale());
    const bool diameter = m_runs->PictureRun().figures.diameterSeen != 0;  // a lathe's X as its diameter
    return QString::fromStdString(CoordinateText(m_axisLetters.constData(), model.x(), model.y(), decimals, diameter)) +
           UnitSuffix();
}

QString CPictureView::MeasureLabel() const {
    if (!ViewKnown()) return QString();
    const QPointF from = m_runs->ModelAt(QPointF(m_measure.From().x, m_measure.From().y));
    const QPointF to = m_runs->ModelAt(QPointF(m_measure.To().x, m_measure.To().y));
    const int decimals = DecimalsForScale(m_runs->Scale() / DeviceScale());
    return QString::fromStdString(MeasureText(m_axisLetters.constData(), MeasureBetween(from.x(), from.y(), to.x(), to.y()),
                                              decimals, UnitSuffix().toLatin1().constData()));
}

QString CPictureView::UnitSuffix() const {
    if (!DialectMakesNgcBlocks(m_runs->Request().dialect)) return QString();
    return m_runs->ExtentUnits() == kUnitsInch ? QStringLiteral(" in") : QStringLiteral(" mm");
}

QString CPictureView::ProgramMessage() const {
    const QString note = tr(ProgramTextNote(m_runs->TextKind()));
    if (note.isEmpty() || m_failureText.isEmpty()) return note + m_failureText;
    return note + QLatin1Char('\n') + m_failureText;
}

void CPictureView::UpdateMarks() {
    // The run's records are in device pixels, the marks in the view's own.
    const double scale = DeviceScale();
    const auto widget = [scale](double x, double y) { return QPointF(x / scale, y / scale); };
    PictureMarks marks;
    const Rect32 p = m_runs->PictureRect();
    marks.band = QRectF(widget(p.left, p.top), widget(p.right, p.bottom)).toRect();
    m_textKind = m_runs->TextKind();
    marks.message = m_programShown ? ProgramMessage() : tr(kStartHint);
    marks.info = m_infoText.isEmpty() ? m_noteText : m_infoText;
    const bool known = ViewKnown();
    const bool overPicture = m_pointer && m_pointer->x() >= p.left && m_pointer->x() < p.right &&
                             m_pointer->y() >= p.top && m_pointer->y() < p.bottom;
    // The oblique view has no plane under the pointer: its coordinates would say nothing true.
    if (known && overPicture && !ObliqueShown()) marks.coordinates = ModelText(*m_pointer);
    if (overPicture) marks.pointer = widget(m_pointer->x(), m_pointer->y());
    if (m_tool && known) marks.tool = widget(m_tool->x(), m_tool->y());
    marks.toolRadius = m_toolRadius / scale;
    marks.toolSide = m_toolSide;
    const MoveFinder& finder = m_runs->Finder();
    if (known && finder.LineNumber() > 0 && !finder.Running()) {
        const NearestMoveDevice& found = finder.Device();
        for (int32_t i = 0; i < found.SegmentCount(); ++i) {
            const DeviceSegment& d = found.Segments()[i];
            marks.highlight.append(QLineF(widget(d.x1, d.y1), widget(d.x2, d.y2)));
        }
    }
    if (m_measure.HasLine())
        marks.measure =
            QLineF(widget(m_measure.From().x, m_measure.From().y), widget(m_measure.To().x, m_measure.To().y));
    if (known && m_originMark) {
        const QPointF zero = m_runs->ZeroAt();
        marks.origin = widget(zero.x(), zero.y());
    }
    if (known && m_scaleBar) {
        const double units = ScaleBarUnits(m_runs->Scale() / scale, marks.band.width() / 4.0);
        if (units > 0) {
            marks.scaleBarPixels = units * m_runs->Scale() / scale;
            marks.scaleBarText = QString::fromStdString(ModelNumber(units)) + UnitSuffix();
        }
    }
    SetMarks(marks);
    const ViewState& state = m_runs->PictureRun().state;
    TellScreenReader(this, PictureDescription(state.progressText, state.dimensionsText, marks.message, marks.info));
}
