// SPDX-License-Identifier: MIT
// The notes of a run over: the failure's reason, the settings' notice, the reading's note.
#include "window/note_shell.h"

#include <QStringList>
#include <string>

#include "services/pointer_label.h"
#include "state/view_state.h"
#include "window/picture_view.h"
#include "window/run_driver.h"

NoteShell::NoteShell(const RunDriver* runs, CPictureView* view, const QString& settingsNotice)
    : m_runs(runs), m_view(view), m_settingsNotice(settingsNotice) {
    connect(m_runs, &RunDriver::runOver, this, &NoteShell::OnRunOver);
}

void NoteShell::OnRunOver() {
    const std::string& fileName = m_runs->RunFileName();
    if (m_runs->Failed() && !fileName.empty())
        m_view->SetFailure(QString::fromLocal8Bit(RunFailureText(fileName.c_str(), m_runs->PictureRun().state)));
    NoteReading();
}

void NoteShell::NoteReading() {
    QString key = QStringLiteral("|");  // a failed run notes no reading
    QString note;
    if (!m_runs->Failed()) {
        const int32_t dialect = m_runs->Request().dialect;
        const char* form = ReadingNoteForm(dialect, m_runs->UnevaluatedLines(), m_runs->OtherDialectHint());
        if (*form) note = tr(form).replace(QLatin1String("%1"), QString::number(m_runs->UnevaluatedLines()))
                              .replace(QLatin1String("%2"), QStringLiteral("Ctrl+D"));
        if (m_dialect == kDialectAuto)
            note = tr(AutoChoiceText(dialect).c_str()) + (note.isEmpty() ? QString() : QStringLiteral("; ") + note);
        key = QString::fromStdString(m_runs->RunFileName()) + QLatin1Char('|') + QString::number(m_dialect) +
              QLatin1Char('|') + QString::number(dialect);
    }
    if (key == m_noteKey && m_settingsNotice.isEmpty()) return;
    m_noteKey = key;
    QStringList rows;
    if (!m_settingsNotice.isEmpty()) rows << m_settingsNotice;  // once, at the first run's end
    m_settingsNotice.clear();
    // Said once for each file and reading.
    if (!note.isEmpty() && !m_notedReadings.contains(key)) rows << note;
    m_notedReadings.insert(key);
    m_view->SetNote(rows.join(QLatin1Char('\n')));
}
