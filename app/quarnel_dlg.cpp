// The main window. One 1 ms timer drives the run: a restart event only sets restartPending, and the
// next tick begins one new run, so a burst of events costs one run.
#include "app/quarnel_dlg.h"

#include <QAction>
#include <QActionGroup>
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
#include <QWheelEvent>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "app/about_box.h"
#include "app/axis_pairs.h"
#include "app/draw_area.h"
#include "app/file_choice.h"
#include "app/file_watch.h"
#include "app/picture_save.h"
#include "app/quarnel_app.h"
#include "app/settings.h"
#include "app/text_font.h"
#include "render/drawing_surface.h"
#include "run/run_control.h"

int restartPending = 1;

namespace {

// The command of each row of kAxisPairs, in its order.
constexpr int kPairCommands[kAxisPairCount] = {ID_COORDINATES_XY, ID_COORDINATES_YX, ID_COORDINATES_XZ,
                                               ID_COORDINATES_ZX};

}  // namespace

CQuarnelDlg::CQuarnelDlg(QWidget* parent) : QDialog(parent) {
    memset(&m_request, 0, sizeof m_request);
    SetWindowKind();
    ReadSettings();
    CreateActions();
    CreateFileWatch();
    setAcceptDrops(true);
    m_traceSlices = qEnvironmentVariable("QUARNEL_TRACE_SLICES") == QLatin1String("1");
    // The drawing area and the first run wait for the first show: OnInitDialog.
}

CQuarnelDlg::~CQuarnelDlg() {
    m_timer.stop();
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
    // Radio marks; the checks are set from the shown pair each time the menu is filled.
    auto* group = new QActionGroup(this);
    group->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    for (int i = 0; i < kAxisPairCount; ++i) {
        const int id = kPairCommands[i];
        QAction* action = new QAction(tr(kAxisPairs[i].menuText), this);
        action->setCheckable(true);
        action->setShortcut(QKeySequence(QString::fromLatin1(kAxisPairs[i].shortcut), QKeySequence::PortableText));
        group->addAction(action);
        connect(action, &QAction::triggered, this, [this, id] { OnSysCommand(id); });
        addAction(action);  // the shortcut works without the menu open
        m_pairActions[i] = action;
    }
    m_openAction = new QAction(tr("Open..."), this);
    m_openAction->setShortcut(QKeySequence::Open);
    connect(m_openAction, &QAction::triggered, this, &CQuarnelDlg::OnFileOpen);
    addAction(m_openAction);
    m_saveAction = new QAction(tr("Save picture..."), this);
    m_saveAction->setShortcut(QKeySequence::Save);
    connect(m_saveAction, &QAction::triggered, this, &CQuarnelDlg::OnSavePicture);
    addAction(m_saveAction);
    m_reloadAction = new QAction(tr("Reload"), this);
    m_reloadAction->setShortcuts({QKeySequence(Qt::Key_F5), QKeySequence(Qt::CTRL | Qt::Key_R)});
    connect(m_reloadAction, &QAction::triggered, this, &CQuarnelDlg::Reload);
    addAction(m_reloadAction);

    m_aboutAction = new QAction(tr("About..."), this);
    m_aboutAction->setShortcut(QKeySequence::HelpContents);
    connect(m_aboutAction, &QAction::triggered, this, [this] { OnSysCommand(IDM_ABOUTBOX); });
    addAction(m_aboutAction);
}

void CQuarnelDlg::ReadSettings() {
    m_settings = ReadWindowSettings();
    m_inverted = m_settings.inverted;
    m_axisLetters = m_settings.axisLetters;
}

void CQuarnelDlg::WriteSettings() const {
    QString error;
    if (!WriteWindowSettings(m_settings, &error))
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
    resize(m_cmdInfo.width, m_cmdInfo.height);
    m_drawArea = new CDrawArea(this);
    m_drawArea->setGeometry(rect());
    // Only this session's view: the stored pair stays.
    if (const AxisPairItem* pair = FindAxisPair(m_cmdInfo.axes)) {
        m_axisLetters = pair->letters;
        m_inverted = pair->orientation == kOrientationInverted;
    }
    UpdateTitle();
    WatchShownFile();
    RestartRequest();
}

void CQuarnelDlg::RestartRequest() {
    restartPending = 1;
    m_timer.start(1, this);  // restarts a running timer
}

void CQuarnelDlg::RestartWithNewPicture() {
    // The band no longer shows what the next run will draw over: no preview from it.
    m_pictureDrawn = false;
    m_view.ForgetFitOrigin();
    if (m_drawArea) m_drawArea->ClearPreview();
    RestartRequest();
}

void CQuarnelDlg::SetAxisPair(const AxisPairItem& pair) {
    m_axisLetters = pair.letters;
    m_inverted = pair.orientation == kOrientationInverted;
    m_settings.axisLetters = m_axisLetters;
    m_settings.inverted = m_inverted;
    // A zoom and pan of one plane mean nothing in another: back to the fit.
    m_view.Reset();
    RestartWithNewPicture();
}

void CQuarnelDlg::OnCoordinatesXY() { SetAxisPair(kAxisPairs[0]); }
void CQuarnelDlg::OnCoordinatesYX() { SetAxisPair(kAxisPairs[1]); }
void CQuarnelDlg::OnCoordinatesXZ() { SetAxisPair(kAxisPairs[2]); }
void CQuarnelDlg::OnCoordinatesZX() { SetAxisPair(kAxisPairs[3]); }

void CQuarnelDlg::OnSysCommand(int nID) {
    switch (nID) {
    case ID_COORDINATES_XY: OnCoordinatesXY(); break;
    case ID_COORDINATES_YX: OnCoordinatesYX(); break;
    case ID_COORDINATES_XZ: OnCoordinatesXZ(); break;
    case ID_COORDINATES_ZX: OnCoordinatesZX(); break;
    case IDM_ABOUTBOX: {
        CAboutBox about(this);
        about.exec();
        break;
    }
    default: break;  // the window manager keeps its own menu
    }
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
    if (restartPending) {
        ReleaseDevice();  // the device of an abandoned run
        // The image follows the area's size here, so a burst of resizes costs one allocation.
        m_dc.emplace(m_drawArea->PrepareImage());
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

    m_drawArea->update();  // the picture grows on screen slice by slice
    m_pictureDrawn = viewState.pass == 1;
    if (m_pictureDrawn && !m_view.HasFitOrigin()) m_view.SetFitOrigin(FitOrigin(viewState, m_request));
    if (m_drawArea->HasPreview() && (m_pictureDrawn || over)) m_drawArea->ClearPreview();
    if (over) {
        m_timer.stop();
        ReleaseDevice();
    }
}

void CQuarnelDlg::FillRequest(ViewRequest* request, const char* fileName) const {
    MakeViewRequest(request, fileName, static_cast<uint16_t>(m_drawArea->width()),
                    static_cast<uint16_t>(m_drawArea->height()), m_axisLetters.constData(),
                    m_inverted ? kOrientationInverted : kOrientationNormal);
    m_view.FillRequest(request);
}

void CQuarnelDlg::OnSize(int cx, int cy) {
    if (!m_drawArea) return;  // not created yet: OnInitDialog sizes it
    m_drawArea->setGeometry(0, 0, cx, cy);
    RestartWithNewPicture();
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
    menu->addAction(m_openAction);
    menu->addAction(m_saveAction);
    menu->addSeparator();
    for (int i = 0; i < kAxisPairCount; ++i) {
        const bool shown = m_axisLetters == kAxisPairs[i].letters &&
                           m_inverted == (kAxisPairs[i].orientation == kOrientationInverted);
        m_pairActions[i]->setChecked(shown);
        menu->addAction(m_pairActions[i]);
    }
    menu->addSeparator();
    menu->addAction(m_aboutAction);
}

void CQuarnelDlg::paintEvent(QPaintEvent*) { OnPaint(); }

void CQuarnelDlg::timerEvent(QTimerEvent* event) {
    if (event->timerId() == m_timer.timerId())
        OnTimer();
    else
        QDialog::timerEvent(event);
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
    UpdateTitle();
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
    const std::string fileName = m_cmdInfo.fileName;
    ViewRequest request;
    FillRequest(&request, fileName.c_str());
    const bool running = m_timer.isActive();
    // A finished picture is saved as it stands; else the export runs in the run's own records.
    const bool finished = !running && !viewState.failed;
    QString error;
    const bool written = SavePictureFile(request, finished ? &m_drawArea->Image() : nullptr, path, &error);
    if (running) RestartRequest();  // the window's run was overwritten: it begins again
    if (!written) QMessageBox::warning(this, tr("Save picture"), tr("The picture was not saved.\n%1").arg(error));
    return written;
}

// ---- Zoom and pan

ViewPoint CQuarnelDlg::PictureMiddle() const {
    // As the fit takes it: the picture band of the last run, halved in integers.
    const Rect32& p = viewState.layout.picture;
    return {static_cast<double>(p.left + (p.right - p.left) / 2), static_cast<double>(p.top + (p.bottom - p.top) / 2)};
}

void CQuarnelDlg::ShowViewChange() {
    if (!m_drawArea) return;
    // Until the new run draws, the last drawn picture moved as the new view moves it.
    if (!m_drawArea->HasPreview() && m_pictureDrawn) {
        const Rect32& p = viewState.layout.picture;
        m_drawArea->TakePreview(QRect(QPoint(p.left, p.top), QPoint(p.right, p.bottom)));
        m_view.KeepPreviewView(m_request.zoom > 0.0 ? m_request.zoom : 1.0, {m_request.panX, m_request.panY});
    }
    const std::optional<PreviewMove> move = m_view.PreviewFor(PictureMiddle());
    if (m_drawArea->HasPreview() && move) m_drawArea->SetPreviewMove(*move);
    RestartRequest();
}

void CQuarnelDlg::ZoomAbout(QPointF point, double factor) {
    if (m_view.ZoomAbout({point.x(), point.y()}, factor, PictureMiddle())) ShowViewChange();
}

void CQuarnelDlg::ResetView() {
    if (m_view.Reset()) ShowViewChange();
}

void CQuarnelDlg::wheelEvent(QWheelEvent* event) {
    // 120 to a notch; touchpads send fractions of one.
    const double notches = event->angleDelta().y() / 120.0;
    event->accept();
    if (notches == 0.0 || !m_drawArea) return;
    ZoomAbout(m_drawArea->mapFrom(this, event->position()), std::pow(UserView::kZoomStep, notches));
    // A drag goes on from the new view.
    if (m_dragButton != Qt::NoButton)
        m_view.StartDrag({event->position().x(), event->position().y()}, PictureMiddle());
}

void CQuarnelDlg::mousePressEvent(QMouseEvent* event) {
    const Qt::MouseButton button = event->button();
    if ((button != Qt::LeftButton && button != Qt::MiddleButton) || m_dragButton != Qt::NoButton) {
        QDialog::mousePressEvent(event);
        return;
    }
    m_dragButton = button;
    m_view.StartDrag({event->position().x(), event->position().y()}, PictureMiddle());
    setCursor(Qt::ClosedHandCursor);
}

void CQuarnelDlg::mouseMoveEvent(QMouseEvent* event) {
    if (m_dragButton == Qt::NoButton) {
        QDialog::mouseMoveEvent(event);
        return;
    }
    if (m_view.DragTo({event->position().x(), event->position().y()}, PictureMiddle())) ShowViewChange();
}

void CQuarnelDlg::mouseReleaseEvent(QMouseEvent* event) {
    if (m_dragButton == Qt::NoButton || event->button() != m_dragButton) {
        QDialog::mouseReleaseEvent(event);
        return;
    }
    m_dragButton = Qt::NoButton;
    unsetCursor();
}

void CQuarnelDlg::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        ResetView();
    else
        QDialog::mouseDoubleClickEvent(event);
}
