// SPDX-License-Identifier: MIT
// Marks of a print's retractions and primes: a small square where the filament is drawn back
// (magenta) and where it is pushed again with the head at rest (blue), when the request asks.
#pragma once

#include "input/ngc/modern_interpreter.h"
#include "run/move_projection.h"

struct RunRecord;

constexpr uint32_t kRetractionColour = 0xC020C0;
constexpr uint32_t kPrimeColour = 0x2060F0;

// Marks `move` of the drawing pass, whatever else draws it, at its start: a retraction (its E
// falls), a prime (the extruder's own move that pushes); nothing for any other move, for a program
// that does not print, outside the Z range shown, or unless the request asks.
void MarkRetraction(RunRecord* run, const ModernMove& move, ViewedAxes axes);
