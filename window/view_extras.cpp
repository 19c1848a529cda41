// SPDX-License-Identifier: MIT
// The figures panel beside the picture and the colour modes' menu entries.
#include "window/view_extras.h"

#include <QAction>
#include <QActionGroup>
#include <QDialog>
#include <QFontDatabase>
#include <QMenu>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "services/figures_report.h"
#include "run/program_figures.h"

namespace {

const char* const kColourTexts[kColourModeCount] = {
    QT_TRANSLATE_NOOP("ViewExtras", "Black (default)"),
    QT_TRANSLATE_NOOP("ViewExtras", "By depth"),
    QT_TRANSLATE_NOOP("ViewExtras", "By tool"),
    QT_TRANSLATE_NOOP("ViewExtras", "By feed"),
    QT_TRANSLATE_NOOP("ViewExtras", "By feature"),
};

}  // namespace

ViewExtras::ViewExtras(QWidget* owner, WindowSettings* settings) : QObject(owner), m_settings(settings) {
    m_panel = new QDialog(owner, Qt::Tool);
    m_panel->setWindowTitle(tr("Figures"));
    m_text = new QPlainTextEdit(m_panel);
    m_text->setReadOnly(true);
    m_text->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m_text->setPlaceholderText(tr("The figures show once a program has been read."));
    auto* layout = new QVBoxLayout(m_panel);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(m_text);
    m_panel->resize(600, 170);
    // Closed by its own title bar: off, as the menu entry would turn it.
    connect(m_panel, &QDialog::finished, this, [this] { SetPanelShown(false); });

    m_figures = new QAction(tr("Figures"), this);
    m_figures->setCheckable(true);
    m_figures->setChecked(m_settings->figuresPanel);
    connect(m_figures, &QAction::toggled, this, &ViewExtras::SetPanelShown);

    auto* group = new QActionGroup(this);
    for (int32_t mode = 0; mode < kColourModeCount; ++mode) {
        m_colours[mode] = new QAction(tr(kColourTexts[mode]), group);
        m_colours[mode]->setCheckable(true);
        m_colours[mode]->setChecked(mode == m_settings->colourMode);
        connect(m_colours[mode], &QAction::triggered, this, [this, mode] { SetColourMode(mode); });
    }
    if (m_settings->figuresPanel) m_panel->show();
}

void ViewExtras::AddToMenu(QMenu* menu, QAction* after) {
    // With the tools and marks: after `after`, the last of them.
    const QList<QAction*> actions = menu->actions();
    const qsizetype at = actions.indexOf(after);
    QAction* before = at >= 0 && at + 1 < actions.size() ? actions[at + 1] : nullptr;
    menu->insertAction(before, m_figures);
    auto* colours = new QMenu(tr("Colours (modern reading)"), menu);
    for (QAction* action : m_colours) colours->addAction(action);
    menu->insertMenu(before, colours);
}

void ViewExtras::ShowFigures(const ViewState& state, const ProgramFigures& figures) {
    if (!figures.known) return;
    m_text->setPlainText(QString::fromStdString(FiguresText(state, figures, 0)));
}

void ViewExtras::SetPanelShown(bool shown) {
    m_settings->figuresPanel = shown;
    if (m_figures->isChecked() != shown) m_figures->setChecked(shown);
    if (m_panel->isVisible() != shown) m_panel->setVisible(shown);
}

void ViewExtras::SetColourMode(int32_t mode) {
    if (mode == m_settings->colourMode) return;
    m_settings->colourMode = mode;
    emit colourModeChanged();
}
