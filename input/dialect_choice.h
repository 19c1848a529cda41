// SPDX-License-Identifier: MIT
// The automatic choice of reading: the modern one when the start of a program shows words the
// classic reading would take otherwise than RS-274/NGC does.
#pragma once
#include <cstddef>
#include <cstdint>

// How much of a program the choice looks at.
constexpr uint32_t kDialectScanBytes = 65536;

// kDialectModern when `text` has a word the classic reading cannot follow: a ( ) or ; comment, a #
// parameter, a [ expression, an O-word of the flow (o100 sub, O<name> call), an R word in an arc
// block, the planes G18 and G19, both G20 and G21, or a code whose axis words are not a plain move
// (G5, G7, G10, G28, G30, G33, G38, G43.1, G52, G53, G70-G76, G81-G89, G90.1, G91.1, G92), or a
// rotary axis word (A, B, C with a number). None of them
// counts inside a double-quoted text, which both readings pass over. Else kDialectClassic: a program
// in the classic form (N, G0-G3, G90, G91, I J K, F S T M, a program number O1000, quoted
// comments, and modes such as G17, G21, G40, G54 or G80 that change nothing drawn) stays classic.
int32_t DialectOfText(const char* text, size_t length);

// Whether `text` is in the Fanuc or Haas form: a subprogram or macro call (M98, M97, M99, G65,
// G66), a macro B statement (IF [..], WHILE [..] DOm, ENDm, GOTO n at a block's start), a ":1234"
// program number, or a lathe's G50 S or turning cycle by sequence numbers (G71 P10 Q20), and none
// of RS-274/NGC's own (an O-word of the flow, a #<name>).
bool FanucFormText(const char* text, size_t length);

// Reads the first kDialectScanBytes bytes (fewer in a shorter file) of file `fileName` into
// `buffer`, their count in *have; false for a file that cannot be opened.
bool ReadProgramStart(const char* fileName, char* buffer, uint32_t* have);

// The reading for the program in file `fileName`, from its first kDialectScanBytes bytes: the Fanuc
// reading for the Fanuc form, else DialectOfText's; classic for a file that cannot be read (the run
// then tells why).
int32_t ChooseDialect(const char* fileName);
