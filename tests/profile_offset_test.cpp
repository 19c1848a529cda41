// SPDX-License-Identifier: MIT
// A lathe profile offset by its stock: the corners that open get an arc about the corner, those that
// close are cut where the offset moves meet, and an arc the offset shrinks to nothing is left out.
#include "input/ngc/profile_offset.h"

#include <gtest/gtest.h>

#include <cmath>

#include "state/modal_codes.h"

namespace {

// A way on from (X0 Z5) to X0 Z0, then down the face to X-4, then along -Z (the corner at X-4 Z0).
const LatheSegment kStep[] = {
    {kRapid, 0, 0, 0, 0},
    {kLinear, -4, 0, 0, 0},
    {kLinear, -4, -6, 0, 0},
};

// The offset goes to the right of the way for a distance above 0: for this profile, which turns right
// at its corner, the inside.
TEST(ProfileOffset, ACornerThatOpensIsRoundedAboutIt) {
    // To the left of the way down (-X) is +Z: the face moves to Z1, the cut along Z to X-5.
    LatheSegment out[8];
    const int32_t n = OffsetLatheProfile(kStep, 3, -1.0, out);
    ASSERT_EQ(n, 4);
    EXPECT_DOUBLE_EQ(out[0].endZ, 1);  // the way on ends at the offset face
    EXPECT_DOUBLE_EQ(out[1].endX, -4);
    EXPECT_DOUBLE_EQ(out[1].endZ, 1);
    EXPECT_EQ(out[2].kind, kClockwiseArc);
    EXPECT_DOUBLE_EQ(out[2].centreX, -4);  // about the profile's corner
    EXPECT_DOUBLE_EQ(out[2].centreZ, 0);
    EXPECT_DOUBLE_EQ(out[2].endX, -5);
    EXPECT_DOUBLE_EQ(out[2].endZ, 0);
    EXPECT_DOUBLE_EQ(out[3].endX, -5);
    EXPECT_DOUBLE_EQ(out[3].endZ, -6);
}

TEST(ProfileOffset, ACornerThatClosesIsCutWhereTheMovesMeet) {
    LatheSegment out[8];
    const int32_t n = OffsetLatheProfile(kStep, 3, 1.0, out);
    ASSERT_EQ(n, 3);
    EXPECT_DOUBLE_EQ(out[0].endZ, -1);
    EXPECT_DOUBLE_EQ(out[1].endX, -3);
    EXPECT_DOUBLE_EQ(out[1].endZ, -1);
    EXPECT_DOUBLE_EQ(out[2].endX, -3);
    EXPECT_DOUBLE_EQ(out[2].endZ, -6);
}

TEST(ProfileOffset, AnArcShrunkToNothingIsLeftOut) {
    // A quarter of radius 0.5 round the corner (clockwise in Z X), offset inwards by 1.
    const LatheSegment round[] = {
        {kRapid, 0, 0, 0, 0},
        {kLinear, -3.5, 0, 0, 0},
        {kClockwiseArc, -4, -0.5, -3.5, -0.5},
        {kLinear, -4, -6, 0, 0},
    };
    LatheSegment out[8];
    const int32_t n = OffsetLatheProfile(round, 4, 1.0, out);
    ASSERT_EQ(n, 3);
    EXPECT_DOUBLE_EQ(out[1].endX, -3);
    EXPECT_DOUBLE_EQ(out[1].endZ, -1);
    EXPECT_DOUBLE_EQ(out[2].endX, -3);
    EXPECT_DOUBLE_EQ(out[2].endZ, -6);
}

// Back and forth along X at Z0: the U-turn at X5 is cut across, which tilts the move to X10 so that it
// meets the move back to X0 at that move's end; the full circle after the move cut to a point still
// meets it at a finite point.
TEST(ProfileOffset, AMoveTheCornerBeforeCutsToAPointStillMeetsAnArc) {
    const LatheSegment profile[] = {
        {kRapid, 15, 0, 0, 0},
        {kLinear, 5, 0, 0, 0},
        {kLinear, 10, 0, 0, 0},
        {kLinear, 0, 0, 0, 0},
        {kCounterClockwiseArc, 0, 0, 9, 0},
    };
    LatheSegment out[8];
    const int32_t n = OffsetLatheProfile(profile, 5, 2.5, out);
    ASSERT_EQ(n, 5);
    for (int32_t i = 0; i < n; ++i) {
        EXPECT_TRUE(std::isfinite(out[i].endX) && std::isfinite(out[i].endZ)) << "move " << i;
    }
    EXPECT_EQ(out[4].kind, kCounterClockwiseArc);  // grown to radius 11.5 about X9
    EXPECT_DOUBLE_EQ(out[4].endX, -2.5);
    EXPECT_DOUBLE_EQ(out[4].endZ, 0);
}

// rs274's side: the way on, seen from the chord to the last move's start.
TEST(ProfileOffset, TheSideIsRs274s) {
    EXPECT_EQ(ProfileOffsetSide(0, 5, kStep[0], -4, 0), -1.0);  // from Z5 the way on is clockwise of the chord
    EXPECT_EQ(ProfileOffsetSide(0, -5, kStep[0], -4, 0), 1.0);  // from Z-5 anticlockwise
}

}  // namespace
