// SPDX-License-Identifier: MIT
// The reading of each dialect.
#include "run/reading_choice.h"

#include <cassert>

#include "input/classic/classic_reading.h"
#include "input/ngc/ngc_reading.h"

std::unique_ptr<Reading> MakeReading(int32_t dialect) {
    assert(dialect >= 0 && dialect < kReadingDialects);
    // Made without zeroing the slots' words, which each line writes before the pass reads them: a
    // reader's pages are touched only as far as its runs' files need.
    if (dialect == kDialectModern) return std::unique_ptr<Reading>(new NgcReading);
    return std::unique_ptr<Reading>(new ClassicReading);
}
