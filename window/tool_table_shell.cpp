// SPDX-License-Identifier: MIT
// The window's tool table: chosen from the menu, kept in the settings, named in each picture request.
#include "window/tool_table_shell.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>

#include "window/file_shell.h"
#include "window/settings.h"
#include "window/window_actions.h"

ToolTableShell::ToolTableShell(FileShell* files, const WindowActions& actions, WindowSettings* settings)
    : m_files(files), m_choose(actions.toolTable), m_clear(actions.noToolTable), m_settings(settings) {
    if (!m_settings->toolTable.isEmpty()) m_inUse = KeptPath(m_settings->toolTable);
    connect(m_choose, &QAction::triggered, this, &ToolTableShell::AskAndChoose);
    connect(m_clear, &QAction::triggered, this, [this] { Choose(QString()); });
    UpdateActions();
}

void ToolTableShell::Choose(const QString& path) {
    if (path == InUsePath()) return;
    m_sessionPath.clear();
    m_settings->toolTable = path;
    m_inUse = path.isEmpty() ? nullptr : KeptPath(path);
    UpdateActions();
    emit changed();
}

void ToolTableShell::AskAndChoose() {
    const QString path = m_files->AskToolTable(m_settings->toolTable);
    if (!path.isEmpty()) Choose(path);
}

void ToolTableShell::FillRequest(ViewRequest* request) const { request->toolTableFile = m_inUse; }

const char* ToolTableShell::KeptPath(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    for (const QByteArray& kept : m_keptPaths)
        if (kept == name) return kept.constData();
    m_keptPaths.push_back(name);
    return m_keptPaths.back().constData();
}

void ToolTableShell::UseForSession(const QString& path) {
    m_sessionPath = path;
    m_inUse = path.isEmpty() ? nullptr : KeptPath(path);
    UpdateActions();
}

const QString& ToolTableShell::InUsePath() const { return m_sessionPath.isEmpty() ? m_settings->toolTable : m_sessionPath; }

void ToolTableShell::UpdateActions() {
    const QString name = QFileInfo(InUsePath()).fileName();
    m_choose->setText(name.isEmpty() ? tr("Tool table...") : tr("Tool table (%1)...").arg(name));
    m_clear->setEnabled(!name.isEmpty());
}
