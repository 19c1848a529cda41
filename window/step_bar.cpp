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

#include "window/screen_reader.h"

namespace {

constexpr int kFrameMs = 17;  // at most about 60 frames a second
constexpr int kMostPace = 10000;

}  // namespace

int64_t PlayLineDue(int32_t fromLine, int64_t elapsedMs, int32_t pace) {
    return fromLine + std::max<int64_t>(0, elapsedMs) * pace / 1000;
}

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
    m_pace->setRange(1, kMostPace);
    m_pace->setValue(20);
    m_pace->setSuffix(tr(" lines/s"));
    m_pace->setToolTip(tr("The pace of the play"));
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
    layout->addWidget(m_pace);
    layout->addWidget(close);
    SetPlaying(false);
    connect(m_slider, &QSlider::valueChanged, this, &CStepBar::lineChosen);
    connect(m_playButton, &QToolButton::clicked, this, [this] { SetPlaying(!Playing()); });
    connect(m_pace, &QSpinBox::valueChanged, this, [this] {
        if (Playing()) SetPlaying(true);
    });
    connect(close, &QToolButton::clicked, this, &CStepBar::closeAsked);
}

void CStepBar::SetLines(int32_t lines) {
    const QSignalBlocker quiet(m_slider);
    m_slider->setRange(1, std::max(1, lines));
    m_slider->setPageStep(std::max(1, lines / 20));
}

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

void CStepBar::SetPlaying(bool playing) {
    if (playing) {
        // From the line shown, or on from the last frame's when the pace changes during the play.
        m_playFrom = m_play.isActive() ? m_playChosen : Line();
        m_playChosen = m_playFrom;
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
    if (Line() >= Lines()) return SetPlaying(false);
    const int64_t due = std::min<int64_t>(Lines(), PlayLineDue(m_playFrom, m_playClock.elapsed(), Pace()));
    if (due <= m_playChosen) return;  // slower than a line a frame: none due yet
    m_playChosen = static_cast<int32_t>(due);
    emit lineChosen(m_playChosen);
}
