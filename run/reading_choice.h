// SPDX-License-Identifier: MIT
// The choice of reading: the reading a run's reader drives for the request's dialect.
#pragma once
#include <cstdint>
#include <memory>

#include "input/reading.h"

// One reading of each kind, made once for a reader and kept for all its runs.
class Readings {
public:
    Readings();
    // The reading of a dialect: the NGC reading for kDialectModern, the Fanuc one for kDialectFanuc,
    // the classic reading for any other
    // (a request's kDialectAuto is chosen before its run reads the file).
    Reading* Of(int32_t dialect) const;

private:
    std::unique_ptr<Reading> classic_;
    std::unique_ptr<Reading> ngc_;
    std::unique_ptr<Reading> fanuc_;
};
