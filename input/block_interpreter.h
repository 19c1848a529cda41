// One cleaned line as a block of ISO code, projected on the run's two axes.
#pragma once
#include <cstdint>

#include "state/view_state.h"

// -1 empty line, 0 rapid, 1 linear feed, 2 clockwise arc, 3 counter-clockwise arc.
typedef int32_t MotionKind;
constexpr MotionKind kEmptyLine = -1;
constexpr MotionKind kRapid = 0;
constexpr MotionKind kLinear = 1;
constexpr MotionKind kClockwiseArc = 2;
constexpr MotionKind kCounterClockwiseArc = 3;

// Interprets one cleaned line with the modal state in viewState, and updates that state. Returns
// the block's kind; *incFirst, *incSecond get the increments from the current position to the
// block's end point and *centreFirst, *centreSecond the arc centre relative to its start point.
MotionKind InterpretBlock(const char* line, double* incFirst, double* incSecond, double* centreFirst,
                          double* centreSecond, const ViewRequest* request);

// Puts the modal state of both readings in *state to its start: absolute mode, linear feed, the last
// absolute position at zero; for the modern reading the position X Y Z at zero, G0, G17, no unit yet,
// relative arc centres, G90, radius mode.
void ResetModalState(ViewState* state);
