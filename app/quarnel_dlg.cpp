// The main window. One 1 ms timer drives the run: a restart event only sets restartPending, and the
// next tick begins one new run, so a burst of events costs one run; a resize waits for its size to settle.
#include "app/quarnel_dlg.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QCursor>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QScreen>
#include <QWheelEvent>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "app/about_box.h"
#include "app/axis_pairs.h"
#include "app/draw_area.h"
#include "app/file_choice.h"
#include "app/file_watch.h"
#include "app/headless_export.h"
#include "app/keys_help.h"
#include "app/picture_save.h"
#include "app/pointer_label.h"
#include "app/quarnel_app.h"
#include "app/settings.h"
#include "app/text_font.h"
#include "app/window_actions.h"
#include "app/window_place.h"
#include "render/drawing_surface.h"
#include "render/view_transform.h"
#include "run/run_control.h"
#include "state/modal_codes.h"

int restartPending = 1;

namespace {

// A resize's run begins once no resize has come for this long: a drag of the window's edge stays smooth.
constexpr int kResizeSettleMs = 120;

}  // namespace

CQuarnelDlg::CQuarnelDlg(QWidget* parent) : QDialog(parent) {
    memset(&m_request, 0, sizeof m_request);
    SetWindowKind();
    ReadSettings();
    CreateActions();
    CreateFileWatch();
    setAcceptDrops(true);
    setMouseTracking(true);  // the pointer's coordinates follow it without a button down
    m_traceSlices = qEnvironmentVariable("QUARNEL_TRACE_SLICES") == QLatin1String("1");
    // The drawing area and the first run wait for the first show: OnInitDialog.
}

CQuarnelDlg::~CQuarnelDlg() {
    m_timer.stop();
    m_settle.stop();
    m_save.Cancel();
    ReleaseDevice();
    WriteSettings();
}

void CQuarnelDlg::SetWindowKind() {
    setWindowTitle(tr("Quarnel"));
    // An application window with minimise and maximise, not a transient dialog.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                   Qt::WindowCloseButtonHint);
    m_hIcon = AppIcon();
}

void CQuarnelDlg::CreateFileWatch() {
    m_fileWatch = new FileWatch(this);
    connect(m_fileWatch, &FileWatch::changed, this, &CQuarnelDlg::Reload);
}

void CQuarnelDlg::CreateActions() {
    m_actions = CreateWindowActions(this);
    for (int i = 0; i < kAxisPairCount; ++i)
        connect(m_actions.pairs[i], &QAction::triggered, this, [this, i] { SetAxisPair(kAxisPairs[i]); });
    connect(m_actions.open, &QAction::triggered, this, &CQuarnelDlg::OnFileOpen);
    connect(m_actions.save, &QAction::triggered, this, &CQuarnelDlg::OnSavePicture);
    connect(m_actions.reload, &QAction::triggered, this, &CQuarnelDlg::Reload);
    connect(m_actions.fit, &QAction::triggered, this, &CQuarnelDlg::ResetView);
    connect(m_actions.close, &QAction::triggered, this, &QWidget::close);
    connect(m_actions.dialect, &QAction::triggered, this, [this](bool on) { SetDialect(on); });
    connect(m_actions.measure, &QAction::triggered, this, &CQuarnelDlg::StartMeasure);
    connect(m_actions.originMark, &QAction::toggled, this, [this](bool on) {
        m_settings.originMark = on;
        UpdateMarks();
    });
    connect(m_actions.scaleBar, &QAction::toggled, this, [this](bool on) {
        m_settings.scaleBar = on;
        UpdateMarks();
    });
    connect(m_actions.keys, &QAction::triggered, this, &CQuarnelDlg::ShowKeysHelp);
    connect(m_actions.about, &QAction::triggered, this, [this] {
        CAboutBox about(this);
        about.exec();
    });
}

void CQuarnelDlg::ReadSettings() {
    m_settings = ReadWindowSettings();
    m_inverted = m_settings.inverted;
    m_axisLetters = m_settings.axisLetters;
    m_modern = m_settings.modernDialect;
    // Actions are made after the settings are read: set their marks here once they exist.
}

void CQuarnelDlg::WriteSettings() const {
    QString error;
    WindowSettings settings = m_settings;
    if (m_drawArea) {
        const QRect g = isMaximized() || isFullScreen() ? normalGeometry() : geometry();
        settings.geometry = QByteArray::fromStdString(GeometryText({g.x(), g.y(), g.width(), g.height()}));
    }
    if (!WriteWindowSettings(settings, &error))
        fprintf(stderr, "quarnel: settings not saved to %s: %s\n", qPrintable(SettingsFilePath()), qPrintable(error));
}

void CQuarnelDlg::setVisible(bool visible) {
    // Qt has no creation message of its own for a dialog: its first show stands for it.
    if (visible && !m_drawArea) OnInitDialog();
    QDialog::setVisible(visible);
}

void CQuarnelDlg::OnInitDialog() {
    setWindowIcon(m_hIcon);
    // Loading the font database takes tens of milliseconds: done here, not in the first slice.
    QFontMetrics(StatusFont()).height();
    m_actions.originMark->setChecked(m_settings.originMark);
    m_actions.scaleBar->setChecked(m_settings.scaleBar);
    PlaceWindow();
    m_drawArea = new CDrawArea(this);
    m_drawArea->setGeometry(rect());
    // Only this session's view: the stored pair stays.
    if (const AxisPairItem* pair = FindAxisPair(m_cmdInfo.axes)) {
        m_axisLetters = pair->letters;
        m_inverted = pair->orientation == kOrientationInverted;
    }
    if (m_cmdInfo.dialectGiven) m_modern = m_cmdInfo.dialect == kDialectModern;
    m_actions.dialect->setChecked(m_modern);
    UpdateTitle();
    WatchShownFile();
    RestartRequest();
}

void CQuarnelDlg::PlaceWindow() {
    // The strips' widest everyday text side by side with its margins: no smaller than that.
    const QFontMetrics metrics(StatusFont());
    const AreaSize least =
        MinimumAreaSize(metrics.horizontalAdvance(QStringLiteral("Dimensions:10000x10000     Axes:XY")));
    setMinimumSize(least.width, least.height);
    resize(m_cmdInfo.width, m_cmdInfo.height);
    // --size gives the size; else the stored place, brought onto the screen it is on.
    const std::optional<PlaceRect> stored = ParseGeometry(m_settings.geometry.constData());
    if (m_cmdInfo.sizeGiven || !stored) return;
    QScreen* screen = QGuiApplication::screenAt(QPoint(stored->x, stored->y));
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    const PlaceRect placed =
        PlaceWithin(*stored, {area.x(), area.y(), area.width(), area.height()}, least.width, least.height);
    setGeometry(placed.x, placed.y, placed.width, placed.height);
}

void CQuarnelDlg::RestartRequest() {
    restartPending = 1;
    m_timer.start(1, this);  // restarts a running timer
}

void CQuarnelDlg::RestartWithNewPicture() {
    m_pictureDrawn = false;
    m_view.ForgetFitOrigin();
    KeepShownPicture();
    RestartRequest();
}

void CQuarnelDlg::KeepShownPicture() {
    if (!m_drawArea) return;
    // The next run's view is not the shown one: the picture stays as it is (scaled by a resize).
    if (!m_pictureComplete) {
        m_drawArea->ClearPreview();
    } else if (!m_drawArea->HasPreview()) {
        m_drawArea->TakePreview(m_shownBand);
    }
    m_previewMovable = false;
}

void CQuarnelDlg::SetAxisPair(const AxisPairItem& pair) {
    m_axisLetters = pair.letters;
    m_inverted = pair.orientation == kOrientationInverted;
    m_settings.axisLetters = m_axisLetters;
    m_settings.inverted = m_inverted;
    // A zoom and pan of one plane mean nothing in another: back to the fit.
    m_view.Reset();
    m_searchAt.reset();
    RestartWithNewPicture();
}

void CQuarnelDlg::SetDialect(bool modern) {
    m_modern = modern;
    m_settings.modernDialect = modern;
    if (m_actions.dialect) m_actions.dialect->setChecked(modern);
    // Another reading may give other extents and moves: back to the fit.
    m_view.Reset();
    m_searchAt.reset();
    RestartWithNewPicture();
}

void CQuarnelDlg::ReleaseDevice() {
    drawContext.dc = nullptr;
    m_dc.reset();
}

void CQuarnelDlg::OnTimer() {
    if (!m_drawArea) {  // an axis command before the first show; OnInitDialog restarts
        m_timer.stop();
        return;
    }
    if (!restartPending && m_finder.Running()) {
        QElapsedTimer clock;
        if (m_traceSlices) clock.start();
        const bool over = m_finder.Step();
        if (m_traceSlices)
            fprintf(stderr, "quarnel: search slice %.1f ms\n", static_cast<double>(clock.nsecsElapsed()) / 1e6);
        if (over) OnSearchOver();
        return;
    }
    if (m_save.Running()) {
        StepSave();
        return;
    }
    if (restartPending) {
        ForgetRunMarks();
        ReleaseDevice();  // the device of an abandoned run
        // The image follows the area's size here, so a burst of resizes costs one allocation.
        // A finished picture stays on screen while the new one is drawn behind it.
        if (m_pictureComplete && !m_drawArea->HasPreview()) {
            m_drawArea->TakePreview(m_shownBand);
            m_previewMovable = false;
        }
        QImage* image = m_pictureComplete ? m_drawArea->PrepareBack() : m_drawArea->PrepareImage();
        m_dc.emplace(image, m_drawArea->DeviceScale());
        drawContext.dc = &*m_dc;
        // A copy the run can keep: an open may change m_cmdInfo while this run still goes on.
        m_runFileName = m_cmdInfo.fileName;
        FillRequest(&m_request, m_runFileName.c_str());
        BeginRun(&m_request);
        ++m_runsBegun;
        restartPending = 0;
    }

    QElapsedTimer clock;
    if (m_traceSlices) clock.start();
    const int32_t over = StepRun(&m_request);
    if (m_traceSlices) fprintf(stderr, "quarnel: slice %.1f ms\n", static_cast<double>(clock.nsecsElapsed()) / 1e6);

    m_drawArea->update();  // the picture (or behind the preview, the progress) grows slice by slice
    m_pictureDrawn = viewState.pass == 1;
    if (m_pictureDrawn && !m_view.HasFitOrigin()) m_view.SetFitOrigin(FitOrigin(viewState, m_request));
    const bool back = m_drawArea->DrawingBack();
    if (!back && m_drawArea->HasPreview() && (m_pictureDrawn || over)) m_drawArea->ClearPreview();
    if (over) {
        m_timer.stop();
        ReleaseDevice();
        m_drawArea->SwapInBack();
        const Rect32& p = viewState.layout.picture;
        m_shownBand = QRect(QPoint(p.left, p.top), QPoint(p.right, p.bottom));
        m_pictureComplete = true;
        OnRunOver();
    }
}

void CQuarnelDlg::FillRequest(ViewRequest* request, const char* fileName) const {
    const QSize device = m_drawArea->DeviceSize();
    MakeViewRequest(request, fileName, static_cast<uint16_t>(device.width()), static_cast<uint16_t>(device.height()),
                    m_axisLetters.constData(),
                    m_inverted ? kOrientationInverted : kOrientationNormal);
    m_view.FillRequest(request);
    request->dialect = m_modern ? kDialectModern : kDialectClassic;
    request->layoutScale = static_cast<int32_t>(std::ceil(m_drawArea->DeviceScale() - 1e-6));
}

QPointF CQuarnelDlg::ToDevice(QPointF at) const {
    const QPointF inArea = m_drawArea ? m_drawArea->mapFrom(this, at) : at;
    return inArea * (m_drawArea ? m_drawArea->DeviceScale() : 1.0);
}

void CQuarnelDlg::OnSize(int cx, int cy) {
    if (!m_drawArea) return;  // not created yet: OnInitDialog sizes it
    // The first show repeats the size OnInitDialog gave: its run is already due.
    if (m_drawArea->geometry() == QRect(0, 0, cx, cy)) return;
    m_drawArea->setGeometry(0, 0, cx, cy);
    m_pictureDrawn = false;
    m_view.ForgetFitOrigin();
    KeepShownPicture();
    // A run for a size already left behind is of no use; its half-drawn strips are not shown.
    if (!m_save.Running()) {
        m_timer.stop();
        ReleaseDevice();
    }
    m_drawArea->ShowFront();
    UpdateMarks();  // the pointer's coordinates were of the old view
    restartPending = 1;
    m_settle.start(kResizeSettleMs, this);
}

void CQuarnelDlg::OnPaint() {
    // The drawing area covers the window and shows its kept picture: nothing to paint here, and
    // an expose is no reason for a new run.
}

void CQuarnelDlg::OnContextMenu(const QPoint& screenPos) {
    QMenu menu(this);
    FillContextMenu(&menu);
    menu.exec(screenPos);
}

void CQuarnelDlg::FillContextMenu(QMenu* menu) {
    int shown = -1;
    for (int i = 0; i < kAxisPairCount; ++i) {
        if (m_axisLetters == kAxisPairs[i].letters && m_inverted == (kAxisPairs[i].orientation == kOrientationInverted))
            shown = i;
    }
    FillWindowMenu(menu, m_actions, shown);
}

void CQuarnelDlg::paintEvent(QPaintEvent*) { OnPaint(); }

void CQuarnelDlg::timerEvent(QTimerEvent* event) {
    if (event->timerId() == m_timer.timerId()) {
        OnTimer();
    } else if (event->timerId() == m_settle.timerId()) {
        m_settle.stop();
        RestartRequest();
    } else {
        QDialog::timerEvent(event);
    }
}

void CQuarnelDlg::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    OnSize(event->size().width(), event->size().height());
}

void CQuarnelDlg::contextMenuEvent(QContextMenuEvent* event) {
    // The Menu key is handled in keyPressEvent everywhere; X11 also reports it as a keyboard
    // context-menu event, which would open the menu a second time.
    if (event->reason() != QContextMenuEvent::Keyboard) OnContextMenu(event->globalPos());
    event->accept();
}

void CQuarnelDlg::keyPressEvent(QKeyEvent* event) {
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    const int key = event->key();
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && mods == Qt::NoModifier) {
        accept();  // Enter ends the dialog as its OK would; QDialog needs a default button for it
        return;
    }
    if (key == Qt::Key_Escape && m_save.Running()) {
        CancelSave();
        return;
    }
    if (key == Qt::Key_Escape && m_measure.Active()) {
        m_measure.End();
        m_infoText.clear();
        unsetCursor();
        UpdateMarks();
        return;
    }
    if (key == Qt::Key_Question) {  // Shift+/ on most layouts: not a shortcut of its own
        ShowKeysHelp();
        return;
    }
    if ((key == Qt::Key_Menu && mods == Qt::NoModifier) || (key == Qt::Key_F10 && mods == Qt::ShiftModifier)) {
        // At the mouse pointer when it is over the window, else at the window's centre.
        QPoint point = QCursor::pos();
        if (!rect().contains(mapFromGlobal(point))) point = mapToGlobal(rect().center());
        OnContextMenu(point);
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
        const Rect32& p = viewState.layout.picture;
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
    QDialog::keyPressEvent(event);  // Esc: reject
}

// ---- Open, drop, reload and save

QString CQuarnelDlg::ShownPath() const { return QFile::decodeName(m_cmdInfo.fileName.c_str()); }

void CQuarnelDlg::UpdateTitle() {
    const QString name = QFileInfo(ShownPath()).fileName();
    setWindowTitle(name.isEmpty() ? tr("Quarnel") : QStringLiteral("%1 \u2014 %2").arg(name, tr("Quarnel")));
}

QString CQuarnelDlg::DefaultPicturePath() const {
    return PicturePathFor(StartFolder(m_settings.lastFolder, ShownPath()), ShownPath());
}

void CQuarnelDlg::OnFileOpen() { OpenFile(AskProgramPath(this, StartFolder(m_settings.lastFolder, ShownPath()))); }

void CQuarnelDlg::OpenFile(const QString& path) {
    if (path.isEmpty()) return;
    m_cmdInfo.fileName = QFile::encodeName(path).toStdString();
    m_settings.lastFolder = QFileInfo(path).absolutePath();
    m_view.Reset();
    m_searchAt.reset();
    UpdateTitle();
    // Another program: its first run is seen as it grows, over no picture of the last one.
    m_pictureComplete = false;
    if (!m_drawArea) return;  // before the first show: OnInitDialog watches and restarts
    WatchShownFile();
    RestartWithNewPicture();
}

void CQuarnelDlg::Reload() {
    if (!m_drawArea) return;
    WatchShownFile();  // a rename or a deletion has dropped the file's watch
    RestartWithNewPicture();
}

void CQuarnelDlg::dragEnterEvent(QDragEnterEvent* event) {
    if (!DroppedFile(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void CQuarnelDlg::dropEvent(QDropEvent* event) {
    const QString path = DroppedFile(event->mimeData());
    if (path.isEmpty()) return;
    event->acceptProposedAction();
    OpenFile(path);
}

void CQuarnelDlg::WatchShownFile() {
    m_fileWatch->Watch(m_cmdInfo.fileName.empty() ? QString() : ShownPath());
}

void CQuarnelDlg::OnSavePicture() {
    const QString path = AskPicturePath(this, DefaultPicturePath());
    if (!path.isEmpty()) SavePicture(path);
}

bool CQuarnelDlg::SavePicture(const QString& path) {
    if (!m_drawArea) return false;
    m_settings.lastFolder = QFileInfo(path).absolutePath();
    ViewRequest request;
    FillRequest(&request, m_cmdInfo.fileName.c_str());
    const bool running = TimerActive() && !m_save.Running();
    // A finished picture's PNG is the image as it stands, without reading the program again.
    const bool finished = !running && !m_save.Running() && !viewState.failed && !m_drawArea->DrawingBack();
    const QImage& shown = m_drawArea->Image();
    if (finished && PictureFormatFor(path) == PictureFormat::Png &&
        shown.size() == QSize(request.areaRight, request.areaBottom)) {
        QString error;
        const bool written = WritePng(shown, path, &error);
        if (!written) QMessageBox::warning(this, tr("Save picture"), tr("The picture was not saved.\n%1").arg(error));
        return written;
    }
    // Otherwise a run of its own, in the run's records: the window's run, if any, begins again after it.
    if (m_save.Running()) CancelSave();
    m_finder.Cancel();
    if (running) restartPending = 1;
    m_settle.stop();
    ReleaseDevice();
    m_save.Begin(request, path);
    m_infoText = tr("saving the picture: 0 %   (Esc cancels)");
    UpdateMarks();
    m_timer.start(1, this);
    return true;
}

void CQuarnelDlg::StepSave() {
    QElapsedTimer clock;
    if (m_traceSlices) clock.start();
    const bool over = m_save.Step();
    if (m_traceSlices)
        fprintf(stderr, "quarnel: save slice %.1f ms\n", static_cast<double>(clock.nsecsElapsed()) / 1e6);
    if (!over) {
        m_infoText = tr("saving the picture: %1 %   (Esc cancels)").arg(m_save.Percent());
        UpdateMarks();
        return;
    }
    QString error;
    const bool written = m_save.Finish(&error);
    m_infoText.clear();
    UpdateMarks();
    if (!restartPending) {
        m_timer.stop();
        if (m_searchAt) {  // a click that waited for the save
            const QPointF at = *m_searchAt;
            m_searchAt.reset();
            if (!viewState.failed) BeginSearch(at);
        }
    }
    if (!written) QMessageBox::warning(this, tr("Save picture"), tr("The picture was not saved.\n%1").arg(error));
}

void CQuarnelDlg::CancelSave() {
    m_save.Cancel();
    m_infoText.clear();
    UpdateMarks();
    if (!restartPending) m_timer.stop();
}

// ---- Zoom and pan

ViewPoint CQuarnelDlg::PictureMiddle() const {
    // As the fit takes it: the picture band of the last run, halved in integers.
    const Rect32& p = viewState.layout.picture;
    return {static_cast<double>(p.left + (p.right - p.left) / 2), static_cast<double>(p.top + (p.bottom - p.top) / 2)};
}

void CQuarnelDlg::ShowViewChange() {
    m_searchAt.reset();  // the click was on the picture as it was
    if (!m_drawArea) return;
    // Until the new run is over (or, over a first run, until it draws), the last drawn picture
    // moved as the new view moves it.
    if (!m_drawArea->HasPreview() && m_pictureDrawn) {
        const Rect32& p = viewState.layout.picture;
        m_drawArea->TakePreview(QRect(QPoint(p.left, p.top), QPoint(p.right, p.bottom)));
        m_view.KeepPreviewView(m_request.zoom > 0.0 ? m_request.zoom : 1.0, {m_request.panX, m_request.panY});
        m_previewMovable = true;
    }
    const std::optional<PreviewMove> move = m_view.PreviewFor(PictureMiddle());
    if (m_drawArea->HasPreview() && m_previewMovable && move) m_drawArea->SetPreviewMove(*move);
    RestartRequest();
}

void CQuarnelDlg::ZoomAbout(QPointF point, double factor) {
    if (m_view.ZoomAbout({point.x(), point.y()}, factor, PictureMiddle())) ShowViewChange();
}

void CQuarnelDlg::ResetView() {
    if (m_view.Reset()) ShowViewChange();
}

void CQuarnelDlg::PanBy(double dx, double dy) {
    const ViewPoint middle = PictureMiddle();
    m_view.StartDrag(middle, middle);
    if (m_view.DragTo({middle.x + dx, middle.y + dy}, middle)) ShowViewChange();
}

void CQuarnelDlg::wheelEvent(QWheelEvent* event) {
    // 120 to a notch; touchpads send fractions of one.
    const double notches = event->angleDelta().y() / 120.0;
    event->accept();
    if (notches == 0.0 || !m_drawArea) return;
    const QPointF at = ToDevice(event->position());
    ZoomAbout(at, std::pow(UserView::kZoomStep, notches));
    // A drag goes on from the new view.
    if (m_dragButton != Qt::NoButton)
        m_view.StartDrag({at.x(), at.y()}, PictureMiddle());
}

void CQuarnelDlg::mousePressEvent(QMouseEvent* event) {
    const Qt::MouseButton button = event->button();
    if ((button != Qt::LeftButton && button != Qt::MiddleButton) || m_dragButton != Qt::NoButton) {
        QDialog::mousePressEvent(event);
        return;
    }
    const QPointF at = ToDevice(event->position());
    if (button == Qt::LeftButton && m_measure.State() == MeasureTool::Phase::Shown) {
        m_measure.End();  // a click ends the measure, and is no more than that
        m_infoText.clear();
        UpdateMarks();
        m_dragButton = button;
        m_dragMoved = true;  // its release is neither a click nor the end of a pan
        return;
    }
    m_dragButton = button;
    m_pressAt = event->position();
    m_dragMoved = false;
    if (button == Qt::LeftButton &&
        ((event->modifiers() & Qt::ShiftModifier) || m_measure.State() == MeasureTool::Phase::Armed)) {
        m_measure.Start({at.x(), at.y()});
        m_infoText = MeasureLabel();
        UpdateMarks();
        return;
    }
    m_view.StartDrag({at.x(), at.y()}, PictureMiddle());
}

void CQuarnelDlg::mouseMoveEvent(QMouseEvent* event) {
    const QPointF at = ToDevice(event->position());
    m_pointer = at;
    if (m_dragButton == Qt::NoButton) {
        UpdateMarks();
        QDialog::mouseMoveEvent(event);
        return;
    }
    if (m_measure.State() == MeasureTool::Phase::Drawing) {
        m_measure.MoveTo({at.x(), at.y()});
        m_infoText = MeasureLabel();
        UpdateMarks();
        return;
    }
    if (!m_dragMoved) {
        // A hand's tremor during a click is not a pan.
        if ((event->position() - m_pressAt).manhattanLength() < QApplication::startDragDistance()) return;
        m_dragMoved = true;
        setCursor(Qt::ClosedHandCursor);
    }
    if (m_view.DragTo({at.x(), at.y()}, PictureMiddle())) ShowViewChange();
}

void CQuarnelDlg::mouseReleaseEvent(QMouseEvent* event) {
    if (m_dragButton == Qt::NoButton || event->button() != m_dragButton) {
        QDialog::mouseReleaseEvent(event);
        return;
    }
    m_dragButton = Qt::NoButton;
    if (m_measure.State() == MeasureTool::Phase::Drawing) {
        m_measure.Release();
        return;
    }
    if (!m_dragMoved && event->button() == Qt::LeftButton) FindLineAt(ToDevice(event->position()));
    if (m_dragMoved && !m_measure.Active()) unsetCursor();
}

void CQuarnelDlg::leaveEvent(QEvent* event) {
    m_pointer.reset();
    UpdateMarks();
    QDialog::leaveEvent(event);
}

void CQuarnelDlg::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        ResetView();
    else
        QDialog::mouseDoubleClickEvent(event);
}

// ---- What the picture area tells: reasons, coordinates, the measure, the line under a click

void CQuarnelDlg::ShowKeysHelp() {
    CKeysHelp help(this);
    help.exec();
}

void CQuarnelDlg::StartMeasure() {
    m_measure.Arm();
    m_infoText = tr("Measure: drag from one point to the other");
    setCursor(Qt::CrossCursor);
    UpdateMarks();
}

bool CQuarnelDlg::ViewKnown() const {
    return m_drawArea && m_pictureDrawn && !viewState.failed && !m_drawArea->HasPreview() &&
           !m_cmdInfo.fileName.empty();
}

QString CQuarnelDlg::ModelText(QPointF at) const {
    double x = 0;
    double y = 0;
    DeviceToModel(at.x(), at.y(), &x, &y);
    const int decimals = DecimalsForScale(viewTransform.scale / m_drawArea->DeviceScale());
    return QString::fromStdString(CoordinateText(m_axisLetters.constData(), x, y, decimals)) + UnitSuffix();
}

QString CQuarnelDlg::MeasureLabel() const {
    if (!ViewKnown()) return QString();
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    DeviceToModel(m_measure.From().x, m_measure.From().y, &x1, &y1);
    DeviceToModel(m_measure.To().x, m_measure.To().y, &x2, &y2);
    const int decimals = DecimalsForScale(viewTransform.scale / m_drawArea->DeviceScale());
    return QString::fromStdString(
        MeasureText(m_axisLetters.constData(), MeasureBetween(x1, y1, x2, y2), decimals, UnitSuffix().toLatin1().constData()));
}

void CQuarnelDlg::UpdateMarks() {
    if (!m_drawArea) return;
    // The run's records are in device pixels, the marks in the area's own.
    const double scale = m_drawArea->DeviceScale();
    const auto widget = [scale](double x, double y) { return QPointF(x / scale, y / scale); };
    PictureMarks marks;
    const Rect32& p = viewState.layout.picture;
    marks.band = QRectF(widget(p.left, p.top), widget(p.right, p.bottom)).toRect();
    if (m_cmdInfo.fileName.empty())
        marks.message = tr(kStartHint);
    else
        marks.message = m_failureText;
    marks.info = m_infoText;
    const bool known = ViewKnown();
    const bool overPicture = m_pointer && m_pointer->x() >= p.left && m_pointer->x() < p.right &&
                             m_pointer->y() >= p.top && m_pointer->y() < p.bottom;
    if (known && overPicture) marks.coordinates = ModelText(*m_pointer);
    if (known && m_finder.LineNumber() > 0 && !m_finder.Running()) {
        const NearestMoveDevice& found = m_finder.Device();
        for (int32_t i = 0; i < found.SegmentCount(); ++i) {
            const DeviceSegment& d = found.Segments()[i];
            marks.highlight.append(QLineF(widget(d.x1, d.y1), widget(d.x2, d.y2)));
        }
    }
    if (m_measure.HasLine())
        marks.measure =
            QLineF(widget(m_measure.From().x, m_measure.From().y), widget(m_measure.To().x, m_measure.To().y));
    if (known && m_settings.originMark) {
        Point3 zero = {0, 0, 0};
        ProjectPoint(&zero);
        marks.origin = widget(viewTransform.originX + zero.x, viewTransform.originY - zero.y);
    }
    if (known && m_settings.scaleBar) {
        const double units = ScaleBarUnits(viewTransform.scale / scale, marks.band.width() / 4.0);
        if (units > 0) {
            marks.scaleBarPixels = units * viewTransform.scale / scale;
            marks.scaleBarText = QString::fromStdString(ModelNumber(units)) + UnitSuffix();
        }
    }
    m_drawArea->SetMarks(marks);
}

void CQuarnelDlg::ForgetRunMarks() {
    m_finder.Cancel();
    m_failureText.clear();
    if (m_measure.State() != MeasureTool::Phase::Off && m_measure.State() != MeasureTool::Phase::Armed) {
        m_measure.End();  // its ends were points of the old view
        unsetCursor();
    }
    if (m_measure.State() != MeasureTool::Phase::Armed) m_infoText.clear();
    UpdateMarks();
}

void CQuarnelDlg::OnRunOver() {
    if (viewState.failed && !m_cmdInfo.fileName.empty())
        m_failureText = QString::fromLocal8Bit(FailureText(m_runFileName.c_str(), viewState.errorCode));
    if (!viewState.failed) NoteReading();
    UpdateMarks();
    if (m_searchAt) {
        const QPointF at = *m_searchAt;
        m_searchAt.reset();
        if (!viewState.failed) BeginSearch(at);
    }
}

void CQuarnelDlg::NoteReading() {
    const std::string note = ReadingNoteText(m_request.dialect, viewState.unevaluatedLines,
                                             viewState.otherDialectHint, "Ctrl+D");
    const QString key = QString::fromStdString(m_runFileName) + QLatin1Char('|') + QString::number(m_request.dialect);
    if (note.empty() || !m_infoText.isEmpty() || m_notedReadings.contains(key)) return;
    m_notedReadings.insert(key);
    m_infoText = QString::fromStdString(note);
}

QString CQuarnelDlg::UnitSuffix() const {
    if (m_request.dialect != kDialectModern) return QString();
    return viewState.extentUnits == kUnitsInch ? QStringLiteral(" in") : QStringLiteral(" mm");
}

void CQuarnelDlg::FindLineAt(QPointF at) {
    if (!m_drawArea || m_cmdInfo.fileName.empty()) return;
    const Rect32& p = viewState.layout.picture;
    if (at.x() < p.left || at.x() >= p.right || at.y() < p.top || at.y() >= p.bottom) return;
    if (m_timer.isActive() && !m_finder.Running()) {
        m_searchAt = at;  // the picture's run first: the search needs its view
        return;
    }
    if (!viewState.failed) BeginSearch(at);
}

void CQuarnelDlg::BeginSearch(QPointF at) {
    m_finder.Begin(m_request, at.x(), at.y(), MoveFinder::kReach * m_drawArea->DeviceScale());
    m_infoText = tr("looking for the line drawn here...");
    UpdateMarks();
    m_timer.start(1, this);
}

void CQuarnelDlg::OnSearchOver() {
    m_timer.stop();
    if (m_finder.LineNumber() > 0) {
        const std::string text = ProgramLineText(m_finder.LineNumber(), m_finder.LineText().c_str());
        m_infoText = DecodeText(text.data(), static_cast<int>(text.size()));
    } else {
        m_infoText = tr("no move drawn within %1 pixels").arg(MoveFinder::kReach);
    }
    UpdateMarks();
}
