// SPDX-License-Identifier: MIT
// The window's figures panel and colour modes: a small tool window with the shown program's figures,
// and the menu entries that show it and choose the path's colours; both kept in the settings.
#pragma once
#include <QObject>

#include "state/program_figures.h"
#include "state/view_state.h"
#include "window/settings.h"

class QAction;
class QDialog;
class QMenu;
class QPlainTextEdit;
class QWidget;

class ViewExtras : public QObject {
    Q_OBJECT

public:
    // Made by the window with its settings, which the entries change; the panel shows as they say.
    ViewExtras(QWidget* owner, WindowSettings* settings);

    // The colour mode of the next picture run: kColourModeDefault ... kColourModeFeature.
    int32_t ColourMode() const { return m_settings->colourMode; }
    // Adds "Figures" and the "Colours" submenu to the window's menu right after `after` (the last of
    // the marks; at the end when it is not in the menu).
    void AddToMenu(QMenu* menu, QAction* after);
    // Shows the figures of a picture run that is over.
    void ShowFigures(const ViewState& state, const ProgramFigures& figures);

    // What a test looks at.
    QDialog* Panel() const { return m_panel; }
    QAction* FiguresAction() const { return m_figures; }
    QAction* ColourAction(int32_t mode) const { return m_colours[mode]; }

signals:
    // The next picture is drawn in other colours.
    void colourModeChanged();

private:
    void SetPanelShown(bool shown);
    void SetColourMode(int32_t mode);

    WindowSettings* m_settings;
    QDialog* m_panel = nullptr;
    QPlainTextEdit* m_text = nullptr;
    QAction* m_figures = nullptr;
    QAction* m_colours[kColourModeCount] = {};
};
