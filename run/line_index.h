// SPDX-License-Identifier: MIT
// Where the program's lines begin, noted while the measuring pass reads: a fixed number of entries
// whatever the program's length (when they fill, every other one goes and the stride doubles), so
// that any line is found by one seek and a short read, and a listing of any size costs no memory.
#pragma once
#include <cstdint>
#include <memory>

#include "platform/file.h"
#include "input/line_reader.h"

constexpr int32_t kLineIndexEntries = 16384;

struct LineIndex {
    uint64_t starts[kLineIndexEntries];  // starts[i]: the first byte of line i * stride + 1
    int32_t count;      // entries in use
    int32_t stride;     // lines from one entry to the next: a power of two
    int32_t lines;      // the last line noted
    int32_t complete;   // the pass noted every line of the file whose identity is `file`
    int32_t dialect;    // the reading whose lines are noted (the modern one counts long lines whole)
    FileIdentity file;
};

// Forgets every line: the index is of no file, and will note the lines of the reading `dialect`.
void ClearLineIndex(LineIndex* index, int32_t dialect);

// Notes where line `lineNumber` (counted from 1, as the passes count) begins, after the lines
// before it, from a cleared index.
void NoteLineStart(LineIndex* index, int32_t lineNumber, uint64_t start);

// The pass noted every line of the open file: it has `lines` lines.
void EndLineIndex(LineIndex* index, int32_t lines, FileHandle file);

// Whether the index holds every line of the file with this identity, as the reading `dialect` reads it.
bool LineIndexIsOf(const LineIndex& index, const FileIdentity& file, int32_t dialect);

// Lines of an indexed file read from any line on, as the passes of the index's reading read them.
struct IndexedLines {
    LineReader reader;  // a read buffer and counters of its own
    int32_t dialect;   // the index's
};

// Opens the file and places the reading before line `first` (from 1): the next line read is that
// one. Returns 0, ERANGE when the index does not reach that line, or the errno value of a failed
// open or read. The index must be of this file.
int32_t OpenIndexedLines(IndexedLines* lines, const LineIndex& index, const char* fileName, int32_t first);

// Reads the next line's raw text into `text` (kLineBufferSize bytes; a longer line of the modern
// reading gives its first 998 characters). Returns its number from 1, 0 at the end of the file, or a
// negative errno value after a failed read.
int32_t NextIndexedLine(IndexedLines* lines, char* text);

// Closes the file; a reading never opened or closed already is left alone.
void CloseIndexedLines(IndexedLines* lines);

// The text of one line (cut to `size` - 1 characters): 0, or what OpenIndexedLines or
// NextIndexedLine gave.
int32_t ReadIndexedLine(const LineIndex& index, const char* fileName, int32_t lineNumber, char* text, int32_t size);
