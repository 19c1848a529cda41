// Cleaning a line, and splitting it into address words with their numbers.
#pragma once
#include <cstdint>

// Returned by ParseNumber for a text that is not a number; ReadWord turns it into 0.
constexpr double kInvalidNumber = 1.7e308;
constexpr int kNumberTextSize = 108;  // 107 characters and a NUL

// Removes blanks, tabs and double-quoted texts from line, in place.
void StripBlanks(char* line);

// Reads the word at *cursor: returns its first character, a lower-case letter raised (0 at the end),
// puts its number in *value (0 when there is none or it is not a number) and moves *cursor past it.
char ReadWord(const char* line, int32_t* cursor, double* value);

// The value of a number text (sign, digits, one point); kInvalidNumber when it is not a number.
double ParseNumber(const char* text);
