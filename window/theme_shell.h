// SPDX-License-Identifier: MIT
// The picture's theme: the Theme menu (automatic, light, dark), kept in the settings; automatic
// follows the desktop's palette, dark when its windows are, and again when the palette changes.
#pragma once
#include <QObject>

class QAction;
class QMenu;
class QWidget;
struct WindowSettings;

class ThemeShell : public QObject {
    Q_OBJECT

public:
    // `window`'s palette changes are followed; the choice is kept in `settings`. Both outlive the shell.
    ThemeShell(QWidget* window, WindowSettings* settings);

    // Whether the picture is drawn in the dark rendition now.
    bool Dark() const { return m_dark; }
    // The Theme submenu, last in the group before the one `next` begins.
    void AddToMenu(QMenu* menu, QAction* next);

signals:
    // The picture is to be drawn in the other rendition.
    void changed(bool dark);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Choose(int32_t theme);
    // Sets m_dark from the choice and the palette; changed() when it turned.
    void Update();

    QWidget* m_window;
    WindowSettings* m_settings;
    QAction* m_choices[3];  // in kTheme order
    bool m_dark = false;
};

// Whether a palette whose windows have `windowLightness` (0 to 255) is a dark one.
bool PaletteIsDark(int windowLightness);
