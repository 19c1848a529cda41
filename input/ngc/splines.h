// SPDX-License-Identifier: MIT
// G5 (cubic) and G5.1 (quadratic) splines in the XY plane: their control points from the block's
// words, and the straight pieces they are drawn and measured by, one at a time.
#pragma once
#include <cstdint>

#include "render/view_transform.h"

struct CycleWalk;
struct ModalState;
struct ModernBlockWords;
struct ModernMove;

// A spline's inner control points, absolute, in the unit of the first move; the outer ones are the
// move's start and end. Z stays the start's.
struct SplineControls {
    int32_t order;  // 3: quadratic, through `first`; 4: cubic, through `first` then `second`
    Point3 first;   // G5.1: start + I J; G5: start + I J (or minus the last G5's P Q)
    Point3 second;  // G5: end + P Q
};

// Plans a G5 or G5.1 block into the move (kind kLinear, cycleOut kCycleSpline, `end` the block's X Y).
// False for a block a controller refuses (out of G17, a Z word, G5 without P and Q, G5.1 without I
// or J): it is left a straight feed to its end. G5 keeps minus its P Q for the next G5 without I J.
bool PlanSpline(ModalState* modal, const ModernBlockWords& words, double factor, ModernMove* move);

// The spline's pieces, as BeginCycleWalk and NextCyclePiece give them: straight feeds between points
// on the curve, so many that no piece strays from it by more than 1/50000 of the control
// polygon's length, and cut where X or Y turns back, so that the pieces reach the curve's bounds.
void BeginSplineWalk(CycleWalk* walk);
bool NextSplinePiece(CycleWalk* walk, ModernMove* piece);
int64_t SplineMoveCount(const ModernMove& cycle);
