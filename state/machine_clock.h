// SPDX-License-Identifier: MIT
// The machine's time along a pass: what its moves and dwells have taken up to the pass's line, kept
// apart from the rapid rate, which the owner chooses (rapids are timed at it when read).
#pragma once
#include <cstdint>

struct MachineClock {
    double feedSeconds;    // feeds at their rate (G94, G93, G95) and dwells (G4)
    double rapidLength;    // rapids' length, in the unit of the first move
    int64_t untimedMoves;  // feeds whose rate is not known: they take no time
};
