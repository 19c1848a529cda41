// SPDX-License-Identifier: MIT
// The mill codes of a Fanuc or Haas block that the NGC machine does not read as the control does:
// G51/G50 scaling, G51.1/G50.1 mirror, G54.1 P and G154 P extra systems, G10 L20 and G10 L2 P0,
// G52. A block's codes are noted as it is swept, their words taken as their data, and the NGC
// blocks they make put with the block's own; while a scaling or mirror is on, the words of every
// other block are placed through it.
#pragma once
#include <cstdint>

#include "input/fanuc/macro_variables.h"
#include "input/fanuc/scaling_mirror.h"
#include "input/fanuc/work_offsets.h"
#include "state/view_state.h"

struct FanucMillCodes {
    int32_t scale;       // 1 G51, -1 G50
    int32_t mirror;      // 1 G51.1, -1 G50.1
    int32_t extra;       // G54.1 or G154: P names the system
    int32_t systemCode;  // G54 .. G59
    int32_t local;       // G52
    int32_t data;        // G10's L (2, 20), 0 no G10
    int32_t setting;     // G92, G28, G30, G53, G04: words no scaling places
    int32_t plane;       // a plane code in the block: kPlaneXY .. kPlaneYZ, else -1
    bool given[3];       // X Y Z as written
    double axis[3];
    bool factorGiven[3]; // I J K of G51
    double factor[3];
    bool pSeen;
    bool pPoint;         // P written with a decimal point
    double p;
};

// Notes a G code (in tenths) of the block; true for the codes of this file's own, which the NGC
// block leaves out. Call with `mill` zeroed and plane -1 for each block.
bool NoteFanucMillCode(FanucMillCodes* mill, int32_t tenths);

// Whether the block's code takes the word (letter, value) as its data: then it is left out of the
// NGC block.
bool TakeFanucMillWord(FanucMillCodes* mill, char letter, double value, bool decimalPoint);

// Whether the block's axis words are placed through the scaling and mirror in force.
bool FanucMillPlacing(const FanucScaling& scaling, const FanucMillCodes& mill);

// The plane the block's arcs are in: its own code, else the machine's (XY when not followed).
int32_t FanucMillPlane(const FanucMillCodes& mill, const MacroVariables* variables);

// The word (letter, value) placed through the scaling and mirror: X Y Z, an arc's I J K and R, a
// cycle's R level; `step` under G91. False for a letter the scaling leaves as it is.
bool PlaceFanucMillWord(const FanucScaling& scaling, int32_t plane, char letter, double value, bool step, bool cycle,
                        double* placed);

// The G code a mirrored block writes for motion `code` (2, 3, 41, 42: the other one), else `code`.
int32_t MirroredFanucCode(const FanucScaling& scaling, int32_t plane, int32_t code);

// A cycle's block of no holes (K0, Haas's L0): the control keeps its data for the blocks that drill.
// Its NGC text `block` loses X, Y and L and keeps the rest, which sets the modes; its Z R Q P go
// to `kept` (kFanucKeptCycleSize bytes).
constexpr int32_t kFanucKeptCycleSize = 160;
void KeepFanucCycleData(char* kept, char* block);

// The next block that drills takes the kept words its own text does not have; `kept` empties.
void PutKeptFanucCycleData(char* kept, char* block);

// Acts on the block's mill codes once its words are written: sets the scaling, the mirror and the
// offsets, and puts the NGC blocks they need in `blocks` (kFanucMostBlocks of them), replacing or
// coming before the block's own (*count of them). `motion` is the modal group 1 code in force.
void FinishFanucMillBlock(FanucScaling* scaling, FanucWorkOffsets* offsets, const FanucMillCodes& mill,
                          const MacroVariables* variables, int32_t motion, char (*blocks)[kLineBufferSize],
                          int32_t* count, int32_t mostBlocks);
