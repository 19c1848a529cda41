// SPDX-License-Identifier: MIT
// A Fanuc mill's extra work systems, external and local offsets as NGC blocks.
#include "input/fanuc/work_offsets.h"

#include <cstdio>

#include "input/fanuc/fanuc_blocks.h"

namespace {

void PutAxes(const char* head, const double* value, char* out) {
    char x[48], y[48], z[48];
    FormatMacroNumber(value[0], x);
    FormatMacroNumber(value[1], y);
    FormatMacroNumber(value[2], z);
    snprintf(out, 160, "%sX%sY%sZ%s", head, x, y, z);
}

}  // namespace

bool FanucExtraSystemBlock(FanucWorkOffsets* offsets, int32_t number, char* out) {
    if (number < 1 || number > kFanucExtraSystems) return false;
    offsets->extra = number;
    PutAxes("G59.3G10L2P9", offsets->extraOffset[number - 1], out);
    return true;
}

bool SetFanucExtraOffset(FanucWorkOffsets* offsets, int32_t number, const bool* given, const double* value) {
    if (number < 1 || number > kFanucExtraSystems) return false;
    for (int32_t axis = 0; axis < 3; ++axis)
        if (given[axis]) offsets->extraOffset[number - 1][axis] = value[axis];
    return offsets->extra == number;
}

void FanucShiftBlock(const FanucWorkOffsets& offsets, char* out) {
    const double sum[3] = {offsets.external[0] + offsets.local[0], offsets.external[1] + offsets.local[1],
                           offsets.external[2] + offsets.local[2]};
    PutAxes("G52", sum, out);
}
