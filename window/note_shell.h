// SPDX-License-Identifier: MIT
// What the picture's label says of a run once it is over: a failed run's reason, the settings'
// notice after the first run, and the reading's note, once for each file and reading.
#pragma once
#include <QObject>
#include <QSet>
#include <QString>
#include <cstdint>

#include "state/view_request.h"

class CPictureView;
class RunDriver;

class NoteShell : public QObject {
    Q_OBJECT

public:
    // Tells `view` of each picture run of `runs` once it is over; both outlive the shell.
    // `settingsNotice`: what the settings' read found, shown after the first run (empty: nothing).
    NoteShell(const RunDriver* runs, CPictureView* view, const QString& settingsNotice);

    // The reading asked for: kDialectAuto adds which one the choice took to the note.
    void SetDialect(int32_t dialect) { m_dialect = dialect; }

private:
    void OnRunOver();
    // The note after a run: another run of the same file and reading (a resize, a zoom, a reload)
    // leaves the one shown standing.
    void NoteReading();

    const RunDriver* m_runs;
    CPictureView* m_view;
    int32_t m_dialect = kDialectAuto;
    QSet<QString> m_notedReadings;  // file and reading whose reading note was shown once
    QString m_noteKey;              // the file and reading of the note shown
    QString m_settingsNotice;       // until it is shown
};
