// SPDX-License-Identifier: MIT
// Lines of the NC program through the run's 512-byte read buffer.
#pragma once
#include <cstdint>

struct ViewState;

// What ReadNextLine returns; a negative value is a failed read.
constexpr int32_t kLineRead = 0;
constexpr int32_t kEndOfFile = 1;

// Reads the next line of the state's file into line (NUL-terminated, at most 998 characters, no
// line end) and counts it in state->lineNumber. Returns kLineRead (maybe an empty line), kEndOfFile,
// or a negative value after a failed read (state->finished and state->errorCode are set).
int32_t ReadNextLine(ViewState* state, char* line);
