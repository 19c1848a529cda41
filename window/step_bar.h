// SPDX-License-Identifier: MIT
// The step-through's bar under the picture: play and pause, a slider over the program's lines, the
// line reached, and the pace of the play.
#pragma once
#include <QBasicTimer>
#include <QWidget>
#include <cstdint>

class QLabel;
class QSlider;
class QSpinBox;
class QToolButton;

class CStepBar : public QWidget {
    Q_OBJECT

public:
    explicit CStepBar(QWidget* parent = nullptr);

    // The program's lines, and the line shown; no signal.
    void SetLines(int32_t lines);
    void ShowLine(int32_t lineNumber, bool atEnd);
    int32_t Line() const;
    int32_t Lines() const;
    // Plays (a line at the pace set) or pauses.
    void SetPlaying(bool playing);
    bool Playing() const { return m_play.isActive(); }
    // Lines per second of the play.
    int Pace() const;

signals:
    // The user moved the slider, or the play is due for its next line.
    void lineChosen(int32_t lineNumber);
    void closeAsked();

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    QToolButton* m_playButton;
    QSlider* m_slider;
    QLabel* m_where;
    QSpinBox* m_pace;
    QBasicTimer m_play;
};
