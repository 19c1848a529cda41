// SPDX-License-Identifier: MIT
// A lathe cycle's profile offset by a distance (the stock a pass leaves), on the side away from the
// way onto it, as rs274 offsets it: each move moved along its normal (an arc's radius changed), the
// corners that open joined by an arc about the profile's corner, those that close cut where the
// moves meet.
#pragma once
#include <cstdint>

#include "state/lathe_profile.h"

// The side a profile from (startX, startZ) is offset to: +1 to the right of its way, -1 to the left,
// from the way onto it (to `first`'s end) and the chord from the start to its last move's start, as
// rs274 chooses it.
double ProfileOffsetSide(double startX, double startZ, const LatheSegment& first, double lastStartX, double lastStartZ);

// Offsets moves[1 .. count-1] (moves[0] is the way onto the profile, kept but for its end, which
// becomes the offset profile's start) by `distance` to the right of their way (to the left below 0)
// into out (2 * count moves at most), and returns how many it wrote. An arc whose radius the offset
// takes below 0.001 is left out. A distance of 0, or no move after the way onto it, copies the profile.
int32_t OffsetLatheProfile(const LatheSegment* moves, int32_t count, double distance, LatheSegment* out);

// Where the move `last` from (fromX, fromZ) ends, offset by `distance` as OffsetLatheProfile offsets it:
// the offset profile's end.
void OffsetMoveEnd(const LatheSegment& last, double fromX, double fromZ, double distance, double* endX, double* endZ);
