// SPDX-License-Identifier: MIT
// The user's view without a window: zoom about a point, pan by a drag, the limits, the preview's
// move and the request it fills.
#include "window/user_view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "run/fit.h"
#include "state/view_request.h"

namespace {

constexpr ViewPoint kMiddle = {313, 196};  // of a 627 x 392 area's picture band
constexpr ViewPoint kFitOrigin = {120, 301};

// Where a point drawn at `f` in the fit lies in the view, before the run cuts to whole pixels.
ViewPoint InView(const UserView& view, ViewPoint f) {
    return {kMiddle.x + view.Zoom() * (f.x - kMiddle.x) + view.Pan().x,
            kMiddle.y + view.Zoom() * (f.y - kMiddle.y) + view.Pan().y};
}

// The point of the fit that the view shows at `q`.
ViewPoint InFit(const UserView& view, ViewPoint q) {
    return {kMiddle.x + (q.x - kMiddle.x - view.Pan().x) / view.Zoom(),
            kMiddle.y + (q.y - kMiddle.y - view.Pan().y) / view.Zoom()};
}

struct ZoomStep {
    double factor;
    ViewPoint at;
};

const ZoomStep kSteps[] = {{1.25, {200, 150}},  {1.25 * 1.25 * 1.25, {450, 300}}, {0.8, {100, 80}},
                           {std::sqrt(1.25), {320, 200}}, {40.0, {-30, 500}},     {0.01, {600, 10}}};

TEST(UserView, ZoomKeepsThePointUnderThePointerWhereItIs) {
    UserView view;
    for (const ZoomStep& s : kSteps) {
        const ViewPoint f = InFit(view, s.at);
        const double zoom = view.Zoom();
        ASSERT_TRUE(view.ZoomAbout(s.at, s.factor, kMiddle)) << s.factor;
        EXPECT_DOUBLE_EQ(view.Zoom(), zoom * s.factor) << s.factor;
        EXPECT_NEAR(InView(view, f).x, s.at.x, 1e-6) << s.factor;
        EXPECT_NEAR(InView(view, f).y, s.at.y, 1e-6) << s.factor;
    }
}

// The run draws at whole pixels: the origin goes to the pixel nearest the one that keeps the
// pointer's model point, on either side of zero.
TEST(UserView, WithTheFitsOriginZoomPutsTheDrawnOriginOnTheNearestPixel) {
    for (ViewPoint fitOrigin : {kFitOrigin, ViewPoint{-40, -7}}) {
        UserView view;
        view.SetFitOrigin(fitOrigin);
        for (const ZoomStep& s : kSteps) {
            const ViewPoint before = view.DrawnOrigin(view.Zoom(), view.Pan(), kMiddle);
            const double r = std::clamp(view.Zoom() * s.factor, UserView::kMinZoom, UserView::kMaxZoom) / view.Zoom();
            ASSERT_TRUE(view.ZoomAbout(s.at, s.factor, kMiddle));
            const ViewPoint after = view.DrawnOrigin(view.Zoom(), view.Pan(), kMiddle);
            EXPECT_EQ(after.x, std::round(s.at.x - r * (s.at.x - before.x))) << s.factor << " " << fitOrigin.x;
            EXPECT_EQ(after.y, std::round(s.at.y - r * (s.at.y - before.y))) << s.factor << " " << fitOrigin.x;
        }
    }
}

TEST(UserView, ZoomInThenOutIsTheFitAgainToThePixel) {
    for (bool fitKnown : {false, true}) {
        UserView view;
        if (fitKnown) view.SetFitOrigin(kFitOrigin);
        // Fractions of a wheel notch, whose factors are not exact in binary.
        for (int i = 0; i < 3; ++i) view.ZoomAbout({200 + 50.0 * i, 120}, std::pow(1.25, 0.7), kMiddle);
        for (int i = 2; i >= 0; --i) view.ZoomAbout({200 + 50.0 * i, 120}, std::pow(1.25, -0.7), kMiddle);
        EXPECT_EQ(view.Zoom(), 1.0) << fitKnown;
        if (fitKnown) {
            EXPECT_EQ(view.DrawnOrigin(view.Zoom(), view.Pan(), kMiddle), kFitOrigin);
        } else {
            EXPECT_NEAR(view.Pan().x, 0.0, 1e-9);
            EXPECT_NEAR(view.Pan().y, 0.0, 1e-9);
        }
        EXPECT_EQ(view.Reset(), !(view.Pan() == ViewPoint{}));
        EXPECT_EQ(view.Pan(), ViewPoint{});
        EXPECT_FALSE(view.Reset());  // already the fit
    }
}

TEST(UserView, DragsAddTheirShiftsToThePanAndToTheDrawnOrigin) {
    for (bool fitKnown : {false, true}) {
        UserView view;
        if (fitKnown) view.SetFitOrigin({-3, 2});  // near zero, where the run's cut changes direction
        view.ZoomAbout({250, 170}, std::pow(1.25, 3.3), kMiddle);
        const double zoom = view.Zoom();
        const ViewPoint pan = view.Pan();
        const ViewPoint origin = view.DrawnOrigin(view.Zoom(), pan, kMiddle);
        view.StartDrag({200, 200}, kMiddle);
        EXPECT_TRUE(view.DragTo({215, 190}, kMiddle));
        EXPECT_TRUE(view.DragTo({230, 195}, kMiddle));  // from the start, not from the last move
        view.StartDrag({10, 10}, kMiddle);
        EXPECT_TRUE(view.DragTo({7, 22}, kMiddle));
        EXPECT_FALSE(view.DragTo({7, 22}, kMiddle));
        const ViewPoint shift = {30 - 3, -5 + 12};
        if (fitKnown) {
            EXPECT_EQ(view.DrawnOrigin(view.Zoom(), view.Pan(), kMiddle),
                      (ViewPoint{origin.x + shift.x, origin.y + shift.y}));
        } else {
            EXPECT_EQ(view.Pan(), (ViewPoint{pan.x + shift.x, pan.y + shift.y}));
        }
        EXPECT_EQ(view.Zoom(), zoom);
    }
}

TEST(UserView, ZoomAndPanAreHeldToTheirLimits) {
    UserView view;
    EXPECT_TRUE(view.ZoomAbout({100, 100}, 1e9, kMiddle));
    EXPECT_EQ(view.Zoom(), UserView::kMaxZoom);
    EXPECT_FALSE(view.ZoomAbout({100, 100}, 2.0, kMiddle));
    EXPECT_TRUE(view.ZoomAbout({100, 100}, 1e-12, kMiddle));
    EXPECT_EQ(view.Zoom(), UserView::kMinZoom);
    EXPECT_FALSE(view.ZoomAbout({100, 100}, 0.5, kMiddle));

    EXPECT_TRUE(view.Set(2.0, {1e12, -1e12}));
    EXPECT_EQ(view.Pan(), (ViewPoint{UserView::kPanLimit, -UserView::kPanLimit}));
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (ViewPoint bad : {ViewPoint{nan, 0}, ViewPoint{0, std::numeric_limits<double>::infinity()}}) {
        EXPECT_FALSE(view.Set(4.0, bad));
        EXPECT_EQ(view.Zoom(), 2.0);
        EXPECT_EQ(view.Pan(), (ViewPoint{UserView::kPanLimit, -UserView::kPanLimit}));
    }
}

TEST(UserView, PreviewMovesTheOldPictureOntoTheNewViewAndHidesWhenBlownUp) {
    UserView unknown;
    unknown.KeepPreviewView(1.0, {});
    unknown.Set(2.0, {});
    EXPECT_FALSE(unknown.PreviewFor(kMiddle).has_value());  // where the run draws is not known yet

    UserView view;
    view.SetFitOrigin(kFitOrigin);
    view.KeepPreviewView(1.0, {});  // the fit was drawn
    const ViewPoint pointer = {400, 120};
    view.ZoomAbout(pointer, 2.0, kMiddle);
    const std::optional<PreviewMove> move = view.PreviewFor(kMiddle);
    ASSERT_TRUE(move.has_value());
    EXPECT_EQ(move->from, kFitOrigin);
    EXPECT_EQ(move->to, view.DrawnOrigin(view.Zoom(), view.Pan(), kMiddle));
    EXPECT_EQ(move->scale, 2.0);
    EXPECT_TRUE(move->shown);
    // The old picture's pixel under the pointer stays under it.
    EXPECT_NEAR(move->to.x + move->scale * (pointer.x - move->from.x), pointer.x, 1.0);
    EXPECT_NEAR(move->to.y + move->scale * (pointer.y - move->from.y), pointer.y, 1.0);

    view.ZoomAbout(pointer, 5.0, kMiddle);  // 10 times the preview's view
    EXPECT_EQ(view.PreviewFor(kMiddle)->scale, 10.0);
    EXPECT_FALSE(view.PreviewFor(kMiddle)->shown);
}

TEST(UserView, RequestGetsTheViewAndTheRunDrawsAtTheDrawnOrigin) {
    UserView view;
    view.SetFitOrigin(kFitOrigin);
    view.ZoomAbout({500, 90}, 1.25 * 1.25, kMiddle);
    view.StartDrag({0, 0}, kMiddle);
    view.DragTo({-17, 44}, kMiddle);
    ViewRequest request;
    MakeViewRequest(&request, "part.nc", 627, 392, "XZ", kOrientationInverted);
    view.FillRequest(&request);
    EXPECT_EQ(request.zoom, view.Zoom());
    EXPECT_EQ(request.panX, view.Pan().x);
    EXPECT_EQ(request.panY, view.Pan().y);
    EXPECT_STREQ(request.fileName, "part.nc");
    EXPECT_STREQ(request.axisLetters, "XZ");
    EXPECT_EQ(request.orientation, kOrientationInverted);
    EXPECT_EQ(request.areaRight, 627);

    Fit fit = {0.0, 0.0, 1.0, static_cast<int32_t>(kFitOrigin.x), static_cast<int32_t>(kFitOrigin.y)};
    ApplyUserView(&request, static_cast<int32_t>(kMiddle.x), static_cast<int32_t>(kMiddle.y), &fit);
    EXPECT_EQ((ViewPoint{static_cast<double>(fit.originX), static_cast<double>(fit.originY)}),
              view.DrawnOrigin(view.Zoom(), view.Pan(), kMiddle));
}

}  // namespace
