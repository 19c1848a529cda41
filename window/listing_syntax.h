// SPDX-License-Identifier: MIT
// The quiet colouring of the listing: what each word of a program line is to the reading in force.
#pragma once
#include <QString>
#include <cstdint>
#include <vector>

enum class ListingWord : uint8_t {
    Plain,       // blanks, "%", what no word claims
    Comment,     // what the reading removes: quoted texts, and the modern reading's "( )" and ";"
    Code,        // G and M words
    Axis,        // axis, arc and extrusion words the reading reads
    FeedSpeed,   // F, S and T
    LineNumber,  // N words
    PassedOver,  // words the reading passes over
    Flow,        // the modern reading's O-word lines: sub, call, if, while ...; the Fanuc reading's
                 // O numbers and macro statements: IF, WHILE, GOTO, DO, END, THEN
    Expression,  // the modern reading's parameters, settings and [expressions]; the Fanuc reading's
                 // #variables and [expressions]
};

struct ListingSpan {
    int start;  // in the line's characters
    int length;
    ListingWord kind;
};

// The spans of `line`, in order and covering it whole. `dialect` is kDialectClassic, kDialectModern
// or kDialectFanuc; `pairLetters` the viewed pair ("XY"), which is all the classic reading moves on.
std::vector<ListingSpan> ListingSpans(const QString& line, int32_t dialect, const char* pairLetters);
