// SPDX-License-Identifier: MIT
// The choice of reading.
#include "run/reading_choice.h"

#include "input/classic/classic_reading.h"
#include "input/fanuc/fanuc_reading.h"
#include "input/ngc/ngc_reading.h"

// Made without zeroing the slots' words, which each line writes before the pass reads them: a
// reader's pages are touched only as far as its runs' files need.
Readings::Readings() : classic_(new ClassicReading), ngc_(new NgcReading), fanuc_(new FanucReading) {}

Reading* Readings::Of(int32_t dialect) const {
    if (dialect == kDialectModern) return ngc_.get();
    if (dialect == kDialectFanuc) return fanuc_.get();
    return classic_.get();
}
