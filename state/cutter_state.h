// SPDX-License-Identifier: MIT
// Cutter radius compensation's part of the modal state: the side and radius in force, and the moves
// it holds until the next move shows their corner, or has given the pass to make.
#pragma once
#include <cstdint>

// side
constexpr int32_t kCutterOff = 0;    // G40
constexpr int32_t kCutterLeft = 1;   // G41, G41.1: the tool left of the path, seen along it
constexpr int32_t kCutterRight = 2;  // G42, G42.1

// A move of the compensated path, in the unit of the first move, machine X Y Z.
struct CutterPiece {
    int32_t kind;         // kRapid, kLinear, kClockwiseArc, kCounterClockwiseArc
    int32_t turns;        // an arc's whole turns beyond the first
    double end[3];
    double centre[3];     // an arc's, absolute
    double direction[2];  // a straight's programmed direction in the plane: a trim that turns it back gouges
    double sweep;         // an arc's programmed sweep in radians; 0 for a corner's arc, which is not trimmed
    double extrusion;
};

constexpr int32_t kCutterHeld = 4;    // moves held at once: the last one and the ones along the normal after it
constexpr int32_t kCutterGiven = 12;  // pieces one block may give: the held moves, a corner arc, an exit move

struct CutterState {
    int32_t side;           // kCutterOff, kCutterLeft, kCutterRight
    int32_t orientation;    // a lathe tool's 1 .. 9 in the XZ plane (the point it controls), 0 a mill's
    int32_t firstMove;      // 1: the next move is the entry move
    int32_t arcNotAllowed;  // 1: G40 came; the move after it must be straight
    int32_t plane;          // the plane compensation was turned on in: kPlaneXY or kPlaneZX
    int32_t error;          // 0, or the kCutter... error the block made (CutterErrorText)
    int32_t untabled;       // G41 or G42 came with no tool table: the path is drawn as programmed
    int32_t errorTool;      // the tool a kCutterToolMissing error names
    double radius;          // >= 0
    double programmed[3];   // the programmed end of the last move
    double current[3];      // the compensated tool position: where the held moves end
    double endpoint[2];     // (u, v) where the first held move starts, when endpointValid
    int32_t endpointValid;
    int32_t heldCount;
    int32_t givenCount;     // given by the last block, walked by the pass from givenNext
    int32_t givenNext;
    double givenFrom[3];    // where the next given piece starts
    double leftAt[3];       // where the last piece given ends: the exit move leaves from there
    CutterPiece held[kCutterHeld];
    CutterPiece given[kCutterGiven];
};
