// SPDX-License-Identifier: MIT
// Lines of the NC program through a line reader's 512-byte read buffer.
#pragma once
#include <cstdint>

#include "platform/file.h"
#include "state/read_counters.h"
#include "state/view_state.h"  // kLineBufferSize, kLongestLine

constexpr int kReadBlockSize = 512;

// A file read line by line: all that reading lines needs and nothing of a run's pass, so that every
// reader (a pass's, the line index's, a search's, the listing's, one program line's) holds one alone.
// Zero is a reader of no file; it reads from where `file` stands, which `bytesRead` gives. Its
// counters (the line number, the last line's start and length, the progress, the read error) are
// the record a pass keeps of them: progressBytes adds progressShare of each read's bytes.
struct LineReader : ReadCounters {
    FileHandle file;
    uint8_t readBuffer[kReadBlockSize];
    uint16_t bufferCount;
    uint16_t bufferPos;
    int16_t slicerMark;      // ReadModernLine: a slicer's mark on a line read (SlicerMarkOf), until taken
    uint64_t bytesRead;      // the file's offset at the buffer's end
    double progressShare;    // the part of the file's bytes this reading counts as its progress
};
static_assert(sizeof(LineReader) <= 640, "a line reader holds what reading lines needs, and no more");

// What ReadNextLine returns; a negative value is a failed read.
constexpr int32_t kLineRead = 0;
constexpr int32_t kEndOfFile = 1;

// Reads the next line of the reader's file into line (NUL-terminated, at most 998 characters, no
// line end) and counts it in reader->lineNumber. Returns kLineRead (maybe an empty line), kEndOfFile,
// or a negative value after a failed read (reader->errorCode is set).
// This is the classic reading's line: the rest of a longer line begins the next one.
int32_t ReadNextLine(LineReader* reader, char* line);

// The modern reading's line: it runs to its line end whatever its length, and is cleaned as it is
// read (CleanModernLine), so a long comment costs one pass over its bytes. Counters, line ends and
// results as ReadNextLine's; reader->lineLength is the whole line's raw length (at most INT32_MAX).
// A line whose cleaned text is longer than 998 characters cannot be interpreted: it comes back
// empty with *passedOver set to 1 (else 0).
// A reading may clean the line its own way (`cleaner`): as CleanModernLine does, noting what it
// needs of the line as it goes; a line longer than the buffer is given to it cleaned already.
struct ModernLineCleaner {
    int32_t (*clean)(char* line, void* context);  // returns the cleaned length
    void* context;
};
int32_t ReadModernLine(LineReader* reader, char* line, int32_t* passedOver, const ModernLineCleaner* cleaner = nullptr);

// The next line's raw text, with the lines divided as the reading `dialect` divides them: the
// classic reading's is ReadNextLine's; a longer line of the modern reading gives its first 998
// characters and the rest of it is passed over. For the readers that show or search lines.
int32_t ReadLineText(LineReader* reader, char* line, int32_t dialect);
