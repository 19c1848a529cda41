// SPDX-License-Identifier: MIT
// The main window's shell: the constructor reads as its table of contents; the picture view and the
// run driver do the viewing, the listing's, the step-through's, the layers' and the files' shells
// their parts, and the shell tells them what the settings, the menu and the files ask.
#include "window/quarnel_dlg.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QCursor>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QResizeEvent>
#include <QScreen>
#include <QSplitter>
#include <QStringList>
#include <QVBoxLayout>
#include <cstdio>

#include "devices/text_font.h"
#include "services/headless_export.h"
#include "services/pointer_label.h"
#include "input/dialect_choice.h"
#include "window/about_box.h"
#include "window/app_icon.h"
#include "window/file_choice.h"
#include "window/file_shell.h"
#include "window/keys_help.h"
#include "window/layer_bar.h"
#include "window/layer_shell.h"
#include "window/listing_pane.h"
#include "window/listing_shell.h"
#include "window/picture_view.h"
#include "window/step_bar.h"
#include "window/step_shell.h"
#include "window/view_extras.h"
#include "window/window_place.h"

CQuarnelDlg::CQuarnelDlg(QWidget* parent) : QWidget(parent) {
    SetWindowKind();
    ReadSettings();
    CreateView();
    CreateActions();
    CreateListing();
    CreateStepping();
    CreateLayers();
    CreateFiles();
    setAcceptDrops(true);
    // The first run waits for the first show: OnInitDialog.
}

CQuarnelDlg::~CQuarnelDlg() { WriteSettings(); }

void CQuarnelDlg::SetWindowKind() {
    setWindowTitle(tr("Quarnel"));
    // An application window with minimise and maximise, not a transient dialog.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                   Qt::WindowCloseButtonHint);
    m_hIcon = AppIcon();
}

void CQuarnelDlg::CreateView() {
    m_splitter = new QSplitter(Qt::Horizontal, this);
    m_splitter->setChildrenCollapsible(false);
    auto* pictureSide = new QWidget(m_splitter);
    auto* column = new QVBoxLayout(pictureSide);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_view = new CPictureView(&m_runs, pictureSide);
    m_stepBar = new CStepBar(pictureSide);
    m_stepBar->hide();
    m_layerBar = new CLayerBar(pictureSide);
    m_layerBar->hide();
    column->addWidget(m_view, 1);
    column->addWidget(m_layerBar);
    column->addWidget(m_stepBar);
    m_view->installEventFilter(this);
    setFocusProxy(m_view);
    m_view->setFocus();
    m_view->SetAxisLetters(m_axisLetters);
    connect(m_view, &CPictureView::viewChanged, &m_runs, &RunDriver::RestartForNewView);
    connect(m_view, &CPictureView::lineRequested, &m_runs, &RunDriver::FindLineAt);
    connect(&m_runs, &RunDriver::runOver, this, &CQuarnelDlg::OnRunOver);
    connect(&m_runs, &RunDriver::saveFailed, this, &CQuarnelDlg::WarnNotSaved);
}

void CQuarnelDlg::CreateActions() {
    m_actions = CreateWindowActions(this);
    m_extras = new ViewExtras(this, &m_settings);
    connect(m_extras, &ViewExtras::colourModeChanged, this, [this] { RestartWithNewPicture(false); });
    for (int i = 0; i < kAxisPairCount; ++i)
        connect(m_actions.pairs[i], &QAction::triggered, this, [this, i] { SetAxisPair(kAxisPairs[i]); });
    connect(m_actions.oblique, &QAction::triggered, this, &CQuarnelDlg::ShowObliqueView);
    m_actions.dialect->setChecked(m_dialect == kDialectModern);
    m_actions.fanucDialect->setChecked(m_dialect == kDialectFanuc);
    m_actions.autoDialect->setChecked(m_dialect == kDialectAuto);
    UpdateObliqueAction();
    connect(m_actions.open, &QAction::triggered, this, &CQuarnelDlg::OnFileOpen);
    connect(m_actions.save, &QAction::triggered, this, &CQuarnelDlg::OnSavePicture);
    connect(m_actions.reload, &QAction::triggered, this, &CQuarnelDlg::Reload);
    connect(m_actions.fit, &QAction::triggered, m_view, &CPictureView::ResetView);
    connect(m_actions.close, &QAction::triggered, this, &QWidget::close);
    connect(m_actions.dialect, &QAction::triggered, this,
            [this](bool on) { SetDialect(on ? kDialectModern : kDialectClassic); });
    connect(m_actions.fanucDialect, &QAction::triggered, this,
            [this](bool on) { SetDialect(on ? kDialectFanuc : kDialectClassic); });
    connect(m_actions.autoDialect, &QAction::triggered, this,
            [this](bool on) { SetDialect(on ? kDialectAuto : kDialectClassic); });
    connect(m_actions.measure, &QAction::triggered, m_view, &CPictureView::StartMeasure);
    connect(m_actions.originMark, &QAction::toggled, this, [this](bool on) {
        m_settings.originMark = on;
        m_view->SetOriginMark(on);
    });
    connect(m_actions.scaleBar, &QAction::toggled, this, [this](bool on) {
        m_settings.scaleBar = on;
        m_view->SetScaleBar(on);
    });
    connect(m_actions.keys, &QAction::triggered, this, &CQuarnelDlg::ShowKeysHelp);
    connect(m_actions.about, &QAction::triggered, this, [this] {
        CAboutBox about(this);
        about.exec();
    });
}

void CQuarnelDlg::CreateListing() {
    m_listing = new CListingPane(m_splitter);
    m_listingShell =
        std::make_unique<ListingShell>(this, m_splitter, m_listing, m_view, m_actions, &m_runs, &m_settings);
}

void CQuarnelDlg::CreateStepping() {
    m_stepShell = std::make_unique<StepShell>(this, m_actions, m_stepBar, &m_runs, m_view, m_listing->View());
    connect(m_listing, &CListingPane::lineSelected, m_stepShell.get(), &StepShell::StepToLine);  // while stepping
    connect(m_stepShell.get(), &StepShell::lineReached, m_listingShell.get(), &ListingShell::FollowLine);
    connect(m_stepShell.get(), &StepShell::holdOver, this, &CQuarnelDlg::OnViewResized);
}

void CQuarnelDlg::CreateLayers() {
    m_layerShell = std::make_unique<LayerShell>(m_actions, m_layerBar, &m_runs);
    m_layerShell->SetDialect(m_dialect);
    connect(m_layerShell.get(), &LayerShell::layerChanged, this, [this] {
        if (m_shown) RestartWithNewPicture(false);
    });
}

void CQuarnelDlg::CreateFiles() {
    m_fileShell = std::make_unique<FileShell>(this, &m_cmdInfo.fileName, &m_settings);
    connect(m_fileShell.get(), &FileShell::changed, this, &CQuarnelDlg::Reload);
}

void CQuarnelDlg::ReadSettings() {
    m_settings = ReadWindowSettings();
    m_inverted = m_settings.inverted;
    m_axisLetters = m_settings.axisLetters;
    m_oblique = m_settings.oblique;
    if (m_oblique) m_axisLetters = kObliqueView.letters;
    m_dialect = m_settings.dialect;
    m_settingsNotice = SettingsNotice(m_settings);
    // Actions are made after the settings are read: set their marks here once they exist.
}

void CQuarnelDlg::WriteSettings() const {
    QString error;
    WindowSettings settings = m_settings;
    if (m_shown) {
        const QRect g = isMaximized() || isFullScreen() ? normalGeometry() : geometry();
        settings.geometry = QByteArray::fromStdString(GeometryText({g.x(), g.y(), g.width(), g.height()}));
    }
    if (!WriteWindowSettings(settings, &error))
        fprintf(stderr, "quarnel: settings not saved to %s: %s\n", qPrintable(SettingsFilePath()), qPrintable(error));
}

void CQuarnelDlg::setVisible(bool visible) {
    // Qt has no creation message of its own for a dialog: its first show stands for it.
    if (visible && !m_shown) OnInitDialog();
    QWidget::setVisible(visible);
}

void CQuarnelDlg::OnInitDialog() {
    m_shown = true;
    m_stepShell->SetWindowShown();
    setWindowIcon(m_hIcon);
    // Loading the font database takes tens of milliseconds: done here, not in the first slice.
    QFontMetrics(StatusFont()).height();
    m_actions.originMark->setChecked(m_settings.originMark);
    m_actions.scaleBar->setChecked(m_settings.scaleBar);
    PlaceWindow();
    m_splitter->setGeometry(rect());
    m_listingShell->ShowListing(m_settings.listing);
    // Only this session's view: the stored pair stays.
    if (const AxisPairItem* pair = FindAxisPair(m_cmdInfo.axes)) {
        m_axisLetters = pair->letters;
        m_inverted = pair->orientation == kOrientationInverted;
        m_oblique = pair->oblique;
        m_view->SetAxisLetters(m_axisLetters);
    }
    if (m_cmdInfo.dialectGiven) m_dialect = m_cmdInfo.dialect;
    m_layerShell->SetDialect(m_dialect);
    m_subroutineFolders = m_cmdInfo.subroutineFolders.empty() ? m_settings.subroutineFolders
                                                              : QByteArray::fromStdString(m_cmdInfo.subroutineFolders);
    UpdateObliqueAction();
    m_actions.dialect->setChecked(m_dialect == kDialectModern);
    m_actions.fanucDialect->setChecked(m_dialect == kDialectFanuc);
    m_actions.autoDialect->setChecked(m_dialect == kDialectAuto);
    m_view->SetProgramShown(!m_cmdInfo.fileName.empty());
    ListProgram();
    m_runs.SetPrepare([this](ViewRequest* request, std::string* fileName) {
        const RunTarget target = m_view->BeginPicture();
        // A copy the run can keep: an open may change m_cmdInfo while this run still goes on.
        *fileName = m_cmdInfo.fileName;
        FillRequest(request, fileName->c_str());
        return target;
    });
    m_fileShell->UpdateTitle();
    m_fileShell->WatchShownFile();
    m_runs.Restart();
}

void CQuarnelDlg::PlaceWindow() {
    // The strips' widest everyday text side by side with its margins: no smaller than that.
    const QFontMetrics metrics(StatusFont());
    const AreaSize least =
        MinimumAreaSize(metrics.horizontalAdvance(QStringLiteral("Dimensions:10000x10000     Axes:XY")));
    setMinimumSize(least.width, least.height);
    m_view->setMinimumSize(least.width, least.height);
    m_listingShell->SetLeastWindowWidth(least.width);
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

void CQuarnelDlg::OnSize(int cx, int cy) {
    if (!m_shown) return;  // OnInitDialog sizes the view
    m_splitter->setGeometry(0, 0, cx, cy);
}

void CQuarnelDlg::OnViewResized() {
    // The window grows by the step bar: the view's sizes until it is back at its own are passed over.
    if (m_stepShell->HoldsViewSize()) {
        if (m_view->size() == m_viewSize) m_stepShell->EndHold();
        return;
    }
    // The first run takes the view's size when it begins: a size before it needs no run of its own.
    if (!m_shown || m_runs.RunsBegun() == 0 || m_view->size() == m_viewSize) {
        m_viewSize = m_view->size();
        return;
    }
    m_viewSize = m_view->size();
    m_view->AreaResized();
    m_runs.RestartAfterResize();
}

bool CQuarnelDlg::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_view && event->type() == QEvent::Resize) OnViewResized();
    return QWidget::eventFilter(watched, event);
}

void CQuarnelDlg::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    OnSize(event->size().width(), event->size().height());
}

// ---- The pair, the reading and the runs

void CQuarnelDlg::SetAxisPair(const AxisPairItem& pair) {
    m_axisLetters = pair.letters;
    m_inverted = pair.orientation == kOrientationInverted;
    m_oblique = pair.oblique;
    m_settings.axisLetters = m_axisLetters;
    m_settings.inverted = m_inverted;
    m_settings.oblique = m_oblique;
    m_view->SetAxisLetters(m_axisLetters);
    ListProgram();
    // A zoom and pan of one plane mean nothing in another: back to the fit.
    RestartWithNewPicture(true);
}

void CQuarnelDlg::ShowObliqueView() {
    if (!m_actions.oblique->isEnabled()) return;
    m_view->ResetObliqueAngles();
    SetAxisPair(kObliqueView);
    m_actions.oblique->setChecked(true);
}

void CQuarnelDlg::UpdateObliqueAction() {
    // The automatic choice reads Z when it takes the modern reading for the program shown.
    const int32_t dialect = m_dialect == kDialectAuto ? ChooseDialect(m_cmdInfo.fileName.c_str()) : m_dialect;
    const bool readsZ = NgcMachineDialect(dialect);
    m_actions.oblique->setEnabled(readsZ);
    m_actions.oblique->setText(readsZ ? tr(kObliqueView.menuText) : tr("Oblique view (needs the modern reading, Ctrl+D)"));
}

void CQuarnelDlg::SetDialect(int32_t dialect) {
    m_dialect = dialect;
    m_settings.dialect = dialect;
    m_layerShell->SetDialect(dialect);
    m_actions.dialect->setChecked(dialect == kDialectModern);
    m_actions.fanucDialect->setChecked(dialect == kDialectFanuc);
    m_actions.autoDialect->setChecked(dialect == kDialectAuto);
    UpdateObliqueAction();
    ListProgram();
    // Another reading may give other extents and moves: back to the fit.
    RestartWithNewPicture(true);
}

void CQuarnelDlg::RestartWithNewPicture(bool atFit) {
    m_view->NewPicture(atFit);  // at the fit, its viewChanged() restarts the run for the fit
    if (!atFit) m_runs.Restart();
}

void CQuarnelDlg::FillRequest(ViewRequest* request, const char* fileName) const {
    const QSize device = m_view->DeviceSize();
    MakeViewRequest(request, fileName, static_cast<uint16_t>(device.width()), static_cast<uint16_t>(device.height()),
                    m_axisLetters.constData(), m_inverted ? kOrientationInverted : kOrientationNormal);
    request->oblique = m_oblique ? 1 : 0;
    request->dialect = m_dialect == kDialectAuto ? ChooseDialect(fileName) : m_dialect;
    request->colourMode = m_settings.colourMode;
    request->subroutineFolders = m_subroutineFolders.isEmpty() ? nullptr : m_subroutineFolders.constData();
    m_layerShell->FillRequest(request);
}

void CQuarnelDlg::OnRunOver() {
    const ViewState& state = m_runs.PictureRun().state;
    if (m_runs.Failed() && !m_cmdInfo.fileName.empty())
        m_view->SetFailure(QString::fromLocal8Bit(RunFailureText(m_runs.RunFileName().c_str(), state)));
    NoteReading();
    UpdateObliqueAction();  // another program may be read another way
    if (!m_runs.Failed()) m_extras->ShowFigures(m_runs.PictureRun().state, m_runs.PictureRun().figures);
}

void CQuarnelDlg::NoteReading() {
    QString key = QStringLiteral("|");  // a failed run notes no reading
    std::string note;
    if (!m_runs.Failed()) {
        const int32_t dialect = m_runs.Request().dialect;
        note = ReadingNoteText(dialect, m_runs.UnevaluatedLines(), m_runs.OtherDialectHint(), "Ctrl+D");
        if (m_dialect == kDialectAuto) note = AutoChoiceText(dialect) + (note.empty() ? "" : "; " + note);
        key = QString::fromStdString(m_runs.RunFileName()) + QLatin1Char('|') + QString::number(m_dialect) +
              QLatin1Char('|') + QString::number(dialect);
    }
    // Another run of the same file and reading (a resize, a zoom, a reload) leaves the note standing.
    if (key == m_noteKey && m_settingsNotice.isEmpty()) return;
    m_noteKey = key;
    QStringList rows;
    if (!m_settingsNotice.isEmpty()) rows << m_settingsNotice;  // once, at the first run's end
    m_settingsNotice.clear();
    // Said once for each file and reading.
    if (!note.empty() && !m_notedReadings.contains(key)) rows << QString::fromStdString(note);
    m_notedReadings.insert(key);
    m_view->SetNote(rows.join(QLatin1Char('\n')));
}

// ---- The menu and the window's keys (the view takes its own first)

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
    // In the classic reading the oblique view draws its letters' pair, and the menu says so.
    if (m_oblique && m_actions.oblique->isEnabled()) shown = kAxisPairCount;
    FillWindowMenu(menu, m_actions, shown);
    m_extras->AddToMenu(menu, m_actions.scaleBar);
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
    // Esc ends one thing at a time, the innermost first; it never closes the window.
    if (key == Qt::Key_Escape && mods == Qt::NoModifier) {
        EndInnermost();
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
    QWidget::keyPressEvent(event);  // Enter and the rest: nothing
}

void CQuarnelDlg::EndInnermost() {
    if (m_runs.Saving()) {
        m_runs.CancelSave();
    } else if (m_listing->isAncestorOf(focusWidget())) {
        m_view->setFocus();  // out of the listing, back to the picture
    } else if (m_stepShell->Stepping()) {
        m_stepShell->ShowStepping(false);
        m_view->setFocus();
    }
}

void CQuarnelDlg::ShowKeysHelp() {
    CKeysHelp help(this);
    help.exec();
}

// ---- The program shown: open, drop, reload, and the listing of it

void CQuarnelDlg::ListProgram() {
    const int32_t dialect = m_dialect == kDialectAuto ? ChooseDialect(m_cmdInfo.fileName.c_str()) : m_dialect;
    m_listingShell->ListProgram(m_cmdInfo.fileName, dialect, m_axisLetters);
}

void CQuarnelDlg::OnFileOpen() { OpenFile(m_fileShell->AskProgram()); }

void CQuarnelDlg::OpenFile(const QString& path) {
    if (path.isEmpty()) return;
    m_cmdInfo.fileName = QFile::encodeName(path).toStdString();
    m_fileShell->NoteFolder(path);
    m_view->NewProgram();
    m_layerShell->EndLayers();
    ListProgram();
    m_fileShell->UpdateTitle();
    if (!m_shown) return;  // OnInitDialog watches and restarts
    m_fileShell->WatchShownFile();
    RestartWithNewPicture(true);
}

void CQuarnelDlg::Reload() {
    if (!m_shown) return;
    m_fileShell->WatchShownFile();  // a rename or a deletion has dropped the file's watch
    RestartWithNewPicture(false);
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

// ---- The picture saved

QString CQuarnelDlg::DefaultPicturePath() const { return m_fileShell->DefaultPicturePath(); }

void CQuarnelDlg::OnSavePicture() {
    const QString path = m_fileShell->AskPicture();
    if (!path.isEmpty()) SavePicture(path);
}

bool CQuarnelDlg::SavePicture(const QString& path) {
    if (!m_shown) return false;
    m_fileShell->NoteFolder(path);
    ViewRequest request;
    FillRequest(&request, m_cmdInfo.fileName.c_str());
    FillViewRequest(&request, m_view->Frame(), m_view->DeviceScale());
    // A finished picture's PNG is the image as it stands, without reading the program again.
    const QImage& shown = m_view->Image();
    if (m_runs.PictureFinished() && !m_view->DrawingBack() && PictureFormatFor(path) == PictureFormat::Png &&
        shown.size() == QSize(request.areaRight, request.areaBottom)) {
        QString error;
        const bool written = WritePng(shown, path, &error);
        if (written) m_view->TellBriefly(tr("saved as %1").arg(QFileInfo(path).fileName()));
        else WarnNotSaved(error);
        return written;
    }
    // Otherwise a run of its own, in the run's records: the window's run, if any, begins again after it.
    m_runs.BeginSave(request, path);
    return true;
}

void CQuarnelDlg::WarnNotSaved(const QString& error) {
    QMessageBox::warning(this, tr("Save picture"), tr("The picture was not saved.\n%1").arg(error));
}
