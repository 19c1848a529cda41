// SPDX-License-Identifier: MIT
// The picture view: the drawing area with what the user does to it — zoom and pan by the wheel, the
// keys and a drag, the click that asks for a program line, the measure — and what it shows over the
// picture: the pointer's coordinates, the label, the marks. It reads a run's results from the run
// driver and says by signals what the user asked for.
#pragma once
#include <QByteArray>
#include <QPointF>
#include <QString>
#include <cstdint>
#include <optional>

#include "window/draw_area.h"
#include "window/measure_tool.h"
#include "window/user_view.h"

class RunDriver;
struct RunTarget;

class CPictureView : public CDrawArea {
    Q_OBJECT

public:
    // `runs` outlives the view: its runs draw into the view, and the view reads their results from it.
    CPictureView(const RunDriver* runs, QWidget* parent);

    // Return the view of the next run: a zoom factor over the fit and a shift in area pixels.
    double Zoom() const { return m_userView.Zoom(); }
    QPointF Pan() const { return QPointF(m_userView.Pan().x, m_userView.Pan().y); }
    // The oblique view's angles for the next run (radians); Ctrl+drag changes them.
    double ObliqueTurn() const { return m_turn; }
    double ObliqueTilt() const { return m_tilt; }
    // Back to the isometric angles; viewChanged() when they were not.
    void ResetObliqueAngles();
    // The zoom, the pan and the oblique view's angles of the next run, as viewChanged() last said.
    ViewFrame Frame() const { return {m_userView.Zoom(), m_userView.Pan(), m_turn, m_tilt}; }

    // A picture's run begins: the last run's marks are forgotten, a finished picture stays on screen
    // until the new one is over. Returns the image the run draws into.
    RunTarget BeginPicture();
    // The next run draws another picture (the pair, the reading or the program changed, or it is read
    // again): the shown one stays as it is, scaled by a resize, until that run is over. `atFit`: the
    // view goes back to the fit, and viewChanged() says so.
    void NewPicture(bool atFit);
    // Another program is shown: its first run is seen as it grows, over no picture of the last one.
    void NewProgram();
    // The window's size changed: the picture stays, scaled into the new band, until the run of the new
    // size is over; the pointer's coordinates were of the old view.
    void AreaResized();

    // Whether a program is shown (else the area tells how to open one); the pair's letters; the
    // reason the last run failed. The first two are seen at the next change of the marks.
    void SetProgramShown(bool shown) { m_programShown = shown; }
    void SetAxisLetters(const QByteArray& letters) { m_axisLetters = letters; }
    void SetFailure(const QString& text);
    // The label's first row: the found line, the measure, a save's progress.
    const QString& Info() const { return m_infoText; }
    // Shows `text` in the label for a few seconds, unless something else is shown meanwhile.
    void TellBriefly(const QString& text);
    // Shows `text` in the label; a text that is not empty takes the place of the note.
    void SetInfo(const QString& text);
    // A note of the reading or the settings, one row per line: in the label while nothing else is,
    // kept across the runs of the picture (a resize, a reload) until a key, a click or the wheel in
    // the view, something else in the label, or another note.
    void SetNote(const QString& text);
    const QString& Note() const { return m_noteText; }
    void SetOriginMark(bool shown);
    void SetScaleBar(bool shown);

    // The step-through's tool mark, in device pixels; none: no mark. `radius` (device pixels) and
    // `side` (PictureMarks::toolSide) draw the tool at its size; 0: a small marker.
    void SetToolMark(std::optional<QPointF> device, double radius = 0, int side = 0);

    // Back to the fit, the picture moved at once.
    void ResetView();
    // Arms the measure tool: the next drag measures.
    void StartMeasure();

signals:
    // The user changed the view, or it went back to the fit: the run for `frame` is due.
    void viewChanged(const ViewFrame& frame);
    // A click on the picture asks for the program line drawn within `reach` of `at` (device pixels).
    void lineRequested(QPointF at, double reach);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // After each slice of the picture's run: the image grows, a kept picture goes once the new one is
    // drawn, and at the end the new picture is the shown one.
    void OnSlice(bool pictureDrawn, bool over);
    void OnSearchBegun();
    void OnSearchOver();
    // A new run: its measure's ends, the failure's reason and the label's text are of the old one.
    void ForgetRunMarks();

    ViewPoint PictureMiddle() const;
    // Shows a changed view at once through the preview, and asks for the run for it.
    void ShowViewChange();
    void ZoomAbout(QPointF point, double factor);
    // Pans by (dx, dy) area pixels: the picture moves that way.
    void PanBy(double dx, double dy);
    void FindLineAt(QPointF at);
    // The pointer is no longer over the picture: its coordinates go.
    void PointerLeft();
    void EndMeasure();
    // The last run drew the oblique view: no plane under the pointer, and Ctrl+drag turns it.
    bool ObliqueShown() const;
    // Turns and tilts from the angles at the press by the pointer's way since, in view pixels.
    void TurnBy(QPointF moved);
    // A point of the view as a device pixel, where the run's records are.
    QPointF ToDevice(QPointF at) const { return at * DeviceScale(); }

    // The last run's transform is the one on screen: the pointer can be turned into model units.
    bool ViewKnown() const;
    QString ModelText(QPointF at) const;
    QString ModelPointText(QPointF model) const;
    QString MeasureLabel() const;
    // " mm" or " in" after model values of the modern reading; empty in the classic one.
    QString UnitSuffix() const;
    // What the picture area says of the shown program: why it shows nothing (an empty file, one
    // that is not text), then the reason its run failed.
    QString ProgramMessage() const;
    // Hands the drawing area what it shows over the picture.
    void UpdateMarks();

    const RunDriver* m_runs;
    UserView m_userView;  // the zoom and pan of the next run
    Qt::MouseButton m_dragButton = Qt::NoButton;
    QPointF m_pressAt;         // where the left or middle button went down, in view pixels
    bool m_dragMoved = false;  // beyond the drag distance: a pan, not a click
    bool m_turning = false;    // the drag is a Ctrl+drag of the oblique view
    double m_turn;             // the oblique view's angles, radians (set in the constructor)
    double m_tilt;
    double m_turnAtPress = 0.0;
    double m_tiltAtPress = 0.0;
    MeasureTool m_measure;
    std::optional<QPointF> m_pointer;  // over the view, in device pixels
    std::optional<QPointF> m_tool;     // the step-through's tool, in device pixels
    double m_toolRadius = 0;           // its radius, in device pixels; 0: not known
    int m_toolSide = 0;

    bool m_programShown = false;
    QByteArray m_axisLetters;    // "XY", "XZ", or the stored text
    QString m_failureText;       // the last run's reason for failing
    int32_t m_textKind = 0;      // the run's test of the file's first bytes, as the marks show it
    QString m_infoText;          // the label's first row
    QString m_noteText;          // shown in the label while m_infoText is empty
    bool m_originMark = false;
    bool m_scaleBar = false;

    bool m_pictureDrawn = false;  // the image's picture band holds the drawing of the last request's view
};
