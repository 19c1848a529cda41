// SPDX-License-Identifier: MIT
// The file services a run needs: open by name for reading, size, 512-byte reads, close.
#pragma once
#include <cstdint>

// 0 means "no file": a zeroed ViewState holds none.
typedef int32_t FileHandle;
constexpr FileHandle kNoFile = 0;

// Opens a regular file for reading. Returns 0 and a handle, or an errno value
// (ENOENT, EACCES, EISDIR for a directory, EINVAL for a FIFO, device or other
// non-regular file, which a run that reads the file twice must not block on).
int32_t FileOpenRead(const char* name, FileHandle* handle);

// Size in bytes of the open file, taken when it was opened.
uint64_t FileSize(FileHandle handle);

// Reads up to `request` bytes from the current position into `buffer`.
// Returns 0 and the count in `*got` (0 at the end of the file), or an errno value.
int32_t FileRead(FileHandle handle, void* buffer, uint32_t request, uint32_t* got);

// Moves the read position to `offset` bytes from the file's start. Returns 0, or an errno value.
int32_t FileSeek(FileHandle handle, uint64_t offset);

// What tells one version of a file from another: a file rewritten in place changes its size or
// modification time, one replaced by rename its inode.
struct FileIdentity {
    uint64_t device;
    uint64_t inode;
    uint64_t size;
    int64_t modifiedSeconds;
    int64_t modifiedNanoseconds;
    int64_t changedSeconds;  // status change: also moves on a write that keeps size and mtime
    int64_t changedNanoseconds;
};

// Whether two identities are of one version of one file.
bool SameFileIdentity(const FileIdentity& a, const FileIdentity& b);

// The identity of the open file as it is now (fstat). Returns 0, or an errno value.
int32_t FileIdentityOf(FileHandle handle, FileIdentity* identity);

// 1 when the identity's modification time is less than 100 ms before now (or after it): the file
// system stamps times from a clock of a few milliseconds' grain, so a write that follows at once
// could leave the identity as it is.
int32_t FileChangedLately(const FileIdentity* identity);

// Closes the handle; a handle of kNoFile is ignored.
void FileClose(FileHandle handle);

// Text of an errno value, for messages ("No such file or directory").
const char* FileErrorText(int32_t error);

// Fault injection for tests: when set, the hook is asked before every system read
// and before every open; a nonzero answer is returned as that call's errno.
struct FileFaults {
    int32_t (*beforeOpen)(const char* name);
    int32_t (*beforeRead)(FileHandle handle);
};
extern FileFaults fileFaults;
