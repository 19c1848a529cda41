// SPDX-License-Identifier: MIT
// A lathe's constant surface speed (G96): the spindle turns faster as the tool nears the axis, up to
// its clamp, so a feed per revolution takes a time that depends on the radius all along the move.
#pragma once

#include "state/view_state.h"

// The minutes a straight feed from radius `fromX` to `toX` (positions, in the unit of the first move)
// of `length` takes at `feed` per revolution (in that unit) under G96 at the modal state's surface
// speed and clamp; -1 where it has no time (no surface speed, no feed).
double SurfaceSpeedMinutes(const ModalState& modal, double length, double fromX, double toX, double feed);
