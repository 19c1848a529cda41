// SPDX-License-Identifier: MIT
// The texts of the picture area's label and message: coordinates under the pointer, the program
// line under a click, the reason a run failed, the hint of an empty window.
// Plain C++ (UTF-8 strings), no Qt.
#pragma once
#include <cstdint>
#include <string>

#include "state/view_state.h"

// "X 12.50  Y -3.25": the model point (x, y) named by the pair's two letters (x the first), both
// with `decimals` decimals (0 to 4), so that the two read alike. With xDiameter (a lathe's program
// in diameter mode) an X reads as the diameter, twice the radius the model keeps.
std::string CoordinateText(const char* letters, double x, double y, int decimals = 4, bool xDiameter = false);

// "line 12: G1 X10"; the text's control characters shown as blanks.
std::string ProgramLineText(int32_t lineNumber, const char* text);

// "FILE: reason", the words --info prints on standard error for a failed run.
std::string FailureText(const char* fileName, int32_t errorCode);
// The same for a run that ended as a failure: its program's error, naming the line, or the file's.
std::string RunFailureText(const char* fileName, const ViewState& state);

// What a run noticed about the reading, in one line, or "": the lines the modern reading passed
// over, or the classic reading's hint that the program has the modern dialect's comments, naming
// `switchKey`, the way to switch the reading ("--dialect modern", "Ctrl+D").
std::string ReadingNoteText(int32_t dialect, int32_t unevaluatedLines, int32_t otherDialectHint,
                            const char* switchKey);

// The same note's untranslated form (context "NoteShell"): %1 stands for the lines, %2 for the key.
const char* ReadingNoteForm(int32_t dialect, int32_t unevaluatedLines, int32_t otherDialectHint);

// Which reading the automatic choice took for a program: "automatic choice: the modern reading
// (RS-274/NGC)" or "automatic choice: the classic reading".
std::string AutoChoiceText(int32_t chosenDialect);

// What the area of a window without a program says.
extern const char* const kStartHint;

// Why a program shows nothing a reading can make sense of, from the run's test of the file's first
// bytes: "the file is empty", "this is not a text program", or "" for text.
const char* ProgramTextNote(int32_t textKind);

// A model value with at most `decimals` (0 to 4) decimals and no trailing zeros: "12.5", "-0.0001", "0".
std::string ModelNumber(double value, int decimals = 4);

// A model value with exactly `decimals` (0 to 4) decimals: "12.50", "0.0", "-3".
std::string FixedNumber(double value, int decimals);

// The decimals that tell one pixel from the next at `pixelsPerUnit`, 0 to 4.
int DecimalsForScale(double pixelsPerUnit);
