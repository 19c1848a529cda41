// SPDX-License-Identifier: MIT
// The machine's state pane under the listing: position, F, S, T, the modal groups and the machine
// time after the selected or stepped line.
#pragma once
#include <QString>
#include <QWidget>

#include "run/machine_state.h"

class QLabel;

// "1:02:03": hours, minutes and seconds, rounded to the second.
QString ClockText(double seconds);

// The pane's text, one row a line: the line, the axes (the rotary ones the program names), F S T,
// the modes, the time elapsed and left; the classic reading's pair and modes alone.
QString MachineStateText(const MachineState& state);

class CMachineStatePane : public QWidget {
    Q_OBJECT

public:
    explicit CMachineStatePane(QWidget* parent = nullptr);

    void ShowState(const MachineState& state);
    // No line chosen yet, or the program changed: the pane says how to choose one.
    void ShowNone();
    QString Text() const;

private:
    QLabel* m_text;
};
