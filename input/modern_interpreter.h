// One cleaned line of the modern reading as a block of RS-274/NGC code, on three axes.
#pragma once
#include <cstdint>

#include "input/block_interpreter.h"
#include "render/view_transform.h"
#include "state/view_state.h"

// What one block does to the tool. Coordinates are X, Y, Z in the unit of the program's first move.
struct ModernMove {
    MotionKind kind;  // kEmptyLine: nothing moves; kRapid, kLinear, kClockwiseArc, kCounterClockwiseArc
    Point3 start;
    Point3 end;
    Point3 centre;    // of an arc, absolute; its plane's normal coordinate is the start's
    int32_t plane;    // an arc's plane: kPlaneXY, kPlaneZX, kPlaneYZ; its sense of clockwise is the plane's
    int32_t turns;    // an arc's whole turns beyond the first (P2 and more), at most kMostExtraTurns
};

constexpr int32_t kMostExtraTurns = 15;

// Interprets one cleaned line with the modern modal state in *state, updates that state and the
// position axisX, axisY, axisZ, and says in *move what the block does. Lines with words that cannot
// be evaluated are counted in state->unevaluatedLines during the drawing pass (the one
// pass a redraw of an unchanged file reads).
void InterpretModernBlock(ViewState* state, const char* line, ModernMove* move);
