// Cleaning a line, and splitting it into address words with their numbers.
#pragma once
#include <cstdint>

// Returned by ParseNumber for a text that is not a number; ReadWord turns it into 0.
constexpr double kInvalidNumber = 1.7e308;
constexpr int kNumberTextSize = 108;  // 107 characters and a NUL

void StripBlanks(char* line);
char ReadWord(const char* line, int32_t* cursor, double* value);
double ParseNumber(const char* text);
