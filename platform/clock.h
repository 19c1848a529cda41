// Millisecond tick count for the time slices of a run.
#pragma once
#include <cstdint>

// Milliseconds of a steady clock; wraps around after about 49.7 days.
uint32_t TickCount();

// Tests replace the clock; nullptr restores the steady clock.
extern uint32_t (*tickSource)();
