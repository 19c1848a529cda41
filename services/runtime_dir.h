// SPDX-License-Identifier: MIT
// A private runtime folder for runs started without a usable XDG_RUNTIME_DIR (cron, ssh, a file
// manager's thumbnailer in its sandbox, where the variable names a folder that does not exist), so
// that Qt neither warns about it on standard error nor makes a shared folder under /tmp.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

class PrivateRuntimeDir {
public:
    // When XDG_RUNTIME_DIR is unset or empty, or names no folder of ours with mode 0700 (what Qt
    // asks of it): makes a fresh 0700 folder (mkdtemp) and points the variable at it; otherwise
    // changes nothing. A window on Wayland finds its display's socket in the folder the variable
    // names: `keepExisting` leaves a variable that names an existing folder as it is.
    explicit PrivateRuntimeDir(bool keepExisting = false);
    // The folder made is also removed when SIGTERM, SIGINT or SIGHUP ends the process (once the
    // handlers are installed: SignalCleanupInstall).
    // Removes the folder it made, with anything Qt left in it, and gives the variable back.
    ~PrivateRuntimeDir();
    PrivateRuntimeDir(const PrivateRuntimeDir&) = delete;
    PrivateRuntimeDir& operator=(const PrivateRuntimeDir&) = delete;

    // The folder made, empty when none was needed or mkdtemp failed.
    const std::string& Path() const { return m_path; }

private:
    std::string m_path;
    std::optional<std::string> m_before;  // the variable's value before, when it was set
    int32_t m_cleanupSlot = -1;           // the folder's place in the signal cleanup
};

// True when `path` is a folder owned by this process's user with mode 0700.
bool UsableRuntimeDir(const char* path);
