// The main window. One 1 ms timer drives the run: a restart event only sets restartPending, and the
// next tick begins one new run, so a burst of events costs one run.
#include "app/quarnel_dlg.h"

#include <QAction>
#include <QActionGroup>
#include <QContextMenuEvent>
#include <QCursor>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMenu>
#include <QResizeEvent>
#include <cstdio>
#include <cstring>

#include "app/about_box.h"
#include "app/draw_area.h"
#include "app/quarnel_app.h"
#include "app/settings.h"
#include "app/text_font.h"
#include "render/drawing_surface.h"
#include "run/run_control.h"

int restartPending = 1;

namespace {

constexpr const char* kSection = "Quarnel";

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
}

void CQuarnelDlg::WriteSettings() const {
    const QString path = SettingsFilePath();
    QByteArray text = ReadSettingsText(path);
    text = WithProfileValue(text, kSection, "Inverted", m_storedInverted ? "YES" : "NO");
    text = WithProfileValue(text, kSection, "Coordinates", m_storedAxisLetters);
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
    RestartRequest();
}

void CQuarnelDlg::RestartRequest() {
    restartPending = 1;
    m_timer.start(1, this);  // restarts a running timer
}

void CQuarnelDlg::SetAxisPair(const char* letters, bool inverted) {
    m_axisLetters = letters;
    m_inverted = inverted;
    m_storedAxisLetters = m_axisLetters;
    m_storedInverted = m_inverted;
}

void CQuarnelDlg::OnCoordinatesXY() {
    SetAxisPair("XY", false);
    RestartRequest();
}

void CQuarnelDlg::OnCoordinatesYX() {
    SetAxisPair("XY", true);
    RestartRequest();
}

void CQuarnelDlg::OnCoordinatesXZ() {
    SetAxisPair("XZ", false);
    RestartRequest();
}

void CQuarnelDlg::OnCoordinatesZX() {
    SetAxisPair("XZ", true);
    RestartRequest();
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
        memset(&m_request, 0, sizeof m_request);
        m_request.size = kViewRequestSize;
        m_request.fileName = m_cmdInfo.fileName.c_str();
        m_request.areaLeft = 0;
        m_request.areaTop = 0;
        m_request.areaRight = static_cast<uint16_t>(m_drawArea->width());
        m_request.areaBottom = static_cast<uint16_t>(m_drawArea->height());
        m_request.orientation = m_inverted ? 'F' : 0;
        m_request.axisLetters = m_axisLetters.constData();
        m_request.centreLetters = "IJK";
        m_request.options = 0;
        BeginRun(&m_request);
        ++m_runsBegun;
        restartPending = 0;
    }

    QElapsedTimer clock;
    if (m_traceSlices) clock.start();
    const int32_t over = StepRun(&m_request);
    if (m_traceSlices) fprintf(stderr, "quarnel: slice %.1f ms\n", static_cast<double>(clock.nsecsElapsed()) / 1e6);

    m_drawArea->update();  // the picture grows on screen slice by slice
    if (over) {
        m_timer.stop();
        ReleaseDevice();
    }
}

void CQuarnelDlg::OnSize(int cx, int cy) {
    if (!m_drawArea) return;  // not created yet: OnInitDialog sizes it
    m_drawArea->setGeometry(0, 0, cx, cy);
    RestartRequest();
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
    QDialog::keyPressEvent(event);  // Esc: reject
}
