// SPDX-License-Identifier: MIT
// Steady millisecond clock behind a replaceable source.
#include "platform/clock.h"

#include <ctime>

uint32_t (*tickSource)() = nullptr;

namespace {

uint32_t Milliseconds(const struct timespec& t) {
    uint64_t ms = static_cast<uint64_t>(t.tv_sec) * 1000u + static_cast<uint64_t>(t.tv_nsec) / 1000000u;
    return static_cast<uint32_t>(ms);
}

// How far the coarse clock may lag the steady one, in whole milliseconds, with a millisecond
// for the truncation of each; -1 when there is no usable coarse clock.
int32_t CoarseLag() {
#ifdef CLOCK_MONOTONIC_COARSE
    struct timespec resolution;
    if (clock_getres(CLOCK_MONOTONIC_COARSE, &resolution) != 0 || resolution.tv_sec != 0) return -1;
    return static_cast<int32_t>(resolution.tv_nsec / 1000000) + 2;
#else
    return -1;
#endif
}

}  // namespace

uint32_t TickCount() {
    if (tickSource) return tickSource();
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return Milliseconds(now);
}

bool ElapsedSurelyBelow(uint32_t t0, uint32_t bound) {
#ifdef CLOCK_MONOTONIC_COARSE
    // The coarse clock is the steady clock as of its last tick: never ahead of it, and behind
    // it by at most its resolution. A read of the steady clock costs some 30 ns in a virtual
    // machine, which per line of a large program adds up.
    static const int32_t lag = CoarseLag();
    if (tickSource || lag < 0) return false;
    struct timespec now;
    if (clock_gettime(CLOCK_MONOTONIC_COARSE, &now) != 0) return false;
    const int32_t coarseElapsed = static_cast<int32_t>(Milliseconds(now) - t0);
    return coarseElapsed >= -lag && coarseElapsed < static_cast<int32_t>(bound) - lag;
#else
    (void)t0;
    (void)bound;
    return false;
#endif
}
