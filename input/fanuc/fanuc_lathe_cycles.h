// SPDX-License-Identifier: MIT
// A lathe's cycles as Fanuc and Haas controls run them, written as the NGC machine's blocks: G71 and
// G72 roughing, G73 pattern repeat and G70 finishing along the profile of the program's own blocks
// N<P> .. N<Q>, in the one-block (Haas) and the two-block (Fanuc) forms; G76 threading in either form;
// G74 and G75 pecks; G90, G92 and G94 single passes.
#pragma once
#include <cstdint>

#include "input/fanuc/macro_variables.h"
#include "state/view_state.h"

// What a cycle's first block (the two-block form) leaves for its second, and the single pass in force.
struct FanucLatheModes {
    int32_t singlePass;       // 90, 92 or 94 while that cycle is modal: a block of axis words alone cuts again,
    double passEnd[2];        //   to this X (a diameter) and Z where it does not give them,
    double passTaper;         //   with this taper R
    double roughDepth;        // G71 U, G72 W: each roughing pass's depth (a radius); 0 none given
    double roughRetract;      // their R: how far each pass backs off; 0 none given
    double relief[2];         // G73 U W: how far the first pattern pass lies off the profile in X (a radius), Z
    double patternPasses;     // G73 R: its passes; 0 none given
    int32_t threadFinishes;   // G76 P mm: passes at the full depth; 0 none given
    double threadPullOut;     // G76 P rr: the pull-out at the thread's end, in tenths of the lead
    double threadAngle;       // G76 P aa: the tool's angle, degrees
};

// What a cycle of sequence numbers asks of the program's flow: its profile is the blocks from N<from>
// to N<to>; after it the tool goes back to where the cycle began (`back`, a block to give after the
// profile) and the flow goes on after the cycle's own block (G70) or after the profile's last block.
struct FanucProfileCall {
    int32_t from;             // -1: no profile called
    int32_t to;
    int32_t finishing;        // G70
    char feed[56];            // "F..": the roughing feed, the cycle's or the one in force before it, after the
                              // profile's own (which only G70 cuts at); "" for G70
    char back[112];           // "G0 X.. Z..": back to the cycle's start
    char motion[8];           // then the modal motion as it was ("G1"), or ""
    int32_t motionBefore;     // that motion, 0 .. 3

};

// Whether the block's G code (in tenths) is a lathe cycle of this file's: G70-G76, G90, G92, G94.
bool FanucLatheCycleCode(int32_t tenths);

// Writes the lathe cycle `tenths` of the cleaned, upper-case block `text` (the single pass in force when
// the block has axis words alone) into up to four NGC blocks (`blocks`, each kLineBufferSize bytes) and
// *count of them (five at most); `motion` is the modal motion before it (0 .. 3). A cycle by sequence numbers fills
// *call. The tool's place and the units are the machine's (variables->machine). Returns kMacroOk or a
// macro error code.
int32_t TranslateFanucLatheCycle(FanucLatheModes* modes, const MacroVariables* variables, int32_t tenths,
                                 int32_t motion, const char* text, char (*blocks)[kLineBufferSize], int32_t* count,
                                 FanucProfileCall* call);
