// The private runtime folder: mkdtemp gives a new name, owned by us, mode 0700, never followed
// through an existing link.
#include "headless/runtime_dir.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

PrivateRuntimeDir::PrivateRuntimeDir() {
    const char* set = getenv("XDG_RUNTIME_DIR");
    if (set && *set) return;
    const char* tmp = getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp == '/' ? tmp : "/tmp") + "/quarnel-runtime-XXXXXX";
    if (!mkdtemp(pattern.data())) return;  // Qt then warns as before; the run itself is unharmed
    m_path = pattern;
    setenv("XDG_RUNTIME_DIR", m_path.c_str(), 1);
}

PrivateRuntimeDir::~PrivateRuntimeDir() {
    if (m_path.empty()) return;
    unsetenv("XDG_RUNTIME_DIR");
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}
