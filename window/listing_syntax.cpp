// SPDX-License-Identifier: MIT
// The listing's words: letters and their numbers, comments, and what each reading makes of them.
#include "window/listing_syntax.h"

#include <algorithm>
#include <initializer_list>

#include "state/view_request.h"

namespace {

bool IsNumberChar(QChar c) {
    return c.isDigit() || c == u'.' || c == u'-' || c == u'+' || c == u' ' || c == u'\t';
}

ListingWord ClassicWord(QChar letter, const char* pair) {
    if (letter == u'G') return ListingWord::Code;
    if (letter == u'I' || letter == u'J' || letter == u'K') return ListingWord::Axis;
    if (pair[0] && (letter == QChar(pair[0]) || (pair[1] && letter == QChar(pair[1])))) return ListingWord::Axis;
    return ListingWord::PassedOver;
}

ListingWord ModernWord(QChar letter) {
    switch (letter.unicode()) {
    case u'G':
    case u'M':
        return ListingWord::Code;
    case u'F':
    case u'S':
    case u'T':
        return ListingWord::FeedSpeed;
    case u'N':
        return ListingWord::LineNumber;
    case u'X': case u'Y': case u'Z': case u'A': case u'B': case u'C': case u'U': case u'V': case u'W':
    case u'I': case u'J': case u'K': case u'R': case u'P': case u'Q': case u'L': case u'E': case u'D': case u'H':
        return ListingWord::Axis;
    default:
        return ListingWord::PassedOver;  // what the reading does not know
    }
}

// Where the reading's comments begin: "(" and ";" to the modern reading, '"' to both.
bool OpensModernComment(QChar c) { return c == u'(' || c == u';' || c == u'"'; }

// The end of the comment that opens at `at`: "(" runs to ")", '"' to the next '"', ";" to the line's
// end; an unclosed one runs to the line's end too.
int CommentEnd(const QString& line, int at) {
    const int n = static_cast<int>(line.size());
    const QChar open = line[at];
    if (open == u';') return n;
    const QChar close = open == u'(' ? u')' : u'"';
    ++at;
    while (at < n && line[at] != close) ++at;
    return at < n ? at + 1 : n;
}

// Where an expression stands: its brackets and a name open, kept across a comment inside it.
struct ExpressionState {
    int depth = 0;
    bool inName = false;
};

// The end of a parameter or an expression from `at`: a letter outside brackets and names begins the
// next word, and a comment interrupts it (the reading removes it, and the expression goes on after).
int ExpressionEnd(const QString& line, int at, ExpressionState* state) {
    const int n = static_cast<int>(line.size());
    for (; at < n; ++at) {
        const QChar c = line[at];
        if (OpensModernComment(c)) break;
        if (c == u'<') state->inName = true;
        else if (c == u'>') state->inName = false;
        else if (c == u'[') ++state->depth;
        else if (c == u']') --state->depth;
        else if (!state->inName && state->depth <= 0 && c.isLetter()) break;
    }
    return at;
}

void Add(std::vector<ListingSpan>* spans, int start, int end, ListingWord kind) {
    if (end <= start) return;
    if (!spans->empty() && spans->back().kind == kind && spans->back().start + spans->back().length == start) {
        spans->back().length += end - start;
        return;
    }
    spans->push_back({start, end - start, kind});
}

// The classic reading takes every character but blanks and quoted texts as a word's letter,
// "(" and ";" too, so the words inside ( ) and after ; are read as any others.
void ClassicSpans(const QString& line, const char* pairLetters, std::vector<ListingSpan>* spans) {
    const int n = static_cast<int>(line.size());
    int at = 0;
    while (at < n) {
        const QChar c = line[at];
        const int start = at;
        if (c == u'"') {
            at = CommentEnd(line, at);
            Add(spans, start, at, ListingWord::Comment);
        } else if (c.isLetter()) {
            ++at;
            while (at < n && IsNumberChar(line[at])) ++at;
            Add(spans, start, at, ClassicWord(c.toUpper(), pairLetters));
        } else {
            ++at;
            Add(spans, start, at, c == u'%' || c.isSpace() ? ListingWord::Plain : ListingWord::PassedOver);
        }
    }
}

void ModernSpans(const QString& line, std::vector<ListingSpan>* spans) {
    const int n = static_cast<int>(line.size());
    ExpressionState expression;
    int at = 0;
    while (at < n) {
        const QChar c = line[at];
        const int start = at;
        if (OpensModernComment(c)) {
            at = CommentEnd(line, at);
            Add(spans, start, at, ListingWord::Comment);
        } else if (expression.depth > 0 || expression.inName || c == u'#' || c == u'[' || c == u']') {
            // Parameters and expressions, which the reading evaluates.
            at = std::max(ExpressionEnd(line, at, &expression), at + 1);
            Add(spans, start, at, ListingWord::Expression);
        } else if (c.toUpper() == u'O') {
            // An O-word's line (sub, call, if, while...) up to a comment.
            while (at < n && !OpensModernComment(line[at])) ++at;
            Add(spans, start, at, ListingWord::Flow);
        } else if (c.isLetter()) {
            ++at;
            while (at < n && IsNumberChar(line[at])) ++at;
            Add(spans, start, at, ModernWord(c.toUpper()));
        } else if (c == u'@' || c == u'^') {
            // The polar words: a distance and an angle in the XY plane.
            ++at;
            while (at < n && IsNumberChar(line[at])) ++at;
            Add(spans, start, at, ListingWord::Axis);
        } else {
            ++at;
            Add(spans, start, at, c == u'%' || c.isSpace() ? ListingWord::Plain : ListingWord::PassedOver);
        }
    }
}

// The letters from `at` on, in upper case, up to five of them.
QString LetterRun(const QString& line, int at) {
    QString run;
    for (int n = static_cast<int>(line.size()); at < n && line[at].isLetter() && run.size() < 5; ++at) run += line[at].toUpper();
    return run;
}

bool OneOf(const QString& word, std::initializer_list<const char*> words) {
    for (const char* w : words)
        if (word == QLatin1String(w)) return true;
    return false;
}

// The Fanuc reading's words: macro B's statements and jumps (IF, WHILE, GOTO, DO, END, THEN) and O
// program numbers as the flow, #variables and [ ] with their operators and functions as
// expressions, and the NC words as the modern reading's.
void FanucSpans(const QString& line, std::vector<ListingSpan>* spans) {
    const int n = static_cast<int>(line.size());
    ExpressionState expression;
    int at = 0;
    const auto numberEnd = [&](int from) {
        while (from < n && IsNumberChar(line[from])) ++from;
        return from;
    };
    while (at < n) {
        const QChar c = line[at];
        const int start = at;
        const QString word = c.isLetter() ? LetterRun(line, at) : QString();
        if (c == u'(' || c == u';') {
            at = CommentEnd(line, at);
            Add(spans, start, at, ListingWord::Comment);
        } else if (expression.depth > 0 || c == u'#' || c == u'[' || c == u']' || c == u'=') {
            at = std::max(ExpressionEnd(line, at, &expression), at + 1);
            Add(spans, start, at, ListingWord::Expression);
        } else if (OneOf(word, {"IF", "WHILE", "GOTO", "THEN", "DO", "END"})) {
            at = word == QLatin1String("IF") || word == QLatin1String("WHILE") || word == QLatin1String("THEN")
                     ? at + static_cast<int>(word.size())
                     : numberEnd(at + static_cast<int>(word.size()));
            Add(spans, start, at, ListingWord::Flow);
        } else if (word.size() > 1 && numberEnd(at + static_cast<int>(word.size())) < n &&
                   line[numberEnd(at + static_cast<int>(word.size()))] == u'[') {
            at += static_cast<int>(word.size());  // a function: SIN[, ATAN[, ROUND[ ...
            Add(spans, start, at, ListingWord::Expression);
        } else if ((c.toUpper() == u'O' && at + 1 < n && line[at + 1].isDigit()) ||
                   (c == u':' && at + 1 < n && line[at + 1].isDigit())) {
            at = numberEnd(at + 1);
            Add(spans, start, at, ListingWord::Flow);
        } else if (c.isLetter()) {
            at = numberEnd(at + 1);
            Add(spans, start, at, ModernWord(c.toUpper()));
        } else {
            ++at;
            Add(spans, start, at, c == u'%' || c.isSpace() ? ListingWord::Plain : ListingWord::PassedOver);
        }
    }
}

}  // namespace

std::vector<ListingSpan> ListingSpans(const QString& line, int32_t dialect, const char* pairLetters) {
    std::vector<ListingSpan> spans;
    if (dialect == kDialectFanuc) FanucSpans(line, &spans);
    else if (DialectMakesNgcBlocks(dialect)) ModernSpans(line, &spans);
    else ClassicSpans(line, pairLetters, &spans);
    return spans;
}
