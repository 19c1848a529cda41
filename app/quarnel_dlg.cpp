// The main window. One 1 ms timer drives the run: a restart event only sets restartPending, and the
// next tick begins one new run, so a burst of events costs one run.
#include "app/quarnel_dlg.h"

#include <QAction>
#include <QActionGroup>
#include <QContextMenuEvent>
#include <QCursor>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QUrl>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "app/about_box.h"
#include "app/draw_area.h"
#include "app/headless_export.h"
#include "app/quarnel_app.h"
#include "app/settings.h"
#include "app/text_font.h"
#include "render/drawing_surface.h"
#include "run/fit.h"
#include "run/run_control.h"

int restartPending = 1;

namespace {

constexpr const char* kSection = "Quarnel";

constexpr double kZoomStep = 1.25;  // per wheel notch or key press
constexpr double kMinZoom = 1.0 / 64;
constexpr double kMaxZoom = 1e5;
constexpr double kPanLimit = 1e9;  // area pixels; the run's origin is a 32-bit integer
constexpr int kSettleMilliseconds = 300;
constexpr double kMaxPreviewScale = 8.0;

struct AxisPairItem {
    int id;
    const char* text;
    const char* letters;
    bool inverted;
};

const AxisPairItem kAxisPairs[4] = {
    {ID_COORDINATES_XY, QT_TRANSLATE_NOOP("CQuarnelDlg", "XY coordinates"), "XY", false},
    {ID_COORDINATES_YX, QT_TRANSLATE_NOOP("CQuarnelDlg", "YX coordinates"), "XY", true},
    {ID_COORDINATES_XZ, QT_TRANSLATE_NOOP("CQuarnelDlg", "XZ coordinates"), "XZ", false},
    {ID_COORDINATES_ZX, QT_TRANSLATE_NOOP("CQuarnelDlg", "ZX coordinates"), "XZ", true},
};

}  // namespace

CQuarnelDlg::CQuarnelDlg(QWidget* parent) : QDialog(parent) {
    memset(&m_request, 0, sizeof m_request);
    setWindowTitle(tr("Quarnel"));
    // An application window with minimise and maximise, not a transient dialog.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                   Qt::WindowCloseButtonHint);
    m_hIcon = AppIcon();
    ReadSettings();
    CreateActions();
    m_traceSlices = qEnvironmentVariable("QUARNEL_TRACE_SLICES") == QLatin1String("1");
    setAcceptDrops(true);

    m_watcher = new QFileSystemWatcher(this);
    connect(m_watcher, &QFileSystemWatcher::fileChanged, this, [this] {
        m_shownFileEvent = true;
        m_settleTimer.start();
    });
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, this, [this] { m_settleTimer.start(); });
    m_settleTimer.setSingleShot(true);
    m_settleTimer.setInterval(kSettleMilliseconds);
    connect(&m_settleTimer, &QTimer::timeout, this, &CQuarnelDlg::OnFileSettled);
}

CQuarnelDlg::~CQuarnelDlg() {
    m_timer.stop();
    ReleaseDevice();
    WriteSettings();
}

void CQuarnelDlg::CreateActions() {
    // Radio marks; the checks are set from the shown pair each time the menu is filled.
    auto* group = new QActionGroup(this);
    group->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    for (int i = 0; i < 4; ++i) {
        const int id = kAxisPairs[i].id;
        QAction* action = new QAction(tr(kAxisPairs[i].text), this);
        action->setCheckable(true);
        action->setShortcut(QKeySequence(QKeyCombination(Qt::CTRL, Qt::Key(Qt::Key_1 + i))));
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
    const QByteArray text = ReadSettingsText(SettingsFilePath());
    const QByteArray inverted = ProfileValue(text, kSection, "Inverted", "NO");
    QByteArray letters = ProfileValue(text, kSection, "Coordinates", "XY");
    m_inverted = inverted != "NO";  // exactly "NO"; "no" and an empty value mean inverted
    // A run reads two axis letters; a shorter stored text would leave it without one.
    if (qstrlen(letters.constData()) < 2) letters = "XY";
    m_axisLetters = letters;
    m_storedInverted = m_inverted;
    m_storedAxisLetters = m_axisLetters;
    m_lastFolder = QFile::decodeName(ProfileValue(text, kSection, "LastFolder", "", kPathValueLimit));
}

void CQuarnelDlg::WriteSettings() const {
    const QString path = SettingsFilePath();
    QByteArray text = ReadSettingsText(path);
    text = WithProfileValue(text, kSection, "Inverted", m_storedInverted ? "YES" : "NO");
    text = WithProfileValue(text, kSection, "Coordinates", m_storedAxisLetters);
    // Only once a folder has been used; a name with a line break cannot stand in an INI line.
    const QByteArray folder = QFile::encodeName(m_lastFolder);
    if (!folder.isEmpty() && !folder.contains('\n') && !folder.contains('\r'))
        text = WithProfileValue(text, kSection, "LastFolder", folder);
    QString error;
    if (!WriteSettingsText(path, text, &error))
        fprintf(stderr, "quarnel: settings not saved to %s: %s\n", qPrintable(path), qPrintable(error));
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
    const char* letters = nullptr;
    char orientation = 0;
    if (!m_cmdInfo.axes.empty() && AxisPair(m_cmdInfo.axes, &letters, &orientation)) {
        m_axisLetters = letters;
        m_inverted = orientation == 'F';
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
    m_fitOrigin.reset();
    m_dragStartOrigin.reset();
    if (m_drawArea) m_drawArea->ClearPreview();
    RestartRequest();
}

void CQuarnelDlg::SetAxisPair(const char* letters, bool inverted) {
    m_axisLetters = letters;
    m_inverted = inverted;
    m_storedAxisLetters = m_axisLetters;
    m_storedInverted = m_inverted;
    // A zoom and pan of one plane mean nothing in another: back to the fit.
    m_zoom = 1.0;
    m_panX = 0.0;
    m_panY = 0.0;
}

void CQuarnelDlg::OnCoordinatesXY() {
    SetAxisPair("XY", false);
    RestartWithNewPicture();
}

void CQuarnelDlg::OnCoordinatesYX() {
    SetAxisPair("XY", true);
    RestartWithNewPicture();
}

void CQuarnelDlg::OnCoordinatesXZ() {
    SetAxisPair("XZ", false);
    RestartWithNewPicture();
}

void CQuarnelDlg::OnCoordinatesZX() {
    SetAxisPair("XZ", true);
    RestartWithNewPicture();
}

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
    if (m_pictureDrawn && !m_fitOrigin) {
        ViewRequest request = m_request;
        request.zoom = 1.0;
        request.panX = 0.0;
        request.panY = 0.0;
        Fit fit;
        ComputeFit(&viewState, &request, &fit);
        m_fitOrigin = QPointF(fit.originX, fit.originY);
    }
    if (m_drawArea->HasPreview() && (m_pictureDrawn || over)) m_drawArea->ClearPreview();
    if (over) {
        m_timer.stop();
        ReleaseDevice();
    }
}

void CQuarnelDlg::FillRequest(ViewRequest* request, const char* fileName) const {
    memset(request, 0, sizeof *request);
    request->size = kViewRequestSize;
    request->fileName = fileName;
    request->areaLeft = 0;
    request->areaTop = 0;
    request->areaRight = static_cast<uint16_t>(m_drawArea->width());
    request->areaBottom = static_cast<uint16_t>(m_drawArea->height());
    request->orientation = m_inverted ? 'F' : 0;
    request->axisLetters = m_axisLetters.constData();
    request->centreLetters = "IJK";
    request->options = 0;
    request->zoom = m_zoom;
    request->panX = m_panX;
    request->panY = m_panY;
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
    for (int i = 0; i < 4; ++i) {
        const bool shown = m_axisLetters == kAxisPairs[i].letters && m_inverted == kAxisPairs[i].inverted;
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
        ZoomAbout(PictureMiddle(), key == Qt::Key_Minus ? 1.0 / kZoomStep : kZoomStep);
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

QString CQuarnelDlg::StartFolder() const {
    if (!m_lastFolder.isEmpty() && QFileInfo(m_lastFolder).isDir()) return m_lastFolder;
    if (!m_cmdInfo.fileName.empty()) return QFileInfo(ShownPath()).absolutePath();
    return QDir::currentPath();
}

QString CQuarnelDlg::DefaultPicturePath() const {
    QString base = QFileInfo(ShownPath()).completeBaseName();
    if (base.isEmpty()) base = QStringLiteral("quarnel");
    return QDir(StartFolder()).filePath(base + QStringLiteral(".png"));
}

void CQuarnelDlg::OnFileOpen() {
    const QString path = QFileDialog::getOpenFileName(
        this, tr("Open NC program"), StartFolder(),
        tr("NC programs (*.nc *.ngc *.tap *.cnc *.iso *.gcode *.txt);;All files (*)"));
    if (!path.isEmpty()) OpenFile(path);
}

void CQuarnelDlg::OpenFile(const QString& path) {
    if (path.isEmpty()) return;
    m_cmdInfo.fileName = QFile::encodeName(path).toStdString();
    m_lastFolder = QFileInfo(path).absolutePath();
    m_zoom = 1.0;
    m_panX = 0.0;
    m_panY = 0.0;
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

QString CQuarnelDlg::DroppedFile(const QMimeData* mime) {
    if (!mime || !mime->hasUrls()) return QString();
    const QList<QUrl> urls = mime->urls();
    if (urls.size() != 1 || !urls[0].isLocalFile()) return QString();
    const QString path = urls[0].toLocalFile();
    return QFileInfo(path).isDir() ? QString() : path;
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

CQuarnelDlg::FileStamp CQuarnelDlg::StampOf(const QString& path) {
    const QFileInfo info(path);
    FileStamp stamp;
    stamp.exists = info.exists();
    if (stamp.exists) {
        stamp.size = info.size();
        stamp.modified = info.lastModified();
    }
    return stamp;
}

void CQuarnelDlg::WatchShownFile() {
    m_settleTimer.stop();
    m_shownFileEvent = false;
    const QStringList watched = m_watcher->files() + m_watcher->directories();
    if (!watched.isEmpty()) m_watcher->removePaths(watched);
    if (m_cmdInfo.fileName.empty()) return;
    const QFileInfo info(ShownPath());
    m_fileStamp = StampOf(info.absoluteFilePath());
    // The folder sees the file come back after a rename or a deletion.
    if (QFileInfo(info.absolutePath()).isDir()) m_watcher->addPath(info.absolutePath());
    if (info.exists()) m_watcher->addPath(info.absoluteFilePath());
}

void CQuarnelDlg::OnFileSettled() {
    // A folder's events are about any of its files: only a change of ours restarts.
    const bool changed = m_shownFileEvent || StampOf(QFileInfo(ShownPath()).absoluteFilePath()) != m_fileStamp;
    m_shownFileEvent = false;
    if (changed) Reload();
}

void CQuarnelDlg::OnSavePicture() {
    QFileDialog dialog(this, tr("Save picture"), DefaultPicturePath(), tr("PNG image (*.png);;SVG image (*.svg)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without an ending gets the chosen type's.
    dialog.setDefaultSuffix(QStringLiteral("png"));
    connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& filter) {
        const bool svg = filter.contains(QLatin1String("*.svg"));
        dialog.setDefaultSuffix(svg ? QStringLiteral("svg") : QStringLiteral("png"));
    });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    SavePicture(dialog.selectedFiles().constFirst());
}

bool CQuarnelDlg::SavePicture(const QString& path) {
    if (!m_drawArea) return false;
    m_lastFolder = QFileInfo(path).absolutePath();
    const std::string fileName = m_cmdInfo.fileName;
    ViewRequest request;
    FillRequest(&request, fileName.c_str());
    const bool running = m_timer.isActive();
    QString error;
    bool written;
    if (!running && !viewState.failed && PictureFormatFor(path) == PictureFormat::Png &&
        m_drawArea->Image().size() == QSize(request.areaRight, request.areaBottom)) {
        // A finished picture is saved as it stands, without reading the program again.
        written = WritePng(m_drawArea->Image(), path, &error);
    } else {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);  // a whole run: a second on a long program
        written = WritePicture(request, path, &error);
        QGuiApplication::restoreOverrideCursor();
        // The export ran in the run's own records: a run of the window still under way begins again.
        if (running) RestartRequest();
    }
    if (!written) QMessageBox::warning(this, tr("Save picture"), tr("The picture was not saved.\n%1").arg(error));
    return written;
}

// ---- Zoom and pan

QPointF CQuarnelDlg::PictureMiddle() const {
    // As the fit takes it: the picture band of the last run, halved in integers.
    const Rect32& p = viewState.layout.picture;
    return QPointF(p.left + (p.right - p.left) / 2, p.top + (p.bottom - p.top) / 2);
}

void CQuarnelDlg::SetView(double zoom, double panX, double panY) {
    if (!std::isfinite(panX) || !std::isfinite(panY)) return;
    panX = std::clamp(panX, -kPanLimit, kPanLimit);
    panY = std::clamp(panY, -kPanLimit, kPanLimit);
    if (zoom == m_zoom && panX == m_panX && panY == m_panY) return;
    m_zoom = zoom;
    m_panX = panX;
    m_panY = panY;
    if (!m_drawArea) return;

    // Until the new run draws, the last drawn picture moved as the new view moves it.
    if (!m_drawArea->HasPreview() && m_pictureDrawn) {
        const Rect32& p = viewState.layout.picture;
        m_drawArea->TakePreview(QRect(QPoint(p.left, p.top), QPoint(p.right, p.bottom)));
        m_previewZoom = m_request.zoom > 0.0 ? m_request.zoom : 1.0;
        m_previewPan = QPointF(m_request.panX, m_request.panY);
    }
    if (m_drawArea->HasPreview() && m_fitOrigin) {
        // Scaled about the model's origin: from where it was drawn to where the new run will draw it.
        const QPointF from = DrawnOrigin(m_previewZoom, m_previewPan);
        const QPointF to = DrawnOrigin(m_zoom, Pan());
        const double r = m_zoom / m_previewZoom;
        QTransform map;
        map.translate(to.x(), to.y());
        map.scale(r, r);
        map.translate(-from.x(), -from.y());
        // Blown up further, a pixel of the old picture says nothing and a line fills the band.
        m_drawArea->SetPreviewMap(map, r <= kMaxPreviewScale);
    }
    RestartRequest();
}

QPointF CQuarnelDlg::DrawnOrigin(double zoom, QPointF pan) const {
    ViewRequest request = m_request;
    request.zoom = zoom;
    request.panX = pan.x();
    request.panY = pan.y();
    const QPointF c = PictureMiddle();
    Fit fit = {0.0, 0.0, 1.0, static_cast<int32_t>(m_fitOrigin->x()), static_cast<int32_t>(m_fitOrigin->y())};
    ApplyUserView(&request, static_cast<int32_t>(c.x()), static_cast<int32_t>(c.y()), &fit);
    return QPointF(fit.originX, fit.originY);
}

QPointF CQuarnelDlg::PanFor(double zoom, QPointF origin) const {
    // The run cuts its origin toward zero: a whole n is reached by n + 0.5, or n - 0.5 below zero.
    const auto aim = [](double target) {
        const double n = std::round(target);
        return n >= 0.0 ? n + 0.5 : n - 0.5;
    };
    const QPointF c = PictureMiddle();
    return QPointF(aim(origin.x()) - (c.x() + zoom * (m_fitOrigin->x() - c.x())),
                   aim(origin.y()) - (c.y() + zoom * (m_fitOrigin->y() - c.y())));
}

void CQuarnelDlg::ZoomAbout(QPointF point, double factor) {
    const double z1 = m_zoom;
    double z2 = std::clamp(z1 * factor, kMinZoom, kMaxZoom);
    if (std::abs(z2 - 1.0) < 1e-9) z2 = 1.0;  // in and out again is the fit's scale, not one ulp off
    if (!(z2 != z1)) return;                   // at a limit, or no factor at all
    const double r = z2 / z1;
    const QPointF c = PictureMiddle();
    const QPointF p1 = Pan();
    // The model point under `point` stays there: P2 = Q - C - (Z2 / Z1) (Q - C - P1).
    QPointF p2 = point - c - r * (point - c - p1);
    if (m_fitOrigin) {
        // The same about the origin as drawn: the ratio would magnify the run's last cut to whole pixels.
        const QPointF drawn = DrawnOrigin(z1, p1);
        p2 = PanFor(z2, point - r * (point - drawn));
    }
    SetView(z2, p2.x(), p2.y());
}

void CQuarnelDlg::ResetView() { SetView(1.0, 0.0, 0.0); }

void CQuarnelDlg::wheelEvent(QWheelEvent* event) {
    // 120 to a notch; touchpads send fractions of one.
    const double notches = event->angleDelta().y() / 120.0;
    event->accept();
    if (notches == 0.0 || !m_drawArea) return;
    ZoomAbout(m_drawArea->mapFrom(this, event->position()), std::pow(kZoomStep, notches));
    if (m_dragButton != Qt::NoButton) StartDrag(event->position());  // a drag goes on from the new view
}

void CQuarnelDlg::StartDrag(QPointF at) {
    m_dragStart = at;
    m_dragStartPan = Pan();
    if (m_fitOrigin) m_dragStartOrigin = DrawnOrigin(m_zoom, m_dragStartPan);
}

void CQuarnelDlg::mousePressEvent(QMouseEvent* event) {
    const Qt::MouseButton button = event->button();
    if ((button != Qt::LeftButton && button != Qt::MiddleButton) || m_dragButton != Qt::NoButton) {
        QDialog::mousePressEvent(event);
        return;
    }
    m_dragButton = button;
    StartDrag(event->position());
    setCursor(Qt::ClosedHandCursor);
}

void CQuarnelDlg::mouseMoveEvent(QMouseEvent* event) {
    if (m_dragButton == Qt::NoButton) {
        QDialog::mouseMoveEvent(event);
        return;
    }
    const QPointF shift = event->position() - m_dragStart;
    QPointF pan = m_dragStartPan + shift;
    // On the origin as drawn: whole steps of the pan are not whole steps of the origin near zero.
    if (m_fitOrigin && m_dragStartOrigin) pan = PanFor(m_zoom, *m_dragStartOrigin + shift);
    SetView(m_zoom, pan.x(), pan.y());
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
