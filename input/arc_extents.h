// SPDX-License-Identifier: MIT
// How far an arc reaches from its start point along the two axes.
#pragma once
#include <cstdint>

// Where the start and end lie at different distances from the centre (relative to the start), moves
// it to the nearer of the two centres on the chord's bisector with the mean of the two radii.
void CorrectArcCentre(double incFirst, double incSecond, double* centreFirst, double* centreSecond);

// The largest and smallest offsets from the start point that the arc reaches on each axis.
void ArcExtents(int32_t clockwise, double incFirst, double incSecond, double centreFirst,
                double centreSecond, double* maxOffFirst, double* minOffFirst, double* maxOffSecond,
                double* minOffSecond);
