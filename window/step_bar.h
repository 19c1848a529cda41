// SPDX-License-Identifier: MIT
// The step-through's bar under the picture: play and pause, a slider over the program's lines, the
// line reached, and the pace of the play.
#pragma once
#include <QBasicTimer>
#include <QElapsedTimer>
#include <QWidget>
#include <cstdint>

// The line the play is due at, `elapsedMs` after it set off from line `fromLine` at `pace` lines a
// second: the lines due follow the time, however many frames it took.
int64_t PlayLineDue(int32_t fromLine, int64_t elapsedMs, int32_t pace);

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
    // Plays (at the pace set, the lines due drawn a frame at a time) or pauses.
    void SetPlaying(bool playing);
    bool Playing() const { return m_play.isActive(); }
    // Lines per second of the play.
    int Pace() const;

signals:
    // The user moved the slider, or a frame of the play is due, for the lines up to this one.
    void lineChosen(int32_t lineNumber);
    void closeAsked();

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    QToolButton* m_playButton;
    QSlider* m_slider;
    QLabel* m_where;
    QSpinBox* m_pace;
    QBasicTimer m_play;          // a frame of the play
    QElapsedTimer m_playClock;   // since the play set off, or its pace changed
    int32_t m_playFrom = 1;      // the line it set off from
    int32_t m_playChosen = 1;    // the line its last frame asked for
};
