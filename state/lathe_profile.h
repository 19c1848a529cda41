// SPDX-License-Identifier: MIT
// The profile of a lathe cycle (G70, G71, G72 and their .1 .2) as its subroutine's moves give it,
// gathered by the pass while the reader runs the subroutine, in the XZ plane.
#pragma once
#include <cstdint>

// Moves a profile may have: a longer one is passed over and counted, so a pass's record stays bounded.
constexpr int32_t kLatheMostSegments = 1024;

// One move of the profile: it starts where the one before ends (the first at the cycle's start).
struct LatheSegment {
    int32_t kind;   // a MotionKind: kRapid, kLinear, kClockwiseArc, kCounterClockwiseArc
    double endX, endZ;
    double centreX, centreZ;  // of an arc, absolute
};

struct LatheProfile {
    int32_t cycle;         // 0: none gathered; else the G code in tenths: 700, 710, 711, 712, 720 ..
    int32_t count;         // segments gathered
    int32_t overflow;      // the profile had more than kLatheMostSegments moves: the cycle is passed over
    int32_t motionBefore;  // the modal motion before the cycle, which the profile's moves must not leave
    int32_t lineNumber;    // the cycle's line in the pass: an error about its passes names it
    double startX, startY, startZ;  // the cycle's start point, where the tool is left afterwards
    double stock;          // D: stock left on the profile by the roughing passes
    double depth;          // I: the depth of each roughing pass
    double retract;        // R: how far the tool backs off the cut
    double finishStock;    // E: the stock G70's last pass leaves (D its first)
    int32_t passes;        // G70's P: its passes along the profile (1 without P)
    LatheSegment segments[kLatheMostSegments];
};
