// SPDX-License-Identifier: MIT
// A reading: how a program's lines become blocks for the run's passes. The run's reader drives it
// one line at a time through the pass's line reader, on a thread of its own or on the pass's, and
// the pass takes the blocks in order. A reading keeps the words of each line it hands out in a slot
// of its own, so that the run's ring of lines carries no reading's words.
#pragma once
#include <cstdint>

#include "input/line_reader.h"
#include "state/view_request.h"
#include "state/view_state.h"

struct ClassicBlockWords;
struct ModernBlockWords;

// Lines whose blocks a reading holds at once: slot `n % kReadingSlots` holds the n-th line of a pass
// until the run's reader fills it again, which it does only once the pass has given the line back.
constexpr uint32_t kReadingSlots = 4096;

// The slots a reader fills this many lines on are claimed for writing now (ClaimForWriting).
constexpr uint32_t kSlotsClaimedAhead = 16;

// Asks for the cache lines of a slot to be written soon: the pass's core has read the slot's last
// line, and a write that finds the line there waits until that core gives it up.
inline void ClaimForWriting(const void* slot, uint32_t bytes) {
    constexpr uint32_t kCacheLine = 64;
    for (uint32_t offset = 0; offset < bytes; offset += kCacheLine) {
        const char* at = static_cast<const char*>(slot) + offset;
#if defined(__x86_64__)
        // PREFETCHW, which takes the line for writing; the compiler's write hint is a plain read
        // prefetch on the baseline x86-64 target. Processors without it run it as a no-op.
        asm volatile("prefetchw %0" : : "m"(*at));
#else
        __builtin_prefetch(at, 1);
#endif
    }
}

// The kind of block a reading makes, and so the passes that take it.
constexpr int32_t kClassicBlocks = 0;  // ClassicBlockWords on the viewed pair (ApplyClassicBlock)
constexpr int32_t kNgcBlocks = 1;      // ModernBlockWords for the NGC machine (InterpretModernWords)

// One line as the reading leaves it for the pass: read, cleaned and, where it is to be interpreted,
// read as words. The line rules empty a "%" line before it is interpreted.
struct ReadingLine {
    const ClassicBlockWords* classic;  // of a kClassicBlocks reading; null in the others
    const ModernBlockWords* modern;    // of a kNgcBlocks reading, read only when the line is not empty
    int32_t result;     // ReadNextLine's: kLineRead, kEndOfFile or a failed read (negative)
    char first;         // the cleaned line's first character, which the line rules look at
    bool empty;         // the cleaned line is empty, or a "%" line
    bool parametric;    // NGC: the program has had O-word lines or parameters by this line
    bool programError;  // NGC: the program stopped at this line (Reading::Error says why)
    bool profile;       // NGC: a line of a lathe cycle's profile, gathered by the pass, not drawn
    bool profileEnd;    // NGC: the line that ended the profile: the cycle's passes follow it
    bool profileCut;    // NGC: with profileEnd, the program stopped inside the profile: the cycle makes
                        // no passes
};

// Why a program stopped: "line N: reason" (or "name.ngc: line N: reason" in an outside subroutine
// file), and the program's line it stopped at (the line an unclosed block or a missing subroutine's
// call began at, which may lie before it; for an outside file's error, the program's line that called
// into it). An empty text and line 0 when it did not stop.
struct ReadingError {
    const char* text;
    int32_t line;
    bool outside;  // it stopped in an outside subroutine file, which the text then names
};

class Reading {
public:
    virtual ~Reading() = default;

    // kClassicBlocks or kNgcBlocks.
    virtual int32_t Blocks() const = 0;

    // A pass begins at the line the reader stands at, with the pass's modal state; the request's
    // file name and folders must outlive the pass. `insidePercentProgram`: the pass resumes inside a
    // program that a "%" line began (at a checkpoint), whose closing "%" still ends it.
    virtual void BeginPass(const ViewRequest& request, const ModalState& modal, bool insidePercentProgram) = 0;

    // Reads the line the program reaches next through `reader` into slot `slot` and *out (its
    // counters are the reader's afterwards). False, with nothing filled, for a line that needs the
    // machine's state: the pass has to take every line before it and give its modal state (Follow);
    // the next call reads it then.
    virtual bool ReadBlock(LineReader* reader, uint32_t slot, ReadingLine* out) = 0;

    // The pass's modal state once it has taken every line before a held one: the reading follows the
    // machine from there on.
    virtual void Follow(const ModalState& modal) { (void)modal; }

    // The pass has stopped the program at a line of its own: the rest of the file is passed over.
    virtual void Abandon() {}

    // The pass's reading has stopped; the program's file stays the caller's.
    virtual void EndPass(LineReader* reader) { (void)reader; }

    // Why the program stopped, where a line's programError says it did.
    virtual ReadingError Error() const { return {"", 0, false}; }
};
