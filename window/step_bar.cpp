// SPDX-License-Identifier: MIT
// The step-through's bar: its controls, and the play's timer.
#include "window/step_bar.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSlider>
#include <QSpinBox>
#include <QStyle>
#include <QTimerEvent>
#include <QToolButton>
#include <algorithm>

#include "window/machine_state_pane.h"
#include "window/screen_reader.h"

namespace {

constexpr int kFrameMs = 17;  // at most about 60 frames a second
constexpr int kMostPace = 10000;

}  // namespace

int64_t PlayLineDue(int32_t fromLine, int64_t elapsedMs, int32_t pace) {
    return fromLine + std::max<int64_t>(0, elapsedMs) * pace / 1000;
}

// Worked out in double, so short frames still count: 17 ms at a multiple of 10 adds 0.17 s.
double PlaySecondsDue(double fromSeconds, int64_t elapsedMs, int32_t multiple) {
    return fromSeconds + static_cast<double>(std::max<int64_t>(0, elapsedMs)) * multiple / 1000.0;
}

CStepBar::CStepBar(QWidget* parent)
    : QWidget(parent),
      m_playButton(new QToolButton(this)),
      m_slider(new QSlider(Qt::Horizontal, this)),
      m_where(new QLabel(this)),
      m_pace(new QSpinBox(this)),
      m_mode(new QComboBox(this)),
      m_times(new QLabel(this)) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 2);
    m_playButton->setAutoRaise(true);
    m_playButton->setToolTip(tr("Play or pause (Space)"));
    m_slider->setRange(1, 1);
    m_slider->setMinimumWidth(80);  // the labels beside it never squeeze it away
    m_slider->setFocusPolicy(Qt::NoFocus);  // the window's keys step; the slider is for the mouse
    m_slider->setToolTip(tr("The path up to this line (Ctrl+Left, Ctrl+Right)"));
    m_pace->setRange(1, kMostPace);
    m_pace->setValue(20);
    m_pace->setSuffix(tr(" lines/s"));
    m_pace->setToolTip(tr("The pace of the play"));
    m_mode->addItem(tr("by lines"));
    // Added in the array's order, so entry n of the box is kPlayMultiples[n - 1]; Multiple() and
    // SetMultipleIndex() rely on this offset.
    for (int32_t multiple : kPlayMultiples) m_mode->addItem(tr("%1\u00d7 time").arg(multiple));
    m_mode->setToolTip(tr("Play at a pace of lines, or at a multiple of the machine's time"));
    m_mode->setFocusPolicy(Qt::NoFocus);
    m_times->setToolTip(tr("The machine time elapsed after the line, and what is left of the program's estimate"));
    auto* close = new QToolButton(this);
    close->setAutoRaise(true);
    close->setText(QStringLiteral("\u00d7"));
    close->setToolTip(tr("End the step-through"));
    NameForScreenReader(this, tr("Step-through"));
    NameForScreenReader(m_slider, tr("Line shown"));
    NameForScreenReader(m_pace, tr("Pace of the play"));
    NameForScreenReader(close, tr("End the step-through"));
    layout->addWidget(m_playButton);
    layout->addWidget(m_slider, 1);
    layout->addWidget(m_where);
    layout->addWidget(m_times);
    layout->addWidget(m_pace);
    layout->addWidget(m_mode);
    layout->addWidget(close);
    // Gives the play button its first icon and screen reader name.
    SetPlaying(false);
    connect(m_slider, &QSlider::valueChanged, this, &CStepBar::lineChosen);
    connect(m_playButton, &QToolButton::clicked, this, [this] { SetPlaying(!Playing()); });
    connect(m_pace, &QSpinBox::valueChanged, this, [this] {
        if (Playing()) SetPlaying(true);
    });
    connect(m_mode, &QComboBox::currentIndexChanged, this, [this] {
        m_pace->setVisible(Multiple() == 0);
        if (Playing()) SetPlaying(true);
    });
    connect(close, &QToolButton::clicked, this, &CStepBar::closeAsked);
}

// Changing the range can move the slider's value, which would go out as lineChosen, hence the
// blocker. An empty program still gets the range 1 to 1, and the page step is a twentieth of the
// lines, at least 1.
void CStepBar::SetLines(int32_t lines) {
    const QSignalBlocker quiet(m_slider);
    m_slider->setRange(1, std::max(1, lines));
    m_slider->setPageStep(std::max(1, lines / 20));
}

// The slider clamps to its range, so SetLines() has to come first for a new program. Its signal is
// blocked because showing a line must not ask for that line again.
void CStepBar::ShowLine(int32_t lineNumber, bool atEnd) {
    {
        const QSignalBlocker quiet(m_slider);
        m_slider->setValue(lineNumber);
    }
    m_where->setText(atEnd ? tr("end of %1 lines").arg(Lines()) : tr("line %1 of %2").arg(lineNumber).arg(Lines()));
    if (atEnd) SetPlaying(false);
}

int32_t CStepBar::Line() const { return m_slider->value(); }
int32_t CStepBar::Lines() const { return m_slider->maximum(); }
int CStepBar::Pace() const { return m_pace->value(); }

// Entry 0, or no entry (-1), gives 0; entry 3 gives kPlayMultiples[2], which is 100.
int32_t CStepBar::Multiple() const {
    const int index = m_mode->currentIndex();
    return index >= 1 && index <= kPlayMultipleCount ? kPlayMultiples[index - 1] : 0;
}

// Changing the entry emits currentIndexChanged, so a play under way sets off again at the new
// multiple.
void CStepBar::SetMultipleIndex(int32_t index) { m_mode->setCurrentIndex(index + 1); }

// Only the start of a later play is stored here; a play under way keeps its own start time and
// clock.
void CStepBar::ShowTimes(double elapsed, double remaining, double playFrom) {
    m_shownSeconds = playFrom;
    m_mode->setEnabled(true);
    m_times->setText(tr("%1, %2 left").arg(ClockText(elapsed), ClockText(remaining)));
}

void CStepBar::ShowNoTimes() {
    m_shownSeconds = -1;
    m_times->clear();
    m_mode->setEnabled(false);  // no machine time to play by: the lines' pace
}

// Also called during a play, to set off again from the point reached. The old clock and multiple
// are therefore read before either is replaced.
void CStepBar::SetPlaying(bool playing) {
    if (playing) {
        // From the line shown, or on from the last frame's when the pace changes during the play.
        m_playFrom = m_play.isActive() ? m_playChosen : Line();
        m_playChosen = m_playFrom;
        // By machine time: from the time of the line shown, or on from the time the play has reached.
        const bool onByTime = m_play.isActive() && m_playMultiple > 0;
        // A play from 12 s that ran 500 ms at 10 times goes on from 17 s. The unknown time, -1,
        // becomes 0.
        m_playFromSeconds = onByTime ? PlaySecondsDue(m_playFromSeconds, m_playClock.elapsed(), m_playMultiple)
                                     : m_shownSeconds > 0 ? m_shownSeconds : 0;
        m_playMultiple = m_shownSeconds >= 0 ? Multiple() : 0;  // a program without time plays by lines
        m_playClock.start();
        m_play.start(kFrameMs, Qt::PreciseTimer, this);
    } else {
        m_play.stop();
    }
    m_playButton->setIcon(style()->standardIcon(playing ? QStyle::SP_MediaPause : QStyle::SP_MediaPlay));
    NameForScreenReader(m_playButton, playing ? tr("Pause") : tr("Play"));
}

void CStepBar::timerEvent(QTimerEvent* event) {
    if (event->timerId() != m_play.timerId()) return QWidget::timerEvent(event);
    // Judged by the slider, so the play ends here only once the last line has been shown through
    // ShowLine().
    if (Line() >= Lines()) return SetPlaying(false);
    if (m_playMultiple > 0) {
        emit timeChosen(PlaySecondsDue(m_playFromSeconds, m_playClock.elapsed(), m_playMultiple));
        return;
    }
    // Limited to the last line while still 64-bit, so the narrowing below cannot overflow.
    const int64_t due = std::min<int64_t>(Lines(), PlayLineDue(m_playFrom, m_playClock.elapsed(), Pace()));
    // At 20 lines a second a line takes 50 ms, about three frames, so the frames between emit
    // nothing.
    if (due <= m_playChosen) return;  // slower than a line a frame: none due yet
    m_playChosen = static_cast<int32_t>(due);
    emit lineChosen(m_playChosen);
}
