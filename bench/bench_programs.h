// SPDX-License-Identifier: MIT
// Generated NC programs for the benchmarks, written once per process into a temporary folder.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// Path of a generated program of `lines` lines; the folder goes when the process exits.
const std::string& ProgramFile(int64_t lines);

// Size in bytes of a file.
int64_t FileBytes(const std::string& path);

// The lines of a generated program after ReadNextLine and StripBlanks, as the passes see them.
std::vector<std::string> CleanedLines(int64_t lines);

// The line counts that the benchmarks over whole programs run over.
const std::vector<int64_t>& ProgramSizes();
