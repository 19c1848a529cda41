// SPDX-License-Identifier: MIT
// POSIX file services with a read-ahead block per open file, so that 512-byte
// reads of the line reader cost one system call per 64 KiB rather than per 512 bytes.
#include "platform/file.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

// Each open file occupies one slot of a fixed table, and its handle is the slot's index plus one.
// Opening claims the first free slot, reads copy out of that slot's block and go to the system
// only when the block is used up, and closing frees the slot. The table is shared by all callers
// and has no lock here. Failures come back as errno values, while the size query answers 0 for a
// handle that is not open.
FileFaults fileFaults = {nullptr, nullptr};

namespace {

constexpr uint32_t kAheadSize = 64 * 1024;
// A run holds its program's file and, in the modern reading, one for each outside subroutine file
// its calls have open (up to 10 nested); the window's listing, a save and a search hold more.
constexpr int kSlots = 16;

struct Slot {
    std::atomic<int32_t> taken;  // 0 while the slot is free: runs on other threads open files too
    int fd;
    uint64_t size;
    uint32_t aheadPos;
    uint32_t aheadCount;
    uint8_t ahead[kAheadSize];
};

// Zeroed: every slot free, and a read-ahead block costs memory only once a file has used it.
Slot slots[kSlots];

Slot* SlotOf(FileHandle handle) {
    if (handle < 1 || handle > kSlots || slots[handle - 1].taken.load() == 0) return nullptr;
    return &slots[handle - 1];
}

// Takes a free slot for this thread; null if none is free.
Slot* ClaimSlot() {
    for (Slot& slot : slots) {
        int32_t expected = 0;
        if (slot.taken.compare_exchange_strong(expected, 1)) return &slot;
    }
    return nullptr;
}

int32_t ReleaseSlot(Slot* slot, int32_t error) {
    slot->taken.store(0);
    return error;
}

// Refill the read-ahead block; returns 0 or an errno value.
int32_t Refill(Slot* slot) {
    for (;;) {
        ssize_t n = read(slot->fd, slot->ahead, kAheadSize);
        if (n >= 0) {
            slot->aheadPos = 0;
            slot->aheadCount = static_cast<uint32_t>(n);
            return 0;
        }
        // A signal may interrupt the read before any data arrives, so that case is retried. Other
        // errors leave the block's counters as they were.
        if (errno != EINTR) return errno;
    }
}

}  // namespace

int32_t FileOpenRead(const char* name, FileHandle* handle) {
    *handle = kNoFile;
    if (name == nullptr || name[0] == '\0') return ENOENT;
    if (fileFaults.beforeOpen) {
        int32_t fault = fileFaults.beforeOpen(name);
        if (fault) return fault;
    }
    Slot* slot = ClaimSlot();
    if (slot == nullptr) return EMFILE;

    // O_NONBLOCK keeps the open itself from waiting on a FIFO without a writer.
    int fd = open(name, O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) return ReleaseSlot(slot, errno);
    struct stat info;
    if (fstat(fd, &info) != 0) {
        int error = errno;
        close(fd);
        return ReleaseSlot(slot, error);
    }
    if (!S_ISREG(info.st_mode)) {
        close(fd);
        return ReleaseSlot(slot, S_ISDIR(info.st_mode) ? EISDIR : EINVAL);
    }
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    posix_fadvise(fd, 0, 0, POSIX_FADV_SEQUENTIAL);

    slot->fd = fd;
    slot->size = static_cast<uint64_t>(info.st_size);
    slot->aheadPos = 0;
    slot->aheadCount = 0;
    *handle = static_cast<FileHandle>(slot - slots) + 1;
    return 0;
}

uint64_t FileSize(FileHandle handle) {
    Slot* slot = SlotOf(handle);
    return slot ? slot->size : 0;
}

int32_t FileRead(FileHandle handle, void* buffer, uint32_t request, uint32_t* got) {
    *got = 0;
    Slot* slot = SlotOf(handle);
    if (slot == nullptr) return EBADF;
    if (fileFaults.beforeRead) {
        int32_t fault = fileFaults.beforeRead(handle);
        if (fault) return fault;
    }
    // Equal positions mean a used-up block, and also a slot just opened or moved by FileSeek. At
    // the end of the file the refill gives 0 bytes, so the next call asks the system again.
    if (slot->aheadPos == slot->aheadCount) {
        int32_t error = Refill(slot);
        if (error) return error;
    }
    // One call never spans two blocks: with 100 bytes left, a request for 512 gets 100, and the
    // following call refills.
    uint32_t n = slot->aheadCount - slot->aheadPos;
    if (n > request) n = request;
    memcpy(buffer, slot->ahead + slot->aheadPos, n);
    slot->aheadPos += n;
    *got = n;
    return 0;
}

int32_t FileSeek(FileHandle handle, uint64_t offset) {
    Slot* slot = SlotOf(handle);
    if (slot == nullptr) return EBADF;
    if (lseek(slot->fd, static_cast<off_t>(offset), SEEK_SET) < 0) return errno;
    // The system's position runs ahead of the reader's by the unread bytes, so the block must be
    // dropped for the next read to start at the offset. A failed seek keeps both.
    slot->aheadPos = 0;
    slot->aheadCount = 0;
    return 0;
}

int32_t FileIdentityOf(FileHandle handle, FileIdentity* identity) {
    *identity = FileIdentity{};
    Slot* slot = SlotOf(handle);
    if (slot == nullptr) return EBADF;
    struct stat info;
    if (fstat(slot->fd, &info) != 0) return errno;
    identity->device = static_cast<uint64_t>(info.st_dev);
    identity->inode = static_cast<uint64_t>(info.st_ino);
    identity->size = static_cast<uint64_t>(info.st_size);
    identity->modifiedSeconds = info.st_mtim.tv_sec;
    identity->modifiedNanoseconds = info.st_mtim.tv_nsec;
    identity->changedSeconds = info.st_ctim.tv_sec;
    identity->changedNanoseconds = info.st_ctim.tv_nsec;
    return 0;
}

bool SameFileIdentity(const FileIdentity& a, const FileIdentity& b) {
    return a.device == b.device && a.inode == b.inode && a.size == b.size && a.modifiedSeconds == b.modifiedSeconds &&
           a.modifiedNanoseconds == b.modifiedNanoseconds && a.changedSeconds == b.changedSeconds &&
           a.changedNanoseconds == b.changedNanoseconds;
}

// Also answers 1 when the clock can't be read. Modified at 10 s + 950,000,000 ns and now 11 s +
// 20,000,000 ns gives 1,000,000,000 - 930,000,000 = 70,000,000 ns, under the limit, so 1.
int32_t FileChangedLately(const FileIdentity* identity) {
    constexpr int64_t kSettledNanoseconds = 100 * 1000 * 1000;
    struct timespec now;
    if (clock_gettime(CLOCK_REALTIME, &now) != 0) return 1;
    const int64_t since = (static_cast<int64_t>(now.tv_sec) - identity->modifiedSeconds) * 1000000000 +
                          (static_cast<int64_t>(now.tv_nsec) - identity->modifiedNanoseconds);
    return since < kSettledNanoseconds ? 1 : 0;
}

void FileClose(FileHandle handle) {
    Slot* slot = SlotOf(handle);
    if (slot == nullptr) return;
    close(slot->fd);
    ReleaseSlot(slot, 0);
}

const char* FileErrorText(int32_t error) {
    // FileOpenRead uses EINVAL for non-regular files, where the system's own text would mislead.
    if (error == EINVAL) return "Not a regular file";
    return strerror(error);
}
