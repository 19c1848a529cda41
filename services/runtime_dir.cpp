// SPDX-License-Identifier: MIT
// The private runtime folder: mkdtemp gives a new name, owned by us, mode 0700, never followed
// through an existing link; a signal that ends the process removes it too.
#include "services/runtime_dir.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/signal_cleanup.h"

bool UsableRuntimeDir(const char* path) {
    struct stat info;
    if (!path || !*path || stat(path, &info) != 0) return false;
    return S_ISDIR(info.st_mode) && info.st_uid == geteuid() && (info.st_mode & 07777) == 0700;
}

PrivateRuntimeDir::PrivateRuntimeDir(bool keepExisting) {
    const char* set = getenv("XDG_RUNTIME_DIR");
    if (UsableRuntimeDir(set)) return;
    struct stat info;
    if (keepExisting && set && *set && stat(set, &info) == 0) return;
    const char* tmp = getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp == '/' ? tmp : "/tmp") + "/quarnel-runtime-XXXXXX";
    // On failure Qt warns as before; the run itself is unharmed.
    if (SignalCleanupMakeFolder(pattern.data(), &m_cleanupSlot) != 0) return;
    if (set) m_before = set;
    m_path = pattern;
    setenv("XDG_RUNTIME_DIR", m_path.c_str(), 1);
}

PrivateRuntimeDir::~PrivateRuntimeDir() {
    if (m_path.empty()) return;
    if (m_before)
        setenv("XDG_RUNTIME_DIR", m_before->c_str(), 1);
    else
        unsetenv("XDG_RUNTIME_DIR");
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
    SignalCleanupDrop(m_cleanupSlot);
}
