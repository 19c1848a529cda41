// SPDX-License-Identifier: MIT
// Cleaning a line of the modern reading: blanks and the three kinds of comment removed.
#pragma once

// Removes blanks, tabs, double-quoted texts, "(" ... ")" comments (an unclosed one runs to the end
// of the line) and everything from ";" on, in place.
void CleanModernLine(char* line);
