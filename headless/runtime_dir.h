// A private runtime folder for headless runs started without XDG_RUNTIME_DIR (cron, ssh, a file
// manager's thumbnailer), so that Qt neither warns about it on standard error nor falls back to
// a shared folder under /tmp.
#pragma once
#include <string>

class PrivateRuntimeDir {
public:
    // When XDG_RUNTIME_DIR is unset or empty: makes a fresh 0700 folder (mkdtemp) and points the
    // variable at it; otherwise changes nothing.
    PrivateRuntimeDir();
    // Removes the folder it made, with anything Qt left in it.
    ~PrivateRuntimeDir();
    PrivateRuntimeDir(const PrivateRuntimeDir&) = delete;
    PrivateRuntimeDir& operator=(const PrivateRuntimeDir&) = delete;

    // The folder made, empty when none was needed or mkdtemp failed.
    const std::string& Path() const { return m_path; }

private:
    std::string m_path;
};
