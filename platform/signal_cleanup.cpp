// SPDX-License-Identifier: MIT
// The signal cleanup. The handler does the work itself, with async-signal-safe calls only (open,
// getdents64, unlinkat, rmdir, signal, raise) on paths copied into static slots beforehand: it works
// even when the thread it interrupts holds a lock or is blocked in a write.
#include "platform/signal_cleanup.h"

#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr int kSlots = 8;  // a runtime folder and a temporary picture, with room for a save or two
constexpr int32_t kClaimed = -1;  // being filled in: the handler passes it by

struct Slot {
    std::atomic<int32_t> kind;  // 0 free, kClaimed, kCleanupFile or kCleanupFolder
    char path[PATH_MAX];
};

Slot slots[kSlots];
static_assert(std::atomic<int32_t>::is_always_lock_free, "the handler reads the slots' kind");

const int kEndingSignals[] = {SIGTERM, SIGINT, SIGHUP};

// Removes the entries of a folder (files, and folders already empty) and then the folder.
void EmptyAndRemove(const char* path) {
    const int folder = open(path, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (folder >= 0) {
        alignas(struct dirent64) char buffer[4096];
        // A removal while the entries are read may hide some from the pass: passes until one removes nothing.
        for (int pass = 0; pass < 4; ++pass) {
            bool removed = false;
            lseek(folder, 0, SEEK_SET);
            ssize_t got;
            while ((got = getdents64(folder, buffer, sizeof buffer)) > 0) {
                for (ssize_t at = 0; at < got;) {
                    const struct dirent64* entry = reinterpret_cast<const struct dirent64*>(buffer + at);
                    at += entry->d_reclen;
                    const char* name = entry->d_name;
                    if (name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'))) continue;
                    if (unlinkat(folder, name, 0) == 0 || unlinkat(folder, name, AT_REMOVEDIR) == 0) removed = true;
                }
            }
            if (!removed) break;
        }
        close(folder);
    }
    rmdir(path);
}

void OnEndingSignal(int signalNumber) {
    for (Slot& slot : slots) {
        const int32_t kind = slot.kind.load(std::memory_order_acquire);
        if (kind == kCleanupFile) unlink(slot.path);
        if (kind == kCleanupFolder) EmptyAndRemove(slot.path);
    }
    // Blocked while the handler runs, the signal raised again ends the process as it returns.
    signal(signalNumber, SIG_DFL);
    raise(signalNumber);
}

}  // namespace

int32_t SignalCleanupAdd(const char* path, int32_t kind) {
    if (path == nullptr || strlen(path) >= PATH_MAX) return -1;
    for (int32_t i = 0; i < kSlots; ++i) {
        int32_t expected = 0;
        if (!slots[i].kind.compare_exchange_strong(expected, kClaimed, std::memory_order_acq_rel)) continue;
        strcpy(slots[i].path, path);
        slots[i].kind.store(kind, std::memory_order_release);
        return i;
    }
    return -1;
}

int32_t SignalCleanupMakeFolder(char* pattern, int32_t* slot) {
    *slot = -1;
    sigset_t ending;
    sigset_t before;
    sigemptyset(&ending);
    for (int signalNumber : kEndingSignals) sigaddset(&ending, signalNumber);
    pthread_sigmask(SIG_BLOCK, &ending, &before);
    const bool made = mkdtemp(pattern) != nullptr;
    const int32_t error = made ? 0 : errno;
    if (made) *slot = SignalCleanupAdd(pattern, kCleanupFolder);
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
    return error;
}

void SignalCleanupDrop(int32_t slot) {
    if (slot < 0 || slot >= kSlots) return;
    slots[slot].kind.store(0, std::memory_order_release);
}

void SignalCleanupInstall() {
    struct sigaction action;
    memset(&action, 0, sizeof action);
    action.sa_handler = OnEndingSignal;
    sigemptyset(&action.sa_mask);
    for (int signalNumber : kEndingSignals) sigaddset(&action.sa_mask, signalNumber);  // one cleanup at a time
    for (int signalNumber : kEndingSignals) {
        struct sigaction before;
        if (sigaction(signalNumber, nullptr, &before) != 0 || before.sa_handler == SIG_IGN) continue;
        sigaction(signalNumber, &action, nullptr);
    }
}
