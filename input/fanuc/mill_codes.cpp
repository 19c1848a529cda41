// SPDX-License-Identifier: MIT
// A Fanuc block's scaling, mirror and work-offset codes as NGC blocks.
#include "input/fanuc/mill_codes.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "state/modal_codes.h"

namespace {

constexpr int32_t kGScaling = 510, kGScalingOff = 500, kGMirror = 511, kGMirrorOff = 501;
constexpr int32_t kGExtraSystem = 541, kGHaasExtraSystem = 1540, kGLocal = 520;

int32_t AxisOf(char letter) { return letter == 'X' ? 0 : letter == 'Y' ? 1 : letter == 'Z' ? 2 : -1; }

// The plane's normal, the axis a cycle's R level is on.
int32_t NormalOf(int32_t plane) { return plane == kPlaneZX ? 1 : plane == kPlaneYZ ? 0 : 2; }

// Puts `text` before the block's own NGC blocks.
void PutFirst(char (*blocks)[kLineBufferSize], int32_t* count, int32_t mostBlocks, const char* text) {
    if (*count >= mostBlocks) *count = mostBlocks - 1;
    for (int32_t i = *count; i > 0; --i) strcpy(blocks[i], blocks[i - 1]);
    snprintf(blocks[0], kLineBufferSize, "%s", text);
    *count += 1;
}

void Position(const MacroVariables* variables, double* at) {
    for (int32_t axis = 0; axis < 3; ++axis) {
        MacroValue value{};
        ReadMacroVariable(variables, 5001 + axis, &value);
        at[axis] = value.vacant ? 0.0 : value.value;
    }
}

}  // namespace

bool NoteFanucMillCode(FanucMillCodes* mill, int32_t tenths) {
    switch (tenths) {
    case kGScaling: mill->scale = 1; return true;
    case kGScalingOff: mill->scale = -1; return true;
    case kGMirror: mill->mirror = 1; return true;
    case kGMirrorOff: mill->mirror = -1; return true;
    case kGExtraSystem: case kGHaasExtraSystem: mill->extra = 1; return true;
    case kGLocal: mill->local = 1; return true;
    case 170: mill->plane = kPlaneXY; return false;
    case 180: mill->plane = kPlaneZX; return false;
    case 190: mill->plane = kPlaneYZ; return false;
    case 40: case 280: case 300: case 530: case 920: mill->setting = 1; return false;
    default:
        if (tenths >= 540 && tenths <= 590 && tenths % 10 == 0) mill->systemCode = 1;
        return false;
    }
}

bool TakeFanucMillWord(FanucMillCodes* mill, char letter, double value, bool decimalPoint) {
    // G10 L20 and L2 P0, G51's and G51.1's words, G52's: data. G54.1's P: the system.
    const bool data = mill->data == 20 || mill->data == 2 || mill->scale == 1 || mill->mirror != 0 || mill->local;
    if (letter == 'P' && (data || mill->extra)) {
        mill->pSeen = true;
        mill->pPoint = decimalPoint;
        mill->p = value;
        return mill->data != 2;  // G10 L2 P1 .. P6 go to the NGC machine as they are
    }
    if (!data) return false;
    const int32_t axis = AxisOf(letter);
    if (axis >= 0) {
        mill->given[axis] = true;
        mill->axis[axis] = value;
        return mill->data != 2;
    }
    if (mill->scale == 1 && (letter == 'I' || letter == 'J' || letter == 'K')) {
        mill->factorGiven[letter - 'I'] = true;
        mill->factor[letter - 'I'] = FanucScaleFactor(value, decimalPoint);
        return true;
    }
    return false;
}

bool FanucMillPlacing(const FanucScaling& scaling, const FanucMillCodes& mill) {
    return scaling.on && !mill.setting && mill.data == 0 && !mill.local && mill.scale == 0 && mill.mirror == 0;
}

int32_t FanucMillPlane(const FanucMillCodes& mill, const MacroVariables* variables) {
    if (mill.plane >= 0) return mill.plane;
    return variables->machine ? variables->machine->plane : kPlaneXY;
}

bool PlaceFanucMillWord(const FanucScaling& scaling, int32_t plane, char letter, double value, bool step, bool cycle,
                        double* placed) {
    const int32_t axis = AxisOf(letter);
    if (axis >= 0) {
        *placed = ScaledFanucAxis(scaling, axis, value, step);
        return true;
    }
    if (letter == 'R') {
        *placed = cycle ? ScaledFanucAxis(scaling, NormalOf(plane), value, step) : ScaledFanucRadius(scaling, plane, value);
        return true;
    }
    if (!cycle && (letter == 'I' || letter == 'J' || letter == 'K')) {
        *placed = ScaledFanucAxis(scaling, letter - 'I', value, true);
        return true;
    }
    return false;
}

int32_t MirroredFanucCode(const FanucScaling& scaling, int32_t plane, int32_t code) {
    if (!FanucArcsReversed(scaling, plane)) return code;
    switch (code) {
    case 2: return 3;
    case 3: return 2;
    case 41: return 42;
    case 42: return 41;
    default: return code;
    }
}

namespace {

// The end of the word that begins at `at`: its letter, then its number.
int32_t WordEnd(const char* text, int32_t at) {
    ++at;
    while (text[at] != '\0' && !(text[at] >= 'A' && text[at] <= 'Z')) ++at;
    return at;
}

}  // namespace

void KeepFanucCycleData(char* kept, char* block) {
    char now[kLineBufferSize];
    int32_t nowLength = 0, keptLength = 0;
    for (int32_t at = 0; block[at] != '\0';) {
        const int32_t end = WordEnd(block, at);
        const char letter = block[at];
        const bool data = letter == 'Z' || letter == 'R' || letter == 'Q' || letter == 'P';
        if (data && keptLength + end - at < kFanucKeptCycleSize) {
            memcpy(kept + keptLength, block + at, static_cast<size_t>(end - at));
            keptLength += end - at;
        } else if (!data && letter != 'X' && letter != 'Y' && letter != 'L') {
            memcpy(now + nowLength, block + at, static_cast<size_t>(end - at));
            nowLength += end - at;
        }
        at = end;
    }
    kept[keptLength] = '\0';
    now[nowLength] = '\0';
    strcpy(block, now);
}

void PutKeptFanucCycleData(char* kept, char* block) {
    size_t length = strlen(block);
    for (int32_t at = 0; kept[at] != '\0';) {
        const int32_t end = WordEnd(kept, at);
        if (!strchr(block, kept[at]) && length + static_cast<size_t>(end - at) < kLineBufferSize - 1) {
            memcpy(block + length, kept + at, static_cast<size_t>(end - at));
            length += static_cast<size_t>(end - at);
            block[length] = '\0';
        }
        at = end;
    }
    kept[0] = '\0';
}

void FinishFanucMillBlock(FanucScaling* scaling, FanucWorkOffsets* offsets, const FanucMillCodes& mill,
                          const MacroVariables* variables, int32_t motion, char (*blocks)[kLineBufferSize],
                          int32_t* count, int32_t mostBlocks) {
    char text[kLineBufferSize];
    if (mill.scale != 0 || mill.mirror != 0) {
        const int32_t plane = FanucMillPlane(mill, variables);
        const bool reversed = FanucArcsReversed(*scaling, plane);
        if (mill.scale == 1) {
            double centre[3];
            Position(variables, centre);  // where not given: where the tool stands
            double factor[3] = {1, 1, 1};
            for (int32_t axis = 0; axis < 3; ++axis) {
                if (mill.given[axis]) centre[axis] = mill.axis[axis];
                if (mill.pSeen) factor[axis] = FanucScaleFactor(mill.p, mill.pPoint);
                if (mill.factorGiven[axis]) factor[axis] = mill.factor[axis];
            }
            SetFanucScaling(scaling, true, centre, factor);
        } else if (mill.scale == -1) {
            SetFanucScaling(scaling, false, nullptr, nullptr);
        }
        if (mill.mirror != 0) SetFanucMirror(scaling, mill.mirror == 1, mill.given, mill.axis);
        // The arc direction in force written again as it now reads.
        if ((motion == 2 || motion == 3) && reversed != FanucArcsReversed(*scaling, plane)) {
            const size_t length = strlen(blocks[0]);
            snprintf(blocks[0] + length, kLineBufferSize - length, "G%d", MirroredFanucCode(*scaling, plane, motion));
        }
        return;
    }
    const int32_t number = mill.pSeen ? static_cast<int32_t>(std::lround(mill.p)) : -1;
    if (mill.data == 20) {
        const bool inForce = SetFanucExtraOffset(offsets, number, mill.given, mill.axis);
        blocks[0][0] = '\0';
        if (inForce) FanucExtraSystemBlock(offsets, number, blocks[0]);
        return;
    }
    if (mill.data == 2 && number == 0) {
        for (int32_t axis = 0; axis < 3; ++axis)
            if (mill.given[axis]) offsets->external[axis] = mill.axis[axis];
        FanucShiftBlock(*offsets, blocks[0]);
        return;
    }
    if (mill.local) {
        for (int32_t axis = 0; axis < 3; ++axis)
            if (mill.given[axis]) offsets->local[axis] = mill.axis[axis];
        FanucShiftBlock(*offsets, text);
        PutFirst(blocks, count, mostBlocks, text);
        return;
    }
    if (mill.systemCode) offsets->extra = 0;
    if (mill.extra && FanucExtraSystemBlock(offsets, number < 1 ? 1 : number, text)) PutFirst(blocks, count, mostBlocks, text);
}
