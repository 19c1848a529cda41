// SPDX-License-Identifier: MIT
// One line as a block of ISO code, projected on the run's two axes.
#include "input/classic/block_interpreter.h"

#include <cstring>

#include "input/word_scanner.h"
#include "state/view_state.h"

namespace {

// G value truncated toward zero; *code is left alone and false returned when the
// value lies outside int32 (or is NaN), so that it matches no code.
bool TruncateGCode(double value, int32_t* code) {
    if (!(value > -2147483649.0 && value < 2147483648.0)) return false;
    *code = static_cast<int32_t>(value);
    return true;
}

// The motion or distance mode a G word sets; the last such word of a block wins.
void TakeGWord(double value, bool reversed, ClassicBlockWords* words) {
    int32_t code = 0;
    if (!TruncateGCode(value, &code)) return;
    switch (code) {
        case 0: words->motion = kRapid; break;
        case 1: words->motion = kLinear; break;
        case 2: words->motion = reversed ? kCounterClockwiseArc : kClockwiseArc; break;
        case 3: words->motion = reversed ? kClockwiseArc : kCounterClockwiseArc; break;
        case 90: words->absolute = 1; break;
        case 91: words->absolute = 0; break;
        default: break;
    }
}

// Whether a word's value matters to the block: G, the centre words and the two axes.
bool ValueWanted(char letter, char first, char second) {
    return letter == 'G' || letter == 'I' || letter == 'J' || letter == 'K' || letter == first ||
           letter == second;
}

// Characters of a number run (digits, point, signs): the skip of an unwanted word's number pays
// one load a character.
struct NumberRunTable {
    bool in[256];
    constexpr NumberRunTable() : in() {
        for (int c = '0'; c <= '9'; ++c) in[c] = true;
        in[static_cast<int>('.')] = in[static_cast<int>('+')] = in[static_cast<int>('-')] = true;
    }
};
constexpr NumberRunTable kNumberRun;

// NumberRunEnd by the table.
int32_t SkipNumberRun(const char* line, int32_t at) {
    while (kNumberRun.in[static_cast<unsigned char>(line[at])]) ++at;
    return at;
}

bool IsRemovable(char c) { return c == ' ' || c == '\t' || c == '"'; }

// Index of the first character at or after `at` that StripBlanks keeps, or of the line's end.
int32_t SkipRemovable(const char* line, int32_t at) {
    for (;;) {
        const char c = line[at];
        if (c == ' ' || c == '\t') {
            ++at;
            continue;
        }
        if (c != '"') return at;
        ++at;
        while (line[at] != '\0' && line[at] != '"') ++at;
        if (line[at] == '"') ++at;  // an unclosed quote runs to the end of the line
    }
}

// ScanClassicBlock of the line as StripBlanks leaves it, in a copy: for the rare line whose blanks
// or quoted texts split a word.
void ScanCleanedCopy(const char* line, const ViewRequest* request, ClassicBlockWords* words) {
    char cleaned[kLineBufferSize];
    size_t length = strnlen(line, kLongestLine);
    memcpy(cleaned, line, length);
    cleaned[length] = '\0';
    StripBlanks(cleaned);
    ScanClassicBlock(cleaned, request, words);
}

}  // namespace

void ScanClassicBlock(const char* line, const ViewRequest* request, ClassicBlockWords* words) {
    *words = ClassicBlockWords{};
    words->motion = kNoMotionWord;
    words->absolute = kNoDistanceWord;
    int32_t cursor = SkipRemovable(line, 0);
    words->empty = line[cursor] == '\0';
    if (words->empty) return;
    const bool reversed = (request->options & kOptionReversedArcs) != 0;
    const char first = request->axisLetters[0];
    const char second = request->axisLetters[1];

    for (;;) {
        char letter = line[cursor];
        if (letter == '\0') break;
        if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 32);
        if (!ValueWanted(letter, first, second)) {
            // N, F, S, M and the like: only the end of their number is needed.
            cursor = SkipNumberRun(line, cursor + 1);
            // Comments of the other dialect read as words here: worth a hint to the user.
            if (letter == '(' || letter == ';') words->hint = true;
        } else {
            double value = 0;
            ReadWord(line, &cursor, &value);
            if (letter == 'G') TakeGWord(value, reversed, words);
            if (letter == first) {
                words->first = value;
                words->firstSeen = true;
            }
            if (letter == second) {
                words->second = value;
                words->secondSeen = true;
            }
            if (letter == 'I') words->centreI = value;
            if (letter == 'J' || letter == 'K') words->centreJK = value;
        }
        // Blanks and quoted texts between words are passed over; where they split a word, the
        // line is read again cleaned.
        if (IsRemovable(line[cursor])) {
            cursor = SkipRemovable(line, cursor);
            if (InNumberRun(line[cursor])) {
                ScanCleanedCopy(line, request, words);
                return;
            }
        }
    }
}

MotionKind ApplyClassicBlock(const ClassicBlockWords& words, ModalState* modal, double posFirst, double posSecond,
                             double* incFirst, double* incSecond, double* centreFirst, double* centreSecond,
                             const ViewRequest* request) {
    *incFirst = 0;
    *incSecond = 0;
    *centreFirst = 0;
    *centreSecond = 0;
    if (words.empty) return kEmptyLine;
    const MotionKind m = words.motion != kNoMotionWord ? words.motion : modal->motion;
    const int32_t absolute = words.absolute != kNoDistanceWord ? words.absolute : modal->absoluteMode;
    modal->motion = m;
    modal->absoluteMode = absolute;
    const bool swapped = (request->options & kOptionSwappedCentres) != 0;
    *centreFirst = swapped ? words.centreJK : words.centreI;
    *centreSecond = swapped ? words.centreI : words.centreJK;

    // Absolute mode as the whole line left it: an axis without a word stays at its
    // last absolute value, which incremental moves and "%" lines do not change.
    double a = words.first;
    double b = words.second;
    if (absolute == 1) {
        if (!words.firstSeen) a = modal->lastAbsFirst;
        if (!words.secondSeen) b = modal->lastAbsSecond;
        modal->lastAbsFirst = a;
        modal->lastAbsSecond = b;
        a = a - posFirst;
        b = b - posSecond;
    }
    *incFirst = a;
    *incSecond = b;

    // An arc block without both axis words is a straight feed; the arc mode stays.
    if ((m == kClockwiseArc || m == kCounterClockwiseArc) && (!words.firstSeen || !words.secondSeen)) return kLinear;
    return m;
}

MotionKind InterpretBlock(ViewState* state, const char* line, double* incFirst, double* incSecond, double* centreFirst,
                          double* centreSecond, const ViewRequest* request) {
    ClassicBlockWords words;
    ScanClassicBlock(line, request, &words);
    NoteClassicHint(words, state);
    return ApplyClassicBlock(words, &state->modal, state->posFirst, state->posSecond, incFirst, incSecond, centreFirst,
                             centreSecond, request);
}

void ResetModalState(ViewState* state) {
    const ToolTable* tools = state->modal.toolTable;
    state->modal = ModalState{};
    state->modal.toolTable = tools;
}
