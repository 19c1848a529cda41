// SPDX-License-Identifier: MIT
// What a process removes when SIGTERM, SIGINT or SIGHUP ends it: its temporary files and private
// folders, named beforehand in a fixed table that the signal handler reads.
#pragma once
#include <cstdint>

constexpr int32_t kCleanupFile = 1;    // removed with unlink
constexpr int32_t kCleanupFolder = 2;  // its entries unlinked, then the folder removed

// Puts `path` in the table; returns its slot, or -1 when the table is full or the path too long
// (the path is then simply not removed on a signal).
int32_t SignalCleanupAdd(const char* path, int32_t kind);
// Makes a new folder of mode 0700 from `pattern` (ending in XXXXXX, replaced as mkdtemp does) and
// puts it in the table, with the ending signals held off meanwhile so that none can come between
// the two. Returns 0 and the slot in *slot (-1 when the table is full), or an errno value.
int32_t SignalCleanupMakeFolder(char* pattern, int32_t* slot);
// Takes the slot out of the table once its path is gone or kept; -1 is ignored.
void SignalCleanupDrop(int32_t slot);

// Catches SIGTERM, SIGINT and SIGHUP: the handler removes what the table names, then ends the
// process by the same signal with its default action. A signal ignored at start (nohup) stays ignored.
void SignalCleanupInstall();
