// SPDX-License-Identifier: MIT
// The picture's theme, chosen in the menu or following the desktop's palette.
#include "window/theme_shell.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QEvent>
#include <QMenu>
#include <QPalette>
#include <QWidget>

#include "services/command_line.h"
#include "window/settings.h"

namespace {

const char* const kThemeTexts[3] = {
    QT_TRANSLATE_NOOP("ThemeShell", "Automatic (as the desktop)"),
    QT_TRANSLATE_NOOP("ThemeShell", "Light"),
    QT_TRANSLATE_NOOP("ThemeShell", "Dark"),
};

}  // namespace

bool PaletteIsDark(int windowLightness) { return windowLightness < 128; }

ThemeShell::ThemeShell(QWidget* window, WindowSettings* settings) : QObject(window), m_window(window), m_settings(settings) {
    auto* group = new QActionGroup(this);
    for (int32_t theme = kThemeAuto; theme <= kThemeDark; ++theme) {
        m_choices[theme] = new QAction(tr(kThemeTexts[theme]), group);
        m_choices[theme]->setCheckable(true);
        connect(m_choices[theme], &QAction::triggered, this, [this, theme] { Choose(theme); });
    }
    if (m_settings->theme < kThemeAuto || m_settings->theme > kThemeDark) m_settings->theme = kThemeAuto;
    m_choices[m_settings->theme]->setChecked(true);
    m_dark = m_settings->theme == kThemeDark ||
             (m_settings->theme == kThemeAuto && PaletteIsDark(m_window->palette().color(QPalette::Window).lightness()));
    m_window->installEventFilter(this);
}

void ThemeShell::AddToMenu(QMenu* menu, QAction* next) {
    auto* themes = new QMenu(tr("Theme"), menu);
    for (QAction* choice : m_choices) themes->addAction(choice);
    // At the end of the group before `next`'s, ahead of the separator that opens it.
    const QList<QAction*> items = menu->actions();
    const qsizetype at = items.indexOf(next);
    menu->insertMenu(at > 0 && items[at - 1]->isSeparator() ? items[at - 1] : next, themes);
}

bool ThemeShell::eventFilter(QObject* watched, QEvent* event) {
    const bool palette = event->type() == QEvent::PaletteChange || event->type() == QEvent::ApplicationPaletteChange;
    if (watched == m_window && palette) Update();
    return QObject::eventFilter(watched, event);
}

void ThemeShell::Choose(int32_t theme) {
    m_settings->theme = theme;
    Update();
}

void ThemeShell::Update() {
    const int32_t theme = m_settings->theme;
    const bool dark =
        theme == kThemeDark || (theme == kThemeAuto && PaletteIsDark(m_window->palette().color(QPalette::Window).lightness()));
    if (dark == m_dark) return;
    m_dark = dark;
    emit changed(dark);
}
