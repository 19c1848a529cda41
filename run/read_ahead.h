// SPDX-License-Identifier: MIT
// Lines of a run's file read ahead of the pass by the run's reading (input/reading.h), on a thread of
// the run's own where the machine has a second core: the pass then only applies each block to the
// modal state and draws, arcs from chord ends the reader made. The read-ahead knows the ring, the
// thread and its waits, and the chord ring; the reading knows its lines' rules.
#pragma once
#include <cstdint>

#include "input/reading.h"
#include "render/arc_interpolation.h"
#include "state/read_counters.h"

struct RunRecord;
class ReadAhead;

// One line as the run's reading leaves it (its block in the reading's slot), with the reader's
// counters as they stood after it.
struct AheadLine : ReadingLine, ReadCounters {
    // An arc of the classic reading's drawing pass with its chord ends made ahead (ChordsMadeAhead).
    int32_t chordCount;    // -1 when none were made
    uint32_t chordStart;   // of its first point in the chord ring
    uint32_t chordsAfter;  // points the reader had put in the ring after this line
    int16_t slicerMark;    // NGC: a slicer's layer or feature mark read with the line (SlicerMarkOf)
};
// At most 128 bytes a slot, so that the ring's 4,096 slots (and the words of the reading's own
// slots) stay within one core's L2 cache.
static_assert(sizeof(AheadLine) <= 128, "a ring slot carries a line's counters and flags, not its words");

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

// Why the program stopped at the line whose programError is set (ReadingError).
ReadingError AheadProgramError(const ReadAhead* ahead);

// The kind of block the reading of a request's dialect makes (kClassicBlocks, kNgcBlocks): the
// passes that take them.
int32_t AheadBlocks(const ReadAhead* ahead, int32_t dialect);

// The chord ends made ahead for the line's arc from `start` about `centre` to `end` (flags as
// DrawArc's): line.chordCount of them, made from that very arc; null when none were, or they were
// made for another (a zero of another sign turns an arc's angles).
const ChordEnd* ChordsMadeAhead(const ReadAhead* ahead, const AheadLine& line, const Point3& start,
                                const Point3& centre, const Point3& end, int32_t flags);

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
