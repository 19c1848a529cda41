// SPDX-License-Identifier: MIT
// Words of the modern reading: an address letter with a number, or a value no viewer can evaluate.
#pragma once
#include <cstdint>

#include "input/ngc/ngc_parameters.h"

// Reads the word at *cursor of a cleaned line as ReadWord does, and moves *cursor past it. A value
// that is an expression "[...]" or a parameter "#...", and the polar words "@" and "^", are passed
// over whole and give *evaluable 0; a "#" at the word's place (an assignment) takes the rest of the line.
char ReadModernWord(const char* line, int32_t* cursor, double* value, int32_t* evaluable);

// The same with the program's parameters: a value that is an expression, a parameter or a function
// ("X[#1+2]", "Y#<y>", "ZSIN[30]") is evaluated, and a "#" at the word's place queues a parameter
// setting (returning '#'). The polar words "@" and "^" are read with their values. Gives an
// evaluator's result code in *error (kNgcOk when none).
char ReadEvaluatedWord(NgcParameters* parameters, const char* line, int32_t* cursor, double* value, int32_t* evaluable,
                       int32_t* error);
