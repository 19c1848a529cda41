// SPDX-License-Identifier: MIT
// The one version text, from the project's version in CMake.
#pragma once

// "Quarnel 1.0.0.1".
const char* VersionText();
// "1.0.0.1".
const char* VersionNumber();
