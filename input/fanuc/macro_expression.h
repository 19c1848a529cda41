// SPDX-License-Identifier: MIT
// Macro B values (Fanuc reading): numbers, #variables, [expressions], functions and conditions.
#pragma once
#include <cstdint>

#include "input/fanuc/macro_variables.h"

// Result codes; each has a text from MacroErrorText.
constexpr int32_t kMacroOk = 0;
constexpr int32_t kMacroSyntax = 1;         // "bad expression"
constexpr int32_t kMacroDivisionByZero = 2;
constexpr int32_t kMacroBadVariable = 3;    // a number no control has, or not an integer
constexpr int32_t kMacroDomain = 4;         // SQRT of a negative, LN of <= 0, ASIN out of [-1, 1] ...
constexpr int32_t kMacroReadOnly = 5;       // #0 or a system variable the program may only read
constexpr int32_t kMacroCallsTooDeep = 6;
constexpr int32_t kMacroWorkOffset = 7;     // WriteMacroVariable: a work offset, for the caller to set

// Brackets and functions nested deeper than this are refused: the reader recurses once for each.
constexpr int32_t kMacroMostNesting = 32;

// Reads a value at line[*cursor] (an upper-case cleaned line) and moves *cursor past it: a number,
// a variable (#12, #[#1+2], -#3), a [bracketed expression] or a function (SIN[30], ATAN[1]/[2],
// ATAN[1,2], ROUND[#1]). A whole expression (with + - * / AND OR XOR MOD EQ NE GT GE LT LE) is read
// only inside brackets, as a control reads it. The value keeps its vacancy only when it is a
// variable alone ([#1] too): arithmetic takes vacant as 0. Returns kMacroOk or an error code.
int32_t ReadMacroValue(const MacroVariables* variables, const char* line, int32_t* cursor, MacroValue* value);

// Reads an expression with its operators, unbracketed, up to what cannot continue it: the right side
// of "#1=" (#1=#2*3+1). Returns as ReadMacroValue.
int32_t ReadMacroExpression(const MacroVariables* variables, const char* line, int32_t* cursor, MacroValue* value);

// Reads a variable's number at line[*cursor], just past its "#": 12, [expression], #3 (##3). An
// integer within the tolerance, else kMacroBadVariable.
int32_t ReadMacroVariableNumber(const MacroVariables* variables, const char* line, int32_t* cursor, int32_t* number);

const char* MacroErrorText(int32_t code);
