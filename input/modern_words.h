// SPDX-License-Identifier: MIT
// Words of the modern reading: an address letter with a number, or a value no viewer can evaluate.
#pragma once
#include <cstdint>

// Reads the word at *cursor of a cleaned line as ReadWord does, and moves *cursor past it. A value
// that is an expression "[...]" or a parameter "#...", and the polar words "@" and "^", are passed
// over whole and give *evaluable 0; a "#" at the word's place (an assignment) takes the rest of the line.
char ReadModernWord(const char* line, int32_t* cursor, double* value, int32_t* evaluable);
