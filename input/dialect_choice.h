// SPDX-License-Identifier: MIT
// The automatic choice of reading: the modern one when the start of a program shows today's dialect.
#pragma once
#include <cstddef>
#include <cstdint>

// How much of a program the choice looks at.
constexpr uint32_t kDialectScanBytes = 65536;

// kDialectModern when `text` shows the RS-274/NGC dialect: a ( ) or ; comment, G17 to G21, an R
// word in an arc block, an O-word, a # parameter or a [ expression (none of them in a double-quoted
// text, which both readings pass over); else kDialectClassic.
int32_t DialectOfText(const char* text, size_t length);

// The reading for the program in file `fileName`, from its first kDialectScanBytes bytes; classic
// for a file that cannot be read (the run then tells why).
int32_t ChooseDialect(const char* fileName);
