// SPDX-License-Identifier: MIT
// The window's comparison of two programs: the other's runs, the composition, the diff and its keys.
#include "window/compare_shell.h"

#include <QAction>
#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QSplitter>
#include <QTimerEvent>
#include <QWidget>

#include "input/dialect_choice.h"
#include "render/palette.h"
#include "run/run_control.h"
#include "run/union_fit.h"
#include "services/picture_compose.h"
#include "services/picture_export.h"
#include "window/screen_reader.h"
#include "window/file_choice.h"
#include "window/file_shell.h"
#include "window/listing_pane.h"
#include "window/listing_view.h"
#include "window/picture_view.h"
#include "window/run_driver.h"

namespace {

// Compares the shown program with a second one, as pictures and as texts. One timer steps the run
// of the other program, the line diff and the search for a line's moves. The other is first
// measured, then both extents give a shared fit, which FillRequest puts into requests; once the
// shown picture stands at that fit, the other is drawn with the same request and the two images
// are composed. Measuring and drawing share m_run and m_request, and m_phase tells which of them
// is under way.
constexpr uint32_t kDiffSliceMilliseconds = 20;
const QColor kFirstTint(255, 215, 215);   // the shown program's differing lines
const QColor kSecondTint(215, 245, 215);  // the other's
const QColor kHighlight(230, 0, 140);     // as the picture's highlight of a line's moves

// The same value fills the other's image before its run and is named to ComposePictures as
// background, so both must come from here.
QRgb Background() { return 0xFF000000u | Palette[kColourSilverGrey]; }

// The text is escaped here, since file names may contain characters such as & or <. Callers pass
// it plain.
QString Swatch(QRgb ink, const QString& text) {
    return QStringLiteral("<span style=\"color:%1\">&#9632;</span> %2")
        .arg(QColor::fromRgb(ink).name(), text.toHtmlEscaped());
}

// Whether two requests draw the same view: area, pair, reading, angles, zoom and pan, fit.
bool SameView(const ViewRequest& a, const ViewRequest& b) {
    // The file name and the dialect are not compared: DrawOther replaces both in its copy, so they
    // may differ though the view is the same. Exact comparison of the numbers is enough because
    // one request starts as a copy of the other.
    return a.areaRight == b.areaRight && a.areaBottom == b.areaBottom && a.orientation == b.orientation &&
           a.oblique == b.oblique && a.obliqueTurn == b.obliqueTurn && a.obliqueTilt == b.obliqueTilt &&
           a.zoom == b.zoom && a.panX == b.panX && a.panY == b.panY && a.fitScale == b.fitScale &&
           a.fitOriginX == b.fitOriginX && a.fitOriginY == b.fitOriginY && a.colourMode == b.colourMode &&
           a.zRangeOn == b.zRangeOn && a.layer == b.layer && a.options == b.options;
}

}  // namespace

// Keeps the pointers it is given, so these objects must outlive their use here. The dialect is
// held by pointer because ReadingOf has to see the choice current at each call. The connected
// handlers do nothing until a comparison is on.
CompareShell::CompareShell(QWidget* window, QSplitter* splitter, CListingPane* pane, CPictureView* view,
                           RunDriver* runs, FileShell* files, QAction* listing, const int32_t* dialect)
    : m_window(window),
      m_splitter(splitter),
      m_pane(pane),
      m_view(view),
      m_runs(runs),
      m_listingAction(listing),
      m_dialect(dialect) {
    CreateActions(window);
    m_otherListing = new CListingView(splitter);
    NameForScreenReader(m_otherListing, tr("The compared program's text"));
    m_otherListing->hide();
    m_legend = new QLabel(view);
    m_legend->setTextFormat(Qt::RichText);
    // The label lies over the picture; mouse events must reach the view below it.
    m_legend->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_legend->setStyleSheet(QStringLiteral("QLabel { background: rgba(255,255,255,190); color: black; padding: 3px; }"));
    m_legend->hide();
    view->installEventFilter(this);
    m_finder.UseExtents(m_cache.get());
    connect(runs, &RunDriver::runOver, this, &CompareShell::OnPictureOver);
    // Side 0 is the shown program and side 1 the other, as in the diff's calls.
    connect(pane, &CListingPane::lineSelected, this, [this](int32_t line) { OnLineSelected(0, line); });
    connect(m_otherListing, &CListingView::lineSelected, this, [this](int32_t line) { OnLineSelected(1, line); });
    connect(files, &FileShell::reread, this, [this] {
        if (Comparing()) BeginDiff();
    });
    connect(files, &FileShell::opened, this, [this] {
        if (Comparing()) BeginDiff();
    });
    connect(&m_watch, &FileWatch::changed, this, [this] {
        if (!Comparing()) return;
        m_watch.Watch(m_otherPath);  // a rename or a deletion drops the file's watch
        // The cached extents describe the old contents, so they must go before the file is
        // measured again.
        ClearExtentsCache(m_cache.get());
        BeginDiff();
        MeasureOther();
    });
    connect(listing, &QAction::toggled, this, [this](bool on) { ShowOtherListing(on && Comparing()); });
    m_askFolder = [files] { return QFileInfo(files->ShownPath()).absolutePath(); };
}

// Stops the search, the run and the diff while the members they work on still exist. The run only
// borrows its device from m_device, so the pointer is cleared, not deleted.
CompareShell::~CompareShell() {
    m_finder.Cancel();
    AbandonRun(m_run.get());
    m_run->draw.dc = nullptr;
    EndLineDiff(m_diff.get());
}

void CompareShell::CreateActions(QWidget* window) {
    m_compareAction = new QAction(tr("Compare with..."), window);
    m_compareAction->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O));
    m_endAction = new QAction(tr("End comparison"), window);
    m_nextAction = new QAction(tr("Next difference"), window);
    m_nextAction->setShortcut(QKeySequence(Qt::Key_F7));
    m_previousAction = new QAction(tr("Previous difference"), window);
    m_previousAction->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F7));
    // An action's shortcut works only while the action belongs to a widget, and the menu holds two
    // of these only during a comparison. The end action has no shortcut and needs no such place.
    for (QAction* action : {m_compareAction, m_nextAction, m_previousAction}) window->addAction(action);
    connect(m_compareAction, &QAction::triggered, this, &CompareShell::AskAndCompare);
    connect(m_endAction, &QAction::triggered, this, &CompareShell::EndComparison);
    connect(m_nextAction, &QAction::triggered, this, [this] { GoToDifference(true); });
    connect(m_previousAction, &QAction::triggered, this, [this] { GoToDifference(false); });
}

void CompareShell::AddToMenu(QMenu* menu) const {
    const QList<QAction*> entries = menu->actions();
    QAction* after = entries.size() > 1 ? entries[1] : nullptr;  // the entry after Open
    // Inserting each entry before the same one keeps them in the order of the calls. With a null
    // entry insertAction appends to the menu.
    menu->insertAction(after, m_compareAction);
    if (!Comparing()) return;
    menu->insertAction(after, m_nextAction);
    menu->insertAction(after, m_previousAction);
    menu->insertAction(after, m_endAction);
}

void CompareShell::AskAndCompare() {
    const QString path = AskProgramPath(m_window, m_askFolder());
    if (!path.isEmpty()) Compare(path);
}

// An empty path ends the comparison. Any other replaces the current one: the measurement, fit,
// composed picture and extents of the former file are dropped first, so that none of them is taken
// for the new file's.
void CompareShell::Compare(const QString& path) {
    if (path.isEmpty()) {
        EndComparison();
        return;
    }
    m_otherPath = QFileInfo(path).absoluteFilePath();
    // Kept in a member because the requests hold only a pointer to its characters.
    m_otherName = QFile::encodeName(m_otherPath).toStdString();
    m_otherDialect = ReadingOf(m_otherName.c_str());
    m_otherKnown = false;
    m_measuredDone = false;
    m_fit.reset();
    m_composed = QImage();
    ClearExtentsCache(m_cache.get());
    m_watch.Watch(m_otherPath);
    m_otherListing->SetProgram(m_otherName, m_index.get());
    m_otherListing->SetReading(m_otherDialect, "XY");
    ShowOtherListing(m_listingAction->isChecked());
    BeginDiff();
    ShowLegend();
    // The picture run measures the shown program; once over, the other is measured with its request.
    if (m_runs->PictureFinished()) MeasureOther();
}

void CompareShell::EndComparison() {
    if (!Comparing()) return;
    m_otherPath.clear();
    m_finder.Cancel();
    m_finding = false;
    AbandonRun(m_run.get());
    m_run->draw.dc = nullptr;
    m_phase = kIdle;
    EndLineDiff(m_diff.get());
    m_diff->hunkCount = 0;
    m_pane->View()->SetDifferences(nullptr, 0, QColor());
    m_otherListing->SetDifferences(nullptr, 1, QColor());
    ShowOtherListing(false);
    m_legend->hide();
    m_watch.Watch(QString());
    m_fit.reset();
    // Sent last, when m_fit is already empty: a request filled in answer to it no longer gets the
    // shared fit.
    emit fitChanged();
}

// Leaves the request as it is until the other program has been measured and a union fit taken, so
// the first picture keeps its own fit.
void CompareShell::FillRequest(ViewRequest* request) const {
    if (Comparing() && m_fit && m_otherKnown) UseSharedFit(request, *m_fit);
}

// ---- The other's runs

void CompareShell::MeasureOther() {
    // Before the first picture run there is no request to copy.
    if (!Comparing() || m_runs->RunsBegun() == 0) return;
    AbandonRun(m_run.get());
    m_request = m_runs->Request();
    m_request.fileName = m_otherName.c_str();
    m_request.dialect = m_otherDialect;
    // The copied request may carry the shared fit's scale from FillRequest; the other is to be
    // measured without it.
    m_request.fitScale = 0.0;
    // Copied before the measure-only option is added, so that OnPictureOver can compare these
    // options with those of a picture request.
    m_measuredFor = m_request;
    // The letters are copied, not their pointer, since they are compared later. Null counts as
    // empty.
    m_measuredLetters = QByteArray(m_request.axisLetters ? m_request.axisLetters : "");
    m_measuredDone = false;
    m_request.options |= kOptionMeasureOnly;
    m_run->draw.dc = nullptr;
    m_run->extentsCache = m_cache.get();
    m_run->lineIndex = m_index.get();
    BeginRun(m_run.get(), &m_request);
    m_phase = kMeasuring;
    StartTimer();
}

// State and figures are copied out of m_run because DrawOther uses the same run again, while the
// union fit may need them for later pictures.
void CompareShell::OnOtherMeasured() {
    // Must come before the call of OnPictureOver below, which returns at once while the phase is
    // kMeasuring.
    m_phase = kIdle;
    *m_measured = m_run->state;
    *m_figures = m_run->figures;
    m_otherKnown = PictureStands(*m_measured);
    m_measuredDone = true;
    m_otherListing->Refresh();
    ShowLegend();
    if (m_runs->PictureFinished()) OnPictureOver();
}

// Stores the new fit and tells whether it differs from the last; the first one always does. The
// caller's test relies on m_fit being set here before it reads the scale.
bool CompareShell::TakeUnionFit() {
    const RunRecord& picture = m_runs->PictureRun();
    Fit fit;
    ComputeUnionFit(picture.state, picture.figures, *m_measured, *m_figures, m_runs->Request(), &fit);
    const bool changed = !m_fit || m_fit->scale != fit.scale || m_fit->originX != fit.originX ||
                         m_fit->originY != fit.originY;
    m_fit = fit;
    return changed;
}

// Picks the next step whenever a picture run or a measurement is over. After Compare the path is
// usually this: the other is measured, the first union fit counts as changed, and fitChanged asks
// for a new picture. When that picture is over the fit is the same and its scale is in the
// request, so DrawOther begins.
void CompareShell::OnPictureOver() {
    if (!Comparing() || m_phase == kMeasuring) return;
    const ViewRequest& shown = m_runs->Request();
    if (!PictureStands(m_runs->PictureRun().state)) return;
    // The other measured as the picture reads (the pair, the options), else measured again.
    const bool measuredSo = m_measuredDone && m_measuredFor.orientation == shown.orientation &&
                            m_measuredFor.oblique == shown.oblique && m_measuredFor.options == shown.options &&
                            m_measuredLetters == QByteArray(shown.axisLetters ? shown.axisLetters : "");
    if (!measuredSo) {
        MeasureOther();
        return;
    }
    if (!m_otherKnown) return;  // the other cannot be read: the legend says so
    // A few restarts at most: a fit that changes on and on is drawn at as it stands.
    if ((TakeUnionFit() || shown.fitScale != m_fit->scale) && m_fitRestarts < 3) {
        // Passes with the counter at 0, 1 and 2 restart the picture; the fourth in a row goes on
        // to draw and resets the counter.
        ++m_fitRestarts;
        emit fitChanged();
        return;
    }
    m_fitRestarts = 0;
    DrawOther();
}

// Takes the picture's own request and swaps only file and dialect, so both images have the same
// size, view and fit and can be compared pixel by pixel.
void CompareShell::DrawOther() {
    AbandonRun(m_run.get());
    m_request = m_runs->Request();
    m_request.fileName = m_otherName.c_str();
    m_request.dialect = m_otherDialect;
    const QSize size = m_view->Image().size();
    if (m_image.size() != size) m_image = QImage(size, QImage::Format_RGB32);
    m_image.fill(Background());
    // Made anew for each run, since the image may just have been replaced by one of another size.
    m_device.emplace(&m_image, m_view->DeviceScale());
    m_run->draw.dc = &*m_device;
    m_run->extentsCache = m_cache.get();
    m_run->lineIndex = m_index.get();
    BeginRun(m_run.get(), &m_request);
    m_phase = kDrawing;
    StartTimer();
}

void CompareShell::ShowComposed() {
    m_phase = kIdle;
    m_run->draw.dc = nullptr;
    // A picture run begun meanwhile (a zoom, a pan) draws the other again once it is over.
    if (!m_runs->PictureFinished() || !SameView(m_request, m_runs->Request())) return;
    const Rect32 r = m_runs->PictureRect();
    // Rect32 excludes its right and bottom edge, while a QRect made of two points includes the
    // second. Left 0 and right 640 thus give columns 0 to 639.
    const QRect picture(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1));
    const ComposedCounts counts = ComposePictures(m_view->Image(), m_image, picture, Background(), &m_composed);
    m_onlyFirst = counts.onlyFirst;
    m_onlySecond = counts.onlySecond;
    m_same = counts.same;
    m_view->ShowComposedPicture(m_composed);
    ShowLegend();
}

void CompareShell::StepOther() {
    if (m_phase == kIdle) return;
    // StepRun returns 0 while the run has more to do. The phase then decides who takes the result,
    // and that handler may begin the next run in the same m_run.
    if (StepRun(m_run.get()) == 0) return;
    if (m_phase == kMeasuring) OnOtherMeasured();
    else ShowComposed();
}

// ---- The diff of the lines

void CompareShell::BeginDiff() {
    // Ends a diff still under way, so this can be called at any time for changed texts.
    EndLineDiff(m_diff.get());
    const std::string firstName = m_pane->View()->FileName();
    // A diff that cannot begin is marked as over; otherwise StepDiff would step it and the timer
    // would not stop.
    if (BeginLineDiff(m_diff.get(), firstName.c_str(), ReadingOf(firstName.c_str()), m_otherName.c_str(),
                      m_otherDialect) != 0)
        m_diff->over = 1;
    m_pane->View()->SetDifferences(m_diff.get(), 0, kFirstTint);
    m_otherListing->SetDifferences(m_diff.get(), 1, kSecondTint);
    StartTimer();
}

void CompareShell::StepDiff() {
    if (m_diff->over) return;
    StepLineDiff(m_diff.get(), kDiffSliceMilliseconds);
    // Only the step that completes the diff gets past here, so listings and legend are renewed
    // once and not at every tick.
    if (!m_diff->over) return;
    m_pane->View()->viewport()->update();
    m_otherListing->viewport()->update();
    ShowLegend();
}

void CompareShell::GoToDifference(bool forward) {
    if (!Comparing()) return;
    if (!m_listingAction->isChecked()) m_listingAction->setChecked(true);
    const int32_t from = m_pane->View()->SelectedLine();
    const int32_t h = NextDifference(m_diff.get(), 0, from, forward);
    if (h < 0) {
        m_view->TellBriefly(m_diff->over ? tr("no more differences") : tr("the lines are still being compared"));
        return;
    }
    const DiffHunk& d = m_diff->hunks[h];
    const int32_t first = std::max(1, std::min(d.firstLine, m_pane->View()->LineCount()));
    const int32_t second = std::max(1, d.secondLine);
    m_pane->View()->SelectLine(first);
    m_otherListing->SelectLine(second);
    m_runs->FindMovesOfLine(first);
    HighlightOther(second);
    m_view->TellBriefly(tr("difference %1 of %2: line %3 here, line %4 in %5")
                            .arg(h + 1)
                            .arg(m_diff->hunkCount)
                            .arg(first)
                            .arg(second)
                            .arg(QFileInfo(m_otherPath).fileName()));
}

// Selects the matching line on the opposite side and looks for the other program's moves: those of
// the matching line for side 0, those of the selected line itself for side 1.
void CompareShell::OnLineSelected(int32_t side, int32_t line) {
    if (!Comparing()) return;
    const int32_t beside = LineBeside(m_diff.get(), side, line);
    if (side == 0) {
        m_otherListing->SelectLine(beside);
        HighlightOther(beside);
        return;
    }
    m_pane->View()->SelectLine(beside);
    m_runs->FindMovesOfLine(beside);
    HighlightOther(line);
}

void CompareShell::HighlightOther(int32_t line) {
    // The search works from m_request, which a run of the other is using while the phase is not
    // idle. The wish is then dropped, not kept for later.
    if (m_composed.isNull() || m_phase != kIdle) return;
    m_finder.BeginLine(m_request, line);
    m_finding = true;
    StartTimer();
}

// ---- The legend, the other's listing, the timer

void CompareShell::ShowLegend() {
    if (!Comparing()) return;
    const QString first = QFileInfo(QString::fromStdString(m_pane->View()->FileName())).fileName();
    const QString other = QFileInfo(m_otherPath).fileName();
    QString text = Swatch(0xFF000000u, tr("both")) + QStringLiteral("&nbsp;&nbsp;") +
                   Swatch(kOnlyFirstInk, tr("only %1").arg(first)) + QStringLiteral("&nbsp;&nbsp;") +
                   Swatch(kOnlySecondInk, tr("only %1").arg(other));
    // m_measuredDone tells a file that failed from one whose measurement is still to come.
    if (m_measuredDone && !m_otherKnown)
        text += QStringLiteral("<br>") + tr("%1 cannot be read").arg(other).toHtmlEscaped();
    else if (!m_composed.isNull())
        text += QStringLiteral("<br>") + (m_same ? tr("the pictures are the same")
                                                 : tr("%1 pixels only here, %2 only there").arg(m_onlyFirst).arg(m_onlySecond));
    if (m_diff->over) {
        text += QStringLiteral("<br>") + tr("%n difference(s) in the text", nullptr, m_diff->hunkCount).toHtmlEscaped();
        if (m_diff->hunkCount > 0)
            text += tr(" (F7, Shift+F7)");
        if (m_diff->gaveUp > 0)
            text += QStringLiteral("<br>") +
                    tr("gave up resynchronising at line %1 (%2 there), %3 times")
                        .arg(m_diff->gaveUpLine[0])
                        .arg(m_diff->gaveUpLine[1])
                        .arg(m_diff->gaveUp)
                        .toHtmlEscaped();
    }
    m_legend->setText(text);
    // The size must be settled before PlaceLegend, which counts back from the label's width and
    // height.
    m_legend->adjustSize();
    PlaceLegend();
    m_legend->show();
    m_legend->raise();
}

void CompareShell::PlaceLegend() {
    // The bottom right, over the dimensions strip: the label at the top left stays clear.
    const int strip = 22;
    // In a view smaller than the label the top left corner of the label stays visible.
    m_legend->move(std::max(0, m_view->width() - m_legend->width() - 4),
                   std::max(0, m_view->height() - strip - m_legend->height() - 4));
}

void CompareShell::ShowOtherListing(bool shown) {
    if (shown == m_otherListing->isVisible()) return;
    m_otherListing->setVisible(shown);
    if (!shown) return;
    QList<int> sizes = m_splitter->sizes();
    if (sizes.size() < 3) return;
    const int listing = sizes[1] + sizes[2];
    // The two listings share the room of the last two parts, at least 160 each, and the first part
    // gives what is lacking. Sizes 600, 200, 0 become 480, 160, 160, the sum unchanged. The first
    // part is not asked for less than 100.
    const int half = std::max(listing, 320) / 2;
    sizes[0] = std::max(100, sizes[0] + listing - 2 * half);
    sizes[1] = half;
    sizes[2] = half;
    m_splitter->setSizes(sizes);
    m_otherListing->Refresh();
}

bool CompareShell::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_view && event->type() == QEvent::Resize && m_legend->isVisible()) PlaceLegend();
    return QObject::eventFilter(watched, event);
}

int32_t CompareShell::ReadingOf(const char* fileName) const {
    // The automatic choice is made for each file, so the two programs may be read differently; a
    // fixed choice holds for both.
    return *m_dialect == kDialectAuto ? ChooseDialect(fileName) : *m_dialect;
}

// Whatever begins work for timerEvent has to call this, because the timer stops when nothing is
// left to do. Calling it while the timer runs changes nothing.
void CompareShell::StartTimer() {
    if (!m_timer.isActive()) m_timer.start(1, this);
}

void CompareShell::timerEvent(QTimerEvent* event) {
    if (event->timerId() != m_timer.timerId()) {
        QObject::timerEvent(event);
        return;
    }
    StepOther();
    StepDiff();
    if (m_finding && m_finder.Step()) {
        m_finding = false;
        // The highlight is painted on a copy, so m_composed stays unmarked for the next one. If no
        // line was found, showing the plain copy removes an earlier highlight.
        QImage shown = m_composed;
        if (!shown.isNull() && m_finder.LineNumber() > 0) {
            QPainter painter(&shown);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(QPen(kHighlight, 3 * m_view->DeviceScale(), Qt::SolidLine, Qt::RoundCap));
            const NearestMoveDevice& found = m_finder.Device();
            for (int32_t i = 0; i < found.SegmentCount(); ++i) {
                const DeviceSegment& d = found.Segments()[i];
                painter.drawLine(QLineF(d.x1, d.y1, d.x2, d.y2));
            }
        }
        if (!shown.isNull()) m_view->ShowComposedPicture(shown);
    }
    // The steps above may have begun new work, so this is asked last.
    if (m_phase == kIdle && m_diff->over && !m_finding) m_timer.stop();
}
