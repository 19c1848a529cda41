// One cleaned line as a block of ISO code, projected on the run's two axes.
#pragma once
#include <cstdint>

struct ViewRequest;

// -1 empty line, 0 rapid, 1 linear feed, 2 clockwise arc, 3 counter-clockwise arc.
typedef int32_t MotionKind;
constexpr MotionKind kEmptyLine = -1;
constexpr MotionKind kRapid = 0;
constexpr MotionKind kLinear = 1;
constexpr MotionKind kClockwiseArc = 2;
constexpr MotionKind kCounterClockwiseArc = 3;

// Uses and updates the modal state in viewState.
MotionKind InterpretBlock(const char* line, double* incFirst, double* incSecond, double* centreFirst,
                          double* centreSecond, const ViewRequest* request);
