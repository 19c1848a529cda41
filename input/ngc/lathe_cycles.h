// SPDX-License-Identifier: MIT
// Lathe cycles G70 (finishing), G71 (turning) and G72 (facing) of the modern reading: the profile
// gathered from its subroutine's moves, and the passes made from it, one move at a time.
#pragma once
#include <cstdint>

#include "input/ngc/modern_interpreter.h"
#include "state/lathe_profile.h"
#include "state/view_state.h"

// Notes a lathe cycle's block (after its rapid to the start): its code, start and D, I, R, in the
// unit of the first move (`factor`). The profile's moves are gathered from here on (GatherLatheLine).
void BeginLatheProfile(LatheProfile* profile, const ModalState* modal, const ModernBlockWords& words, double factor);

// Interprets one line of the profile's subroutine and keeps its move in the profile, without drawing it;
// what it passes over is counted in *passedOver (InterpretModernBlock).
void GatherLatheLine(LatheProfile* profile, ModalState* modal, int32_t* passedOver, const ModernBlockWords* words);

// Leaves the tool where the cycle's passes end, at the profile's end (at the cycle's start if it makes
// no pass), in the motion it had before, and forgets the profile.
void EndLatheCycle(LatheProfile* profile, ModalState* modal);

struct LatheWalk {
    const LatheProfile* profile;
    int32_t stage;      // roughing levels, the profile's pass, the way back, done
    int32_t level;      // the roughing pass
    int32_t step;       // of the roughing pass's four moves
    int32_t segment;    // of the profile's pass
    int32_t pass;       // G70's pass
    double levelAt;     // the roughing pass's level (X for G71, Z for G72)
    double levelStart;  // where its feed starts: where the way onto the profile crosses the level
    double feedEnd;     // where its feed ends
    double levelSign, feedSign;  // which way the levels step, and the feeds go
    double levelLast;   // no level at or past this one
    bool seeking;       // the next roughing level is still to be found
    // The pass along the profile: its moves offset by the stock the pass leaves, the closing cut of G71
    // and G72 after them.
    LatheSegment passMoves[2 * kLatheMostSegments + 1];
    int32_t passMoveCount;
    int64_t cost;       // the moves the walk makes at most, and the profile's pieces its levels are
                        // tested against: what the cycle costs, known before it is walked
    Point3 at;
};

// What NextLathePiece gives.
constexpr int32_t kLatheDone = 0;     // nothing: the last move was given
constexpr int32_t kLatheMove = 1;     // the next move
constexpr int32_t kLatheSeeking = 2;  // no move yet: a few levels with nothing to cut were passed over

// The cycle's moves: for G71 and G72 the roughing passes (each from where the way onto the profile
// crosses its level: a feed to the profile, less D, a retract by R at 45 degrees, a rapid back and on
// to the level's start), then a pass along the profile; for G70 P passes along
// it, each from a rapid to the start. A pass is a rapid to the profile's first point and its other
// moves as feeds. Nothing (kLatheDone) once the last is given, or for a profile that
// overflowed. Each call costs a bounded part of the walk: a search for the next level with something
// to cut hands back after a few levels (kLatheSeeking).
void BeginLatheWalk(const LatheProfile* profile, LatheWalk* walk);
int32_t NextLathePiece(LatheWalk* walk, ModernMove* piece);
