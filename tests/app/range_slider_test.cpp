// SPDX-License-Identifier: MIT
// The two-handled slider under the mouse: a press takes the nearer handle, a drag moves it and
// never past the other, and each change is signalled once.
#include "window/range_slider.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <utility>
#include <vector>

namespace {

void Send(CRangeSlider* slider, QEvent::Type type, int x, Qt::MouseButtons held) {
    const QPointF at(x, 10);
    QMouseEvent event(type, at, slider->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(slider, &event);
}

TEST(RangeSlider, ThePressTakesTheNearerHandleAndTheDragMovesItUpToTheOther) {
    CRangeSlider slider;
    slider.resize(108, 20);  // 100 pixels between the ends' handle centres: one a value from 0 to 100
    slider.SetRange(0, 100);
    slider.SetValues(20, 60);
    std::vector<std::pair<int32_t, int32_t>> chosen;
    QObject::connect(&slider, &CRangeSlider::rangeChosen, [&](int32_t low, int32_t high) { chosen.push_back({low, high}); });
    // Near the low handle (at 24 px): it follows to 34 px, value 30; then past the high one, it stops there.
    Send(&slider, QEvent::MouseButtonPress, 26, Qt::LeftButton);
    Send(&slider, QEvent::MouseMove, 34, Qt::LeftButton);
    Send(&slider, QEvent::MouseMove, 90, Qt::LeftButton);
    Send(&slider, QEvent::MouseButtonRelease, 90, Qt::NoButton);
    EXPECT_EQ(slider.Low(), 60);
    EXPECT_EQ(slider.High(), 60);
    // Right of both: the high handle.
    Send(&slider, QEvent::MouseButtonPress, 94, Qt::LeftButton);
    Send(&slider, QEvent::MouseButtonRelease, 94, Qt::NoButton);
    EXPECT_EQ(slider.High(), 90);
    const std::vector<std::pair<int32_t, int32_t>> expected = {{22, 60}, {30, 60}, {60, 60}, {60, 90}};
    EXPECT_EQ(chosen, expected);
}

}  // namespace
