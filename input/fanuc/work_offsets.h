// SPDX-License-Identifier: MIT
// The work offsets a Fanuc or Haas mill has beyond the NGC machine's: the extra systems G54.1 P1-P48
// (Haas G154 P1-P99) that G10 L20 P sets, the external offset G10 L2 P0 under every system, and
// G52's local offset over it. Each is written as NGC blocks: an extra system in force is G59.3,
// which a Fanuc control does not have, with its offsets; the external and local offsets add up to
// the NGC machine's G52.
#pragma once
#include <cstdint>

constexpr int32_t kFanucExtraSystems = 99;

struct FanucWorkOffsets {
    int32_t extra;                             // the extra system in force, 1 .. 99; 0 a G54-G59 one
    double extraOffset[kFanucExtraSystems][3]; // G10 L20 P: X Y Z of each
    double external[3];                        // G10 L2 P0
    double local[3];                           // G52
};

// The NGC block that puts extra system `number`'s offsets in G59.3 and selects it, into `out`
// (at least 160 bytes); false for a number out of 1 .. kFanucExtraSystems.
bool FanucExtraSystemBlock(FanucWorkOffsets* offsets, int32_t number, char* out);

// G10 L20 P: sets the axes given of extra system `number`; true when it is the one in force, whose
// block FanucExtraSystemBlock then writes again. False also for a number out of range.
bool SetFanucExtraOffset(FanucWorkOffsets* offsets, int32_t number, const bool* given, const double* value);

// The NGC G52 block of the external and the local offsets together, into `out` (at least 160 bytes).
void FanucShiftBlock(const FanucWorkOffsets& offsets, char* out);
