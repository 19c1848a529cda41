// SPDX-License-Identifier: MIT
// Writing an output file (a picture) without harming what stands at its path: a regular file is
// replaced whole or not at all, a FIFO or a device is written as it stands.
#pragma once
#include <climits>
#include <cstdint>

constexpr uint32_t kOutputBufferSize = 64 * 1024;

// Errors besides errno values.
constexpr int32_t kOutputIsSocket = -1;  // the path names a socket, which open() cannot write
constexpr int32_t kOutputNoReader = -2;  // a FIFO nobody reads, opened without waiting

// Flags of OutputOpen.
constexpr int32_t kOutputWaitForReader = 1;  // a FIFO's open waits for a reader, as a shell's `>` does

struct OutputFile {
    int32_t fd;           // -1 when none is open
    int32_t inPlace;      // 1: a FIFO or device written as it stands; 0: a temporary file renamed at the end
    int32_t error;        // the first failure's errno value, 0 while all went well
    int32_t cleanupSlot;  // the temporary file's slot in the signal cleanup, -1 without
    uint32_t buffered;    // bytes in `buffer` not yet written
    char finalPath[PATH_MAX];  // what the temporary file is renamed to: the path with its links followed
    char tempPath[PATH_MAX];   // empty when writing in place
    uint8_t buffer[kOutputBufferSize];
};

// Opens `path` for writing; returns 0, or an errno value or one of the kOutput errors. What it is
// decides how, taken from one open of the path (links followed) and the descriptor's own type:
// - a FIFO, character or block device: that descriptor is written; nothing is created, truncated,
//   renamed or removed;
// - a regular file, or nothing yet: a new file beside it (in the folder of the file a link names),
//   with the old file's permissions, which OutputCommit renames over it.
int32_t OutputOpen(OutputFile* out, const char* path, int32_t flags);

// Buffers and writes `size` bytes. Returns 0, or the errno value of this or an earlier failure.
int32_t OutputWrite(OutputFile* out, const void* data, uint32_t size);

// Writes what is buffered and closes; a temporary file is synced and renamed into place. Returns 0,
// or the first failure's value, with any temporary file removed.
int32_t OutputCommit(OutputFile* out);

// Closes without finishing; a temporary file is removed and an older file stays. A record never
// opened, or already committed or discarded, is left as it is.
void OutputDiscard(OutputFile* out);

// Text of OutputOpen's, OutputWrite's or OutputCommit's result ("No space left on device").
const char* OutputErrorText(int32_t error);
