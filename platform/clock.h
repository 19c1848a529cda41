// SPDX-License-Identifier: MIT
// Millisecond tick count for the time slices of a run.
#pragma once
#include <cstdint>

// Milliseconds of a steady clock; wraps around after about 49.7 days.
uint32_t TickCount();

// True when TickCount() - t0 is certainly below `bound` now, as far as the coarse clock
// (the steady clock's cheap sibling, a few nanoseconds a read) can tell; false when it
// cannot, and always while tests replace the clock, so that they see every TickCount().
bool ElapsedSurelyBelow(uint32_t t0, uint32_t bound);

// Tests replace the clock; nullptr restores the steady clock.
extern uint32_t (*tickSource)();
