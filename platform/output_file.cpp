// SPDX-License-Identifier: MIT
// POSIX output files. The kind of target is read from the descriptor that will be written, never
// from a name looked up again: a FIFO or device cannot be mistaken for a file and renamed over.
#include "platform/output_file.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include "platform/signal_cleanup.h"

namespace {

constexpr int kMostLinks = 40;  // as the kernel's own limit on a path's links

// Copies `path` to `final` with the links at its end followed, so that a rename replaces the file a
// link names and the link stays. A link to nothing gives the name it points at.
int32_t FollowLinks(const char* path, char* final) {
    if (strlen(path) >= PATH_MAX) return ENAMETOOLONG;
    strcpy(final, path);
    for (int hop = 0; hop < kMostLinks; ++hop) {
        struct stat info;
        if (lstat(final, &info) != 0 || !S_ISLNK(info.st_mode)) return 0;
        char link[PATH_MAX];
        const ssize_t n = readlink(final, link, sizeof link - 1);
        if (n < 0) return errno;
        link[n] = '\0';
        // A relative link is read from the folder that holds it.
        const char* slash = link[0] == '/' ? nullptr : strrchr(final, '/');
        const size_t keep = slash ? static_cast<size_t>(slash - final + 1) : 0;
        if (keep + static_cast<size_t>(n) >= PATH_MAX) return ENAMETOOLONG;
        memcpy(final + keep, link, static_cast<size_t>(n) + 1);
    }
    return ELOOP;
}

// Creates the temporary file beside out->finalPath, named after it and this process so that a name
// taken is one of ours left by a process gone, or made on purpose; the signal cleanup knows it before
// it exists. `mode` is the replaced file's, or -1 for a new file.
int32_t OpenTemporary(OutputFile* out, int mode) {
    static std::atomic<uint32_t> counter{0};
    for (int attempt = 0; attempt < 100; ++attempt) {
        struct timespec now;
        clock_gettime(CLOCK_REALTIME, &now);
        const uint32_t mark = static_cast<uint32_t>(now.tv_nsec) ^ ((counter.fetch_add(1) + 1) * 2654435761u);
        const int length = snprintf(out->tempPath, PATH_MAX, "%s.quarnel-%ld-%08x", out->finalPath,
                                    static_cast<long>(getpid()), mark);
        if (length < 0 || length >= PATH_MAX) return ENAMETOOLONG;
        out->cleanupSlot = SignalCleanupAdd(out->tempPath, kCleanupFile);
        const int fd = open(out->tempPath, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                            mode < 0 ? 0666 : 0600);
        if (fd >= 0) {
            if (mode >= 0) fchmod(fd, static_cast<mode_t>(mode));  // as the file it replaces, not the umask's
            out->fd = fd;
            return 0;
        }
        const int32_t error = errno;
        SignalCleanupDrop(out->cleanupSlot);
        out->cleanupSlot = -1;
        if (error != EEXIST) {
            out->tempPath[0] = '\0';
            return error;
        }
    }
    out->tempPath[0] = '\0';
    return EEXIST;
}

// Opens `path` for writing without creating it. A FIFO without a reader refuses a non-blocking
// open; with kOutputWaitForReader it is opened again, waiting. Returns the descriptor, or -1 with
// *error set (ENOENT when there is nothing to open).
int OpenExisting(const char* path, int32_t flags, int32_t* error) {
    constexpr int kBase = O_WRONLY | O_NOCTTY | O_CLOEXEC;
    // Non-blocking, so that opening a device never waits (a modem for its carrier).
    int fd = open(path, kBase | O_NONBLOCK);
    if (fd < 0 && errno == ENXIO) {
        struct stat info;
        *error = ENXIO;
        if (stat(path, &info) != 0) return -1;
        if (S_ISSOCK(info.st_mode)) *error = kOutputIsSocket;
        if (!S_ISFIFO(info.st_mode)) return -1;
        if (!(flags & kOutputWaitForReader)) {
            *error = kOutputNoReader;
            return -1;
        }
        do fd = open(path, kBase);
        while (fd < 0 && errno == EINTR);
    }
    if (fd < 0) {
        *error = errno;
        return -1;
    }
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);  // a full pipe waits for its reader
    return fd;
}

// Writes all of `data`. A FIFO whose reader has gone gives EPIPE, not a SIGPIPE that would end the
// process: the signal is blocked around the write and, if the write raised it, taken back.
int32_t WriteAll(OutputFile* out, const uint8_t* data, size_t size) {
    sigset_t pipeSignal;
    sigset_t before;
    sigset_t pending;
    sigemptyset(&pipeSignal);
    sigaddset(&pipeSignal, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipeSignal, &before);
    sigpending(&pending);
    const bool pendingBefore = sigismember(&pending, SIGPIPE) == 1;
    int32_t error = 0;
    while (size > 0) {
        const ssize_t n = write(out->fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            error = errno;
            break;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    if (error == EPIPE && !pendingBefore) {
        const struct timespec none = {0, 0};
        sigtimedwait(&pipeSignal, nullptr, &none);
    }
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
    return error;
}

int32_t Flush(OutputFile* out) {
    if (out->error == 0 && out->buffered > 0) out->error = WriteAll(out, out->buffer, out->buffered);
    out->buffered = 0;
    return out->error;
}

// Removes the temporary file, if any, and forgets it.
void RemoveTemporary(OutputFile* out) {
    if (out->tempPath[0] != '\0') unlink(out->tempPath);
    SignalCleanupDrop(out->cleanupSlot);
    out->cleanupSlot = -1;
    out->tempPath[0] = '\0';
}

}  // namespace

int32_t OutputOpen(OutputFile* out, const char* path, int32_t flags) {
    out->fd = -1;
    out->inPlace = 0;
    out->error = 0;
    out->cleanupSlot = -1;
    out->buffered = 0;
    out->finalPath[0] = '\0';
    out->tempPath[0] = '\0';
    if (path == nullptr || path[0] == '\0') return out->error = ENOENT;

    int32_t error = 0;
    int mode = -1;
    const int fd = OpenExisting(path, flags, &error);
    if (fd >= 0) {
        struct stat info;
        if (fstat(fd, &info) != 0) {
            error = errno;
            close(fd);
            return out->error = error;
        }
        if (S_ISFIFO(info.st_mode) || S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode)) {
            out->fd = fd;
            out->inPlace = 1;
            return 0;
        }
        close(fd);
        if (!S_ISREG(info.st_mode)) return out->error = EINVAL;
        mode = static_cast<int>(info.st_mode & 0777);
    } else if (error != ENOENT) {
        return out->error = error;
    }
    error = FollowLinks(path, out->finalPath);
    if (error == 0) error = OpenTemporary(out, mode);
    return out->error = error;
}

int32_t OutputWrite(OutputFile* out, const void* data, uint32_t size) {
    if (out->fd < 0) return out->error ? out->error : EBADF;
    if (out->error) return out->error;
    if (out->buffered + size > kOutputBufferSize && Flush(out) != 0) return out->error;
    if (size >= kOutputBufferSize) return out->error = WriteAll(out, static_cast<const uint8_t*>(data), size);
    memcpy(out->buffer + out->buffered, data, size);
    out->buffered += size;
    return 0;
}

int32_t OutputCommit(OutputFile* out) {
    if (out->fd < 0) return out->error ? out->error : EBADF;
    int32_t error = Flush(out);
    // Write errors of a file (a full disk, a quota) may show only when its pages are written out.
    struct stat info;
    const bool sync = !out->inPlace || (fstat(out->fd, &info) == 0 && S_ISBLK(info.st_mode));
    if (error == 0 && sync && fsync(out->fd) != 0) error = errno;
    if (close(out->fd) != 0 && error == 0 && errno != EINTR) error = errno;
    out->fd = -1;
    if (!out->inPlace) {
        if (error == 0 && rename(out->tempPath, out->finalPath) != 0) error = errno;
        if (error == 0) out->tempPath[0] = '\0';
        RemoveTemporary(out);
    }
    return out->error = error;
}

void OutputDiscard(OutputFile* out) {
    if (out->fd < 0) return;
    close(out->fd);
    out->fd = -1;
    out->buffered = 0;
    RemoveTemporary(out);
}

const char* OutputErrorText(int32_t error) {
    if (error == kOutputIsSocket) return "Is a socket, not a file, FIFO or device";
    if (error == kOutputNoReader) return "No process reads the FIFO";
    return strerror(error);
}
