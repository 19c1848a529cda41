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

// The machine time the play is due at, `elapsedMs` after it set off from `fromSeconds` at `multiple`
// times the machine's time.
double PlaySecondsDue(double fromSeconds, int64_t elapsedMs, int32_t multiple);

// The multiples of the machine's time the play offers, after its pace in lines a second.
constexpr int32_t kPlayMultiples[] = {1, 10, 100, 1000};
constexpr int32_t kPlayMultipleCount = 4;

class QComboBox;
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
    // The play's multiple of the machine's time; 0: it plays at Pace() lines a second.
    int32_t Multiple() const;
    // The multiple chosen by its index in kPlayMultiples, -1 for lines a second.
    void SetMultipleIndex(int32_t index);
    // The machine time at the line shown, the program's estimate left after it, and the time a play
    // by machine time sets off from (rapids timed: PlainSeconds); none: the program has no time.
    void ShowTimes(double elapsed, double remaining, double playFrom);
    void ShowNoTimes();

signals:
    // The user moved the slider, or a frame of the play is due, for the lines up to this one.
    void lineChosen(int32_t lineNumber);
    // A frame of a play by machine time is due, for the lines up to the one that reaches `seconds`.
    void timeChosen(double seconds);
    void closeAsked();

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    QToolButton* m_playButton;
    QSlider* m_slider;
    QLabel* m_where;
    QSpinBox* m_pace;
    QComboBox* m_mode;           // lines a second, or a multiple of the machine's time
    QLabel* m_times;
    double m_shownSeconds = -1;  // the machine time a play sets off from; -1: not known
    double m_playFromSeconds = 0;  // a play by machine time set off from this time
    int32_t m_playMultiple = 0;    // of the play under way; 0: lines a second
    QBasicTimer m_play;          // a frame of the play
    QElapsedTimer m_playClock;   // since the play set off, or its pace changed
    int32_t m_playFrom = 1;      // the line it set off from
    int32_t m_playChosen = 1;    // the line its last frame asked for
};
