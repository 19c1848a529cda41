// SPDX-License-Identifier: MIT
// The version texts; QUARNEL_VERSION is CMake's PROJECT_VERSION, set on this file alone.
#include "window/version.h"

const char* VersionText() { return "Quarnel " QUARNEL_VERSION; }
const char* VersionNumber() { return QUARNEL_VERSION; }
