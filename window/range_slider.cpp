// SPDX-License-Identifier: MIT
// The two-handled slider: its groove, the span between the handles, and the handles the mouse drags.
#include "window/range_slider.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// Maps a range of whole numbers onto the widget's width and lets the mouse drag its two ends.
// PlaceOf and ValueAt convert between values and pixels, both leaving half a handle free at each
// side. A press picks the handle in m_dragged, and moves then go through ChooseValues, which
// signals, to SetValues, which keeps m_least <= m_low <= m_high <= m_most.
constexpr int kHandleWidth = 8;
constexpr int kHeight = 20;

}  // namespace

CRangeSlider::CRangeSlider(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);  // the window's keys step; the slider is for the mouse
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QSize CRangeSlider::sizeHint() const { return {200, kHeight}; }
QSize CRangeSlider::minimumSizeHint() const { return {4 * kHandleWidth, kHeight}; }

void CRangeSlider::SetRange(int32_t least, int32_t most) {
    m_least = least;
    // A reversed range shrinks to its least value, as std::clamp needs ordered bounds: (5, 3)
    // becomes 5 to 5.
    m_most = std::max(least, most);
    // Pulls the handles into the new range without a signal: 2 to 9 in a range of 1 to 5 becomes 2
    // to 5.
    SetValues(m_low, m_high);
}

void CRangeSlider::SetValues(int32_t low, int32_t high) {
    m_low = std::clamp(std::min(low, high), m_least, m_most);
    m_high = std::clamp(std::max(low, high), m_least, m_most);
    update();
}

void CRangeSlider::ChooseValues(int32_t low, int32_t high) {
    const int32_t oldLow = m_low, oldHigh = m_high;
    SetValues(low, high);
    // Compared after clamping, so a drag past the end signals nothing more.
    if (m_low != oldLow || m_high != oldHigh) emit rangeChosen(m_low, m_high);
}

int CRangeSlider::PlaceOf(int32_t value) const {
    const int span = std::max(1, width() - kHandleWidth);
    // A range of one value would divide by zero below.
    if (m_most == m_least) return kHandleWidth / 2;
    // At width 208 the span is 200: in a range of 1 to 5, value 2 lies at 4 + 50 = 54, and
    // ValueAt(54) gives 2 again.
    return kHandleWidth / 2 + static_cast<int>(std::lround(double(value - m_least) * span / (m_most - m_least)));
}

int32_t CRangeSlider::ValueAt(int x) const {
    const int span = std::max(1, width() - kHandleWidth);
    const double at = double(x - kHandleWidth / 2) / span;
    return std::clamp(m_least + static_cast<int32_t>(std::lround(at * (m_most - m_least))), m_least, m_most);
}

void CRangeSlider::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QPalette& colours = palette();
    const int middle = height() / 2;
    painter.fillRect(QRect(kHandleWidth / 2, middle - 2, width() - kHandleWidth, 4), colours.mid());
    const int low = PlaceOf(m_low), high = PlaceOf(m_high);
    painter.fillRect(QRect(low, middle - 2, high - low + 1, 4), isEnabled() ? colours.highlight() : colours.mid());
    for (const int at : {low, high}) {
        const QRect handle(at - kHandleWidth / 2, 2, kHandleWidth, height() - 4);
        painter.fillRect(handle, colours.button());
        painter.setPen(colours.color(QPalette::Dark));
        // The outline is drawn one pixel beyond the rectangle's size, hence the smaller one.
        painter.drawRect(handle.adjusted(0, 0, -1, -1));
    }
}

void CRangeSlider::mousePressEvent(QMouseEvent* event) {
    if (!isEnabled() || event->button() != Qt::LeftButton) return;
    const int x = static_cast<int>(event->position().x());
    const int32_t value = ValueAt(x);
    // The nearer handle; where they meet, the one on the side the press is on.
    const int toLow = std::abs(x - PlaceOf(m_low)), toHigh = std::abs(x - PlaceOf(m_high));
    // Midway between two separate handles the high one is taken, as the value there is not below
    // m_low.
    m_dragged = toLow < toHigh || (toLow == toHigh && value < m_low) ? 1 : 2;
    // The handle jumps to the press at once, without waiting for a move.
    mouseMoveEvent(event);
}

void CRangeSlider::mouseMoveEvent(QMouseEvent* event) {
    if (m_dragged == 0) return;
    const int32_t value = ValueAt(static_cast<int>(event->position().x()));
    // Stops at the other handle: with 2 to 5, dragging the low one to 8 gives 5 to 5. Otherwise
    // SetValues would swap the two in mid-drag.
    if (m_dragged == 1) ChooseValues(std::min(value, m_high), m_high);
    else ChooseValues(m_low, std::max(value, m_low));
}

void CRangeSlider::mouseReleaseEvent(QMouseEvent*) { m_dragged = 0; }
