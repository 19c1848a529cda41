// SPDX-License-Identifier: MIT
// The main window's kind, its place on the screen, the settings it reads at its start and writes
// at its end, and what it keeps for the desktop: the theme and the recent files.
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <cstdio>

#include "devices/text_font.h"
#include "window/app_icon.h"
#include "window/file_shell.h"
#include "window/listing_shell.h"
#include "window/picture_view.h"
#include "window/quarnel_dlg.h"
#include "window/recent_files.h"
#include "window/theme_shell.h"
#include "window/screen_reader.h"
#include "window/print_shell.h"
#include "window/view_extras.h"
#include "window/window_place.h"

void CQuarnelDlg::SetWindowKind() {
    setWindowTitle(tr("Quarnel"));
    // An application window with minimise and maximise, not a transient dialog.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                   Qt::WindowCloseButtonHint);
    m_hIcon = AppIcon();
    InstallScreenReaderRoles();
}

void CQuarnelDlg::CreateDesktop() {
    m_themeShell = new ThemeShell(this, &m_settings);
    const auto applyTheme = [this](bool dark) {
        m_runs.SetDark(dark);
        m_view->SetDark(dark);
    };
    applyTheme(m_themeShell->Dark());
    connect(m_themeShell, &ThemeShell::changed, this, [this, applyTheme](bool dark) {
        applyTheme(dark);
        if (m_shown) RestartWithNewPicture(false);
    });
    m_recent = new RecentFiles(this, &m_settings);
    connect(m_fileShell.get(), &FileShell::opened, m_recent, [this] { m_recent->Note(m_fileShell->ShownPath()); });
    connect(m_recent, &RecentFiles::openAsked, m_fileShell.get(), &FileShell::Open);
}

void CQuarnelDlg::ReadSettings() {
    m_settings = ReadWindowSettings();
    m_inverted = m_settings.inverted;
    m_axisLetters = m_settings.axisLetters;
    m_oblique = m_settings.oblique;
    if (m_oblique) m_axisLetters = kObliqueView.letters;
    m_dialect = m_settings.dialect;
    // Actions are made after the settings are read: set their marks here once they exist.
}

void CQuarnelDlg::WriteSettings() const {
    QString error;
    WindowSettings settings = m_settings;
    m_printShell->StoreViews(&settings);
    if (m_shown) {
        const QRect g = isMaximized() || isFullScreen() ? normalGeometry() : geometry();
        settings.geometry = QByteArray::fromStdString(GeometryText({g.x(), g.y(), g.width(), g.height()}));
    }
    if (!WriteWindowSettings(settings, &error))
        fprintf(stderr, "quarnel: settings not saved to %s: %s\n", qPrintable(SettingsFilePath()), qPrintable(error));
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
