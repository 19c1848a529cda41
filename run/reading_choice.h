// SPDX-License-Identifier: MIT
// The reading a run's reader drives for each dialect of the request.
#pragma once
#include <cstdint>
#include <memory>

#include "input/reading.h"

// The dialects that have a reading of their own: kDialectClassic .. kDialectModern.
constexpr int32_t kReadingDialects = 2;

// A reading for the dialect (one below kReadingDialects), made once for a reader and kept for all
// its runs.
std::unique_ptr<Reading> MakeReading(int32_t dialect);
