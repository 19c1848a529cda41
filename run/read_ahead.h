// SPDX-License-Identifier: MIT
// Lines of a run's file read, cleaned and scanned ahead of the pass, on a thread of the run's own
// where the machine has a second core: the pass then only applies each block to the modal state and
// draws, arcs from chord ends the reader made.
#pragma once
#include <cstdint>

#include "input/classic/block_interpreter.h"
#include "input/ngc/modern_interpreter.h"
#include "render/arc_interpolation.h"
#include "render/view_transform.h"
#include "state/view_state.h"

struct RunRecord;
class ReadAhead;

// One line as ReadNextLine, the reading's cleaner and the line rules' emptying of a "%" line leave it,
// with the reader's counters as they stood after it.
struct AheadLine {
    int32_t result;          // ReadNextLine's: kLineRead, kEndOfFile or a failed read (negative)
    int32_t lineNumber;
    int32_t lineLength;
    int32_t errorCode;       // of a failed read
    uint64_t progressBytes;
    uint64_t lineStart;      // the line's first byte in the file
    int8_t readStatus;
    char first;              // the cleaned line's first character, which the line rules look at
    bool empty;              // the cleaned line is empty, or a "%" line
    bool parametric;         // modern: the program has had O-word lines or parameters by this line
    bool programError;       // modern: the program stopped at this line (AheadProgramError says why)
    bool profile;            // modern: a line of a lathe cycle's profile, gathered by the pass, not drawn
    bool profileEnd;         // modern: the line that ended the profile: the cycle's passes follow it
    bool profileCut;         // modern: with profileEnd, the program stopped inside the profile: the
                             // cycle makes no passes
    int16_t slicerMark;      // modern: a slicer's layer or feature mark read with the line (SlicerMarkOf)
    ClassicBlockWords classic;  // the classic reading's words
    ModernBlockWords modern;    // the modern reading's, when not empty
    // An arc of the classic reading's drawing pass with its chord ends made ahead, and what they
    // were made from: the pass takes them only when its own arc is the same to the bit.
    int32_t chordCount;      // -1 when none were made
    uint32_t chordStart;     // of its first point in the chord ring
    uint32_t chordsAfter;    // points the reader had put in the ring after this line
    int32_t arcFlags;
    Point3 arcStart;
    Point3 arcCentre;
    Point3 arcEnd;
};

// Makes a run's reader, with its thread where the machine has two cores or more; the thread is
// stopped and joined when the reader is deleted.
ReadAhead* MakeReadAhead();
struct ReadAheadDeleter {
    void operator()(ReadAhead* ahead) const;
};

// The next line of the run's pass over run->state.file, which the state's counters continue from;
// the reading begins with the first call after the file was opened for the pass. The line stays
// valid until the next call or StopReadAhead.
const AheadLine* NextAheadLine(RunRecord* run);

// Why the program stopped at the line whose programError is set: "line N: reason" (or "name.ngc:
// line N: reason" in an outside subroutine file), and the program's line it stopped at (the line an
// unclosed block or a missing subroutine's call began at, which may lie before it; for an outside
// file's error, the program's line that called into it).
const char* AheadProgramError(const ReadAhead* ahead);
int32_t AheadProgramErrorLine(const ReadAhead* ahead);
// Whether the program stopped in an outside subroutine file, which the text then names.
bool AheadProgramErrorOutside(const ReadAhead* ahead);

// The chord ends made ahead for the line's arc: line.chordCount of them.
const ChordEnd* AheadChordPoints(const ReadAhead* ahead, const AheadLine& line);

// The pass has stopped the program at a line of its own: the reader passes the rest of the file
// over from where it stands (the lines it has read ahead are the pass's to pass over).
void StopAheadProgram(ReadAhead* ahead);

// Stops the reading of the current pass, if any; the file stays open. Called before the run's
// file is closed and before a new run begins.
void StopReadAhead(ReadAhead* ahead);

// Whether the reading runs on the reader's thread (the default where there are two cores or more),
// which then also follows the classic reading's drawing pass and makes its arcs' chords, or in the
// caller's, line batch by line batch, the pass making its own chords. For tests, which check both
// give the same run.
void SetReadAheadThreaded(ReadAhead* ahead, bool threaded);
