// SPDX-License-Identifier: MIT
// A program that turns one rotary axis, seen in the oblique view: its path wrapped about that axis
// as the axis carries the work (A about X, B about Y, C about Z), and bounds that hold for it.
#pragma once
#include <cstdint>

#include "input/ngc/modern_interpreter.h"
#include "render/view_transform.h"
#include "state/program_figures.h"

// The rotary axis the oblique view wraps the program about: 0 A, 1 B, 2 C; -1 when its moves turn
// none, or more than one (a 5-axis program's X Y Z are drawn as programmed).
int32_t WrapAxisOf(const ProgramFigures& figures);

// The point turned `degrees` about the axis through the origin: A and C turn Y into Z and X into Y
// (right-handed about X and Z), B turns X into Z, as LinuxCNC's preview turns them.
Point3 WrapPoint(const Point3& point, int32_t axis, double degrees);

// Widens figures->wrappedMin and wrappedMax by the move wrapped about the figures' first rotary
// axis, its angle changing evenly along it: bounds that hold however finely it is drawn.
void WidenWrappedMove(ProgramFigures* figures, const ModernMove& move);

// The X Y Z box the oblique view fits: the bounds, with the wrapped path's when the view wraps it.
void ObliqueBoundsOf(const ProgramFigures& figures, double min[3], double max[3]);
