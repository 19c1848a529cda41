// SPDX-License-Identifier: MIT
// Whether a file holds a program's text at all: the test of its first bytes, made once at open.
#pragma once
#include <cstdint>

#include "platform/file.h"

// How much of the file the test looks at.
constexpr uint32_t kTextTestBytes = 4096;

// kProgramEmpty for no bytes, kProgramNotText when more than a tenth of them are control bytes
// (0x00-0x1F and 0x7F, except tab, LF, form feed and CR), else kProgramText. Bytes from 0x80 up
// are text: UTF-8 and the 8-bit code pages use them for letters.
int32_t ProgramTextKind(const uint8_t* bytes, uint32_t count);

// The kind of the open file's first kTextTestBytes bytes, read from its start; the file is left at
// its start. A file that cannot be read is taken for text: the reading then tells why.
int32_t ReadProgramTextKind(FileHandle file);
