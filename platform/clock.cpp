// Steady millisecond clock behind a replaceable source.
#include "platform/clock.h"

#include <ctime>

uint32_t (*tickSource)() = nullptr;

uint32_t TickCount() {
    if (tickSource) return tickSource();
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    uint64_t ms = static_cast<uint64_t>(now.tv_sec) * 1000u + static_cast<uint64_t>(now.tv_nsec) / 1000000u;
    return static_cast<uint32_t>(ms);
}
