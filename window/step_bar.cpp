// SPDX-License-Identifier: MIT
// The step-through's bar: its controls, and the play's timer.
#include "window/step_bar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSlider>
#include <QSpinBox>
#include <QStyle>
#include <QTimerEvent>
#include <QToolButton>
#include <algorithm>

// Shows the step-through's position and asks for lines, but does not step by itself. A moved
// slider and a tick of the play both end in lineChosen(); the owner answers with ShowLine() once
// the line is drawn, and only then does a played line move the slider. SetLines() has to come
// before ShowLine(), because the slider cuts a value to its range.
CStepBar::CStepBar(QWidget* parent)
    : QWidget(parent),
      m_playButton(new QToolButton(this)),
      m_slider(new QSlider(Qt::Horizontal, this)),
      m_where(new QLabel(this)),
      m_pace(new QSpinBox(this)) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 2);
    m_playButton->setAutoRaise(true);
    m_playButton->setToolTip(tr("Play or pause (Space)"));
    m_slider->setRange(1, 1);
    m_slider->setFocusPolicy(Qt::NoFocus);  // the window's keys step; the slider is for the mouse
    m_slider->setToolTip(tr("The path up to this line (Ctrl+Left, Ctrl+Right)"));
    m_pace->setRange(1, 5000);
    m_pace->setValue(20);
    m_pace->setSuffix(tr(" lines/s"));
    m_pace->setToolTip(tr("The pace of the play"));
    auto* close = new QToolButton(this);
    close->setAutoRaise(true);
    close->setText(QStringLiteral("\u00d7"));
    close->setToolTip(tr("End the step-through"));
    layout->addWidget(m_playButton);
    layout->addWidget(m_slider, 1);
    layout->addWidget(m_where);
    layout->addWidget(m_pace);
    layout->addWidget(close);
    SetPlaying(false);
    connect(m_slider, &QSlider::valueChanged, this, &CStepBar::lineChosen);
    connect(m_playButton, &QToolButton::clicked, this, [this] { SetPlaying(!Playing()); });
    // A new pace takes effect at once by starting the timer again; while paused it waits for the
    // next play.
    connect(m_pace, &QSpinBox::valueChanged, this, [this] {
        if (Playing()) SetPlaying(true);
    });
    connect(close, &QToolButton::clicked, this, &CStepBar::closeAsked);
}

void CStepBar::SetLines(int32_t lines) {
    // A smaller range can move the slider's value, which would otherwise go out as a line the user
    // chose.
    const QSignalBlocker quiet(m_slider);
    m_slider->setRange(1, std::max(1, lines));
    m_slider->setPageStep(std::max(1, lines / 20));
}

void CStepBar::ShowLine(int32_t lineNumber, bool atEnd) {
    {
        // Without this, showing a line would ask for that same line again.
        const QSignalBlocker quiet(m_slider);
        m_slider->setValue(lineNumber);
    }
    m_where->setText(atEnd ? tr("end of %1 lines").arg(Lines()) : tr("line %1 of %2").arg(lineNumber).arg(Lines()));
    if (atEnd) SetPlaying(false);
}

int32_t CStepBar::Line() const { return m_slider->value(); }
int32_t CStepBar::Lines() const { return m_slider->maximum(); }
int CStepBar::Pace() const { return m_pace->value(); }

void CStepBar::SetPlaying(bool playing) {
    // Whole milliseconds: a pace of 20 gives 50 ms. Above 1000 the division gives 0, so the
    // interval is held at 1 ms and timerEvent() takes more lines a tick, 5 of them at a pace of
    // 5000.
    if (playing)
        m_play.start(std::max(1, 1000 / Pace()), this);
    else
        m_play.stop();
    m_playButton->setIcon(style()->standardIcon(playing ? QStyle::SP_MediaPause : QStyle::SP_MediaPlay));
}

void CStepBar::timerEvent(QTimerEvent* event) {
    if (event->timerId() != m_play.timerId()) return QWidget::timerEvent(event);
    // Faster than a tick a millisecond: several lines a tick.
    const int32_t step = std::max(1, Pace() / 1000);
    // Counts from the line shown, not the line last asked for: while a slow step is still being
    // drawn, a tick asks for the same line again and does not run ahead.
    if (Line() >= Lines()) return SetPlaying(false);
    emit lineChosen(std::min(Lines(), Line() + step));
}
