// SPDX-License-Identifier: MIT
// One cleaned line as a block of ISO code, projected on the run's two axes.
#pragma once
#include <cstdint>

#include "state/view_state.h"

// The words of one cleaned line that matter to the classic reading, before the modal state acts.
// A function of the line and the request alone, so it can be read ahead of the passes.
constexpr int8_t kNoMotionWord = -1;
constexpr int8_t kNoDistanceWord = -1;
struct ClassicBlockWords {
    bool empty;          // nothing but blanks and quoted texts
    bool firstSeen;      // a word of the first or second viewed axis
    bool secondSeen;
    bool hint;           // a "(" or ";" word: the program may be in the modern dialect
    int8_t motion;       // the MotionKind of the block's last G0..G3 word, or kNoMotionWord
    int8_t absolute;     // 1 G90, 0 G91 (the last of them), or kNoDistanceWord
    double first;        // the axis words' values, 0 when absent
    double second;
    double centreI;      // the I word's value and the J or K word's (the last of them)
    double centreJK;
};

// Reads the words of one cleaned line for the request's axes and options.
void ScanClassicBlock(const char* line, const ViewRequest* request, ClassicBlockWords* words);

// Applies a scanned block to the classic modes and last absolute position in *modal, from the
// position (posFirst, posSecond) on the viewed pair, as InterpretBlock does (the caller notes the
// block's hint, NoteClassicHint).
MotionKind ApplyClassicBlock(const ClassicBlockWords& words, ModalState* modal, double posFirst, double posSecond,
                             double* incFirst, double* incSecond, double* centreFirst, double* centreSecond,
                             const ViewRequest* request);

// A block's "(" or ";" word, in a file of text, hints that the program is in the other dialect.
inline void NoteClassicHint(const ClassicBlockWords& words, ViewState* state) {
    // A binary's stray "(" or ";" bytes are no sign of the other dialect.
    if (words.hint && state->textKind == kProgramText) state->otherDialectHint = 1;
}

// Interprets one cleaned line with the modal state in *state, and updates that state. Returns
// the block's kind; *incFirst, *incSecond get the increments from the current position to the
// block's end point and *centreFirst, *centreSecond the arc centre relative to its start point.
MotionKind InterpretBlock(ViewState* state, const char* line, double* incFirst, double* incSecond, double* centreFirst,
                          double* centreSecond, const ViewRequest* request);

// Puts the modal state of both readings in *state to its start: absolute mode, linear feed, the last
// absolute position at zero; for the modern reading the position X Y Z at zero, G0, G17, no unit yet,
// relative arc centres, G90, radius mode. The run's tool table stays.
void ResetModalState(ViewState* state);
