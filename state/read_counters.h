// SPDX-License-Identifier: MIT
// A line reader's counters as they stand after its last line: the reader holds them as it reads,
// a line of the read-ahead carries them to the pass, and the pass keeps them between its lines.
#pragma once
#include <cstdint>

struct ReadCounters {
    uint64_t lineStart;      // where the last line read began: its first byte's offset in the file
    uint64_t progressBytes;  // the share of the file's bytes read so far that counts as progress
    int32_t lineNumber;      // lines read (calls of ReadNextLine and its kin)
    int32_t lineLength;      // the last line's raw length
    int32_t errorCode;       // errno of a failed open or read, 0 if none
    int8_t readStatus;       // 1 after a read, 0 once a line is delivered, negative after a failed read
};
