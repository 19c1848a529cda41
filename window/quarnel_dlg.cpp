// SPDX-License-Identifier: MIT
// The main window's shell: the constructor reads as its table of contents; the picture view and the
// run driver do the viewing, the listing's, the step-through's, the layers', the files', the save's
// and the notes' shells their parts, and the shell tells them what the settings and the menu ask.
#include "window/quarnel_dlg.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QCursor>
#include <QFile>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QResizeEvent>
#include <QScreen>
#include <QSplitter>
#include <QVBoxLayout>
#include <cstdio>

#include "devices/text_font.h"
#include "input/dialect_choice.h"
#include "window/about_box.h"
#include "window/compare_shell.h"
#include "window/app_icon.h"
#include "window/control_switches_shell.h"
#include "window/file_shell.h"
#include "window/keys_help.h"
#include "window/layer_bar.h"
#include "window/layer_shell.h"
#include "window/listing_pane.h"
#include "window/listing_shell.h"
#include "window/machine_state_shell.h"
#include "window/note_shell.h"
#include "window/picture_view.h"
#include "window/recent_files.h"
#include "window/print_shell.h"
#include "window/save_shell.h"
#include "window/simulation_shell.h"
#include "window/step_bar.h"
#include "window/step_shell.h"
#include "window/theme_shell.h"
#include "window/tool_table_shell.h"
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
    CreateToolTable();
    CreateNotes();
    CreateDesktop();
    CreateCompare();
    ShowReading();
    // The first run waits for the first show: OnInitDialog.
}

CQuarnelDlg::~CQuarnelDlg() { WriteSettings(); }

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
}

void CQuarnelDlg::CreateActions() {
    m_actions = CreateWindowActions(this);
    m_extras = new ViewExtras(this, &m_settings);
    connect(m_extras, &ViewExtras::colourModeChanged, this, [this] { RestartWithNewPicture(false); });
    m_printShell = std::make_unique<PrintShell>(this, &m_settings, m_extras, &m_runs,
                                                [this](const AxisPairItem& pair) { TakeAxisPair(pair); });
    connect(m_printShell.get(), &PrintShell::pictureChanged, this, &CQuarnelDlg::RestartWithNewPicture);
    for (int i = 0; i < kAxisPairCount; ++i)
        connect(m_actions.pairs[i], &QAction::triggered, this, [this, i] { SetAxisPair(kAxisPairs[i]); });
    connect(m_actions.oblique, &QAction::triggered, this, &CQuarnelDlg::ShowObliqueView);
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

void CQuarnelDlg::setVisible(bool visible) {
    // Qt has no creation message of its own for a dialog: its first show stands for it.
    if (visible && !m_shown) OnInitDialog();
    QWidget::setVisible(visible);
}

void CQuarnelDlg::OnInitDialog() {
    m_shown = true;
    m_stepShell->SetWindowShown();
    m_saveShell->SetWindowShown();
    setWindowIcon(m_hIcon);
    // Loading the font database takes tens of milliseconds: done here, not in the first slice.
    QFontMetrics(StatusFont()).height();
    m_actions.originMark->setChecked(m_settings.originMark);
    m_actions.scaleBar->setChecked(m_settings.scaleBar);
    PlaceWindow();
    m_splitter->setGeometry(rect());
    m_listingShell->ShowListing(m_settings.listing);
    m_printShell->ShowProgram(m_cmdInfo.fileName);
    // Only this session's view: the stored pair stays.
    if (const AxisPairItem* pair = FindAxisPair(m_cmdInfo.axes)) TakeAxisPair(*pair);
    if (m_cmdInfo.dialectGiven) m_dialect = m_cmdInfo.dialect;
    if (!m_cmdInfo.toolTable.empty()) m_toolTableShell->UseForSession(QFile::decodeName(m_cmdInfo.toolTable.c_str()));
    if (m_cmdInfo.fanucSwitchesGiven) m_switchesShell->UseForSession(m_cmdInfo.blockDelete, m_cmdInfo.decimalPointOld);
    m_subroutineFolders = m_cmdInfo.subroutineFolders.empty() ? m_settings.subroutineFolders
                                                              : QByteArray::fromStdString(m_cmdInfo.subroutineFolders);
    ShowReading();
    m_view->SetProgramShown(!m_cmdInfo.fileName.empty());
    ListProgram();
    m_runs.SetPrepare([this](ViewRequest* request, std::string* fileName) {
        const RunTarget target = m_view->BeginPicture();
        // A copy the run can keep: an open may change m_cmdInfo while this run still goes on.
        *fileName = m_cmdInfo.fileName;
        FillRequest(request, fileName->c_str());
        return target;
    });
    m_fileShell->SetWindowShown();
    m_recent->Note(m_fileShell->ShownPath());
    m_runs.Restart();
    if (!m_cmdInfo.compareName.empty()) m_compareShell->Compare(QFile::decodeName(m_cmdInfo.compareName.c_str()));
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

void CQuarnelDlg::TakeAxisPair(const AxisPairItem& pair) {
    m_axisLetters = pair.letters;
    m_inverted = pair.orientation == kOrientationInverted;
    m_oblique = pair.oblique;
    m_view->SetAxisLetters(m_axisLetters);
}

void CQuarnelDlg::SetAxisPair(const AxisPairItem& pair) {
    TakeAxisPair(pair);
    m_settings.axisLetters = m_axisLetters;
    m_settings.inverted = m_inverted;
    m_settings.oblique = m_oblique;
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

int32_t CQuarnelDlg::ShownReading() const {
    return m_dialect == kDialectAuto ? ChooseDialect(m_cmdInfo.fileName.c_str()) : m_dialect;
}

void CQuarnelDlg::ShowReading() {
    m_actions.dialect->setChecked(m_dialect == kDialectModern);
    m_actions.fanucDialect->setChecked(m_dialect == kDialectFanuc);
    m_actions.autoDialect->setChecked(m_dialect == kDialectAuto);
    m_layerShell->SetDialect(m_dialect);
    m_noteShell->SetDialect(m_dialect);
    // The automatic choice reads Z when it takes a reading of the NGC machine for the program shown.
    const bool readsZ = DialectMakesNgcBlocks(ShownReading());
    m_actions.oblique->setEnabled(readsZ);
    m_actions.oblique->setText(readsZ ? tr(kObliqueView.menuText) : tr("Oblique view (needs the modern reading, Ctrl+D)"));
}

void CQuarnelDlg::SetDialect(int32_t dialect) {
    m_dialect = dialect;
    m_settings.dialect = dialect;
    ShowReading();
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
    m_printShell->FillRequest(request);
    request->subroutineFolders = m_subroutineFolders.isEmpty() ? nullptr : m_subroutineFolders.constData();
    m_layerShell->FillRequest(request);
    m_toolTableShell->FillRequest(request);
    m_compareShell->FillRequest(request);
    m_switchesShell->FillRequest(request);
}

void CQuarnelDlg::OnRunOver() {
    ShowReading();  // another program may be read another way
    if (!m_runs.Failed()) m_extras->ShowFigures(m_runs.PictureRun().state, m_runs.PictureRun().figures);
}

// ---- The menu and the window's keys (the view takes its own first)

void CQuarnelDlg::OnContextMenu(const QPoint& screenPos) {
    QMenu menu(this);
    menu.setAccessibleName(tr("Quarnel menu"));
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
    m_compareShell->AddToMenu(menu);
    m_extras->AddToMenu(menu, m_actions.scaleBar);
    m_themeShell->AddToMenu(menu, m_actions.listing);
    m_recent->AddToMenu(menu, m_actions.save);
    m_machineStateShell->AddToMenu(menu, m_actions.listing);
    m_printShell->AddToMenu(menu);
    m_simulationShell->AddToMenu(menu);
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
    m_listingShell->ListProgram(m_cmdInfo.fileName, ShownReading(), m_axisLetters);
}

void CQuarnelDlg::OpenFile(const QString& path) { m_fileShell->Open(path); }

void CQuarnelDlg::OnProgramOpened() {
    m_view->NewProgram();
    m_layerShell->EndLayers();
    m_printShell->ShowProgram(m_cmdInfo.fileName);
    ListProgram();
    if (m_shown) RestartWithNewPicture(true);  // else OnInitDialog begins the run
}

void CQuarnelDlg::Reload() { m_fileShell->Reload(); }

// ---- The picture saved

QString CQuarnelDlg::DefaultPicturePath() const { return m_fileShell->DefaultPicturePath(); }

bool CQuarnelDlg::SavePicture(const QString& path) { return m_saveShell->SavePicture(path); }
