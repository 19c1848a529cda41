// SPDX-License-Identifier: MIT
// Whether a Fanuc or Haas program is a lathe's (T series): then X is a diameter, U and W are
// incremental X and Z, G98/G99 choose the feed per minute or per revolution, G70-G76 are turning
// cycles.
#pragma once
#include <cstddef>
#include <cstdint>

// How much of the program's start the test looks at.
constexpr uint32_t kLatheScanBytes = 16384;

// A lathe's words: a tool word of four digits (T0101), G96, G50 with S, X or Z, a turning
// cycle G70-G73 with P and Q, or G76 with P of six digits (its first block's mmrraa; a mill's G76
// P is a dwell). (A mill's U is an axis, or a dwell's seconds.)
bool FanucLatheText(const char* text, size_t length);

// FanucLatheText of the file's first kLatheScanBytes bytes; false for a file that cannot be read.
bool FanucLatheFile(const char* fileName);
