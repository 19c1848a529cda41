// SPDX-License-Identifier: MIT
// RS-274/NGC real values (modern reading): numbers, [expressions], #parameters, functions, settings.
#pragma once
#include <cstdint>

#include "input/ngc/ngc_parameters.h"

// Result codes (0 is kNgcOk); each has a text from NgcErrorText, lower case, no full stop.
constexpr int32_t kNgcOk = 0;
constexpr int32_t kNgcSyntaxError = 1;        // "bad expression"
constexpr int32_t kNgcDivisionByZero = 2;     // by / or MOD
constexpr int32_t kNgcUnknownName = 3;        // a named parameter read before it was set
constexpr int32_t kNgcBadParameterNumber = 4; // out of the table, or not an integer
constexpr int32_t kNgcNamesFull = 5;          // "too many named parameters (1024)"
constexpr int32_t kNgcDomainError = 6;        // SQRT of a negative, LN of <= 0, ACOS/ASIN out of [-1, 1]...
constexpr int32_t kNgcSettingsFull = 7;
constexpr int32_t kNgcCallsTooDeep = 8;

// Brackets, functions and "#" nested deeper than this are refused (kNgcSyntaxError): the reader
// recurses once for each.
constexpr int32_t kNgcMostNesting = 64;

// A parameter number, and EQ / NE, take values this close as equal.
constexpr double kNgcTolerance = 0.0001;

// Reads a real value at line[*cursor] and moves *cursor past it: a number ("12", "-.5", "+3."),
// "[expression]", a parameter ("#12", "##1", "#[1+2]", "#<name>", "#<_global>"), or a unary
// function ("SIN[30]", "ATAN[1]/[1]", "EXISTS[#<name>]"), optionally after a sign. Names, functions
// and operators in any case. Returns kNgcOk with *value, or an error code (*cursor then undefined).
// A result that is not finite (an overflow, 0 ** -1) is kNgcDomainError: *value is always finite.
int32_t ReadNgcValue(NgcParameters* parameters, const char* line, int32_t* cursor, double* value);

// Reads a parameter setting "#ref=value" at line[*cursor] (a '#' there) and queues it in settings:
// it takes effect at CommitNgcSettings, after every read of the line. Moves *cursor past it.
int32_t ReadNgcSetting(NgcParameters* parameters, const char* line, int32_t* cursor);

// Makes the line's queued settings, in the line's order, and empties the queue. A named one that
// does not exist yet is made (global if its name begins with '_', else local to the level). On
// kNgcNamesFull the settings before the one refused are made, the rest dropped.
int32_t CommitNgcSettings(NgcParameters* parameters);

const char* NgcErrorText(int32_t code);
