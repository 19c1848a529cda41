// SPDX-License-Identifier: MIT
// Fuzz target: arbitrary bytes as an NC file through the reader, the cleaner, the word scanner,
// the block interpreter and the arc extents, checking what must hold for every input.
#include <sys/mman.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "fuzz/fuzz_check.h"
#include "input/arc_extents.h"
#include "input/classic/block_interpreter.h"
#include "input/line_reader.h"
#include "input/modern_cleaner.h"
#include "input/ngc/modern_interpreter.h"
#include "input/ngc/modern_words.h"
#include "input/ngc/ngc_expression.h"
#include "input/ngc/ngc_parameters.h"
#include "input/ngc/rotary_axes.h"
#include "input/word_scanner.h"
#include "platform/file.h"
#include "run/run_record.h"
#include "state/view_state.h"

namespace {

// The line buffer the reader is promised: exactly 999 bytes on the heap, so that ASan sees
// any write or read behind it.
constexpr size_t kPromisedLineBuffer = 999;

int memoryFile = -1;
char memoryPath[64];
// One record for the process, made once; each input reads with its state from zero.
std::unique_ptr<RunRecord> run;
std::unique_ptr<NgcParameters> parameters;  // the program's, carried from line to line as a run carries them

bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

// The arc's box must hold its start point (the origin) and its end point (a, b), up to rounding.
void CheckArcExtents(int32_t clockwise, double a, double b, double cF, double cS) {
    double maxF, minF, maxS, minS;
    ArcExtents(clockwise, a, b, cF, cS, &maxF, &minF, &maxS, &minS);
    // Numbers are at most 107 digits, so squares stay finite and the negative-root case takes 0:
    // every result is a number.
    FUZZ_CHECK(std::isfinite(maxF) && std::isfinite(minF) && std::isfinite(maxS) && std::isfinite(minS));
    double size = std::fabs(a) + std::fabs(b) + std::fabs(cF) + std::fabs(cS) + 1.0;
    double slack = size * 1e-9;
    FUZZ_CHECK(minF <= maxF && minS <= maxS);
    FUZZ_CHECK(minF <= slack && maxF >= -slack && minS <= slack && maxS >= -slack);
    FUZZ_CHECK(minF <= a + slack && maxF >= a - slack && minS <= b + slack && maxS >= b - slack);
    // Nothing lies further from the start than the corrected circle can reach: twice the mean radius.
    double reach = std::sqrt(cF * cF + cS * cS) + std::sqrt((cF - a) * (cF - a) + (cS - b) * (cS - b)) + slack;
    FUZZ_CHECK(maxF <= reach && -minF <= reach && maxS <= reach && -minS <= reach);
}

// The cleaner and the block interpreter as they were before their fast paths, one branch a
// character and every word's value read: the fast ones must give the same bits.
void ReferenceStripBlanks(char* line) {
    const char* from = line;
    char* to = line;
    for (char c = *from; c != '\0'; c = *from) {
        ++from;
        if (c == ' ' || c == '\t') continue;
        if (c == '"') {
            while (*from != '\0' && *from != '"') ++from;
            if (*from == '"') ++from;
            continue;
        }
        *to++ = c;
    }
    *to = '\0';
}

struct ReferenceBlock {
    MotionKind kind;
    double inc[2];
    double centre[2];
};

ReferenceBlock ReferenceInterpretBlock(ViewState* state, const char* line, const ViewRequest* request) {
    const bool reversed = (request->options & kOptionReversedArcs) != 0;
    const bool swapped = (request->options & kOptionSwappedCentres) != 0;
    ReferenceBlock r = {kEmptyLine, {0, 0}, {0, 0}};
    if (line[0] == '\0') return r;
    MotionKind m = state->modal.motion;
    bool seen[2] = {false, false};
    int32_t cursor = 0;
    double value = 0;
    char letter;
    while ((letter = ReadWord(line, &cursor, &value)) != 0) {
        if (letter == 'G' && value > -2147483649.0 && value < 2147483648.0) {
            switch (static_cast<int32_t>(value)) {
                case 0: m = kRapid; break;
                case 1: m = kLinear; break;
                case 2: m = reversed ? kCounterClockwiseArc : kClockwiseArc; break;
                case 3: m = reversed ? kClockwiseArc : kCounterClockwiseArc; break;
                case 90: state->modal.absoluteMode = 1; break;
                case 91: state->modal.absoluteMode = 0; break;
                default: break;
            }
        }
        for (int32_t axis = 0; axis < 2; ++axis) {
            if (letter != request->axisLetters[axis]) continue;
            r.inc[axis] = value;
            seen[axis] = true;
        }
        if (letter == 'I') r.centre[swapped ? 1 : 0] = value;
        if (letter == 'J' || letter == 'K') r.centre[swapped ? 0 : 1] = value;
        if (letter == '(' || letter == ';') state->otherDialectHint = 1;
    }
    state->modal.motion = m;
    if (state->modal.absoluteMode == 1) {
        if (!seen[0]) r.inc[0] = state->modal.lastAbsFirst;
        if (!seen[1]) r.inc[1] = state->modal.lastAbsSecond;
        state->modal.lastAbsFirst = r.inc[0];
        state->modal.lastAbsSecond = r.inc[1];
        r.inc[0] = r.inc[0] - state->posFirst;
        r.inc[1] = r.inc[1] - state->posSecond;
    }
    r.kind = (m == kClockwiseArc || m == kCounterClockwiseArc) && (!seen[0] || !seen[1]) ? kLinear : m;
    return r;
}

bool SameBits(double a, double b) { return memcmp(&a, &b, sizeof a) == 0; }

// The block interpreter's results and the modal state it left in `state` against the reference's.
void CheckBlock(MotionKind kind, const double* values, const ReferenceBlock& block, const ViewState& state,
                const ViewState& expected) {
    FUZZ_CHECK(kind == block.kind);
    FUZZ_CHECK(SameBits(values[0], block.inc[0]) && SameBits(values[1], block.inc[1]));
    FUZZ_CHECK(SameBits(values[2], block.centre[0]) && SameBits(values[3], block.centre[1]));
    FUZZ_CHECK(state.modal.motion == expected.modal.motion && state.modal.absoluteMode == expected.modal.absoluteMode);
    FUZZ_CHECK(SameBits(state.modal.lastAbsFirst, expected.modal.lastAbsFirst));
    FUZZ_CHECK(SameBits(state.modal.lastAbsSecond, expected.modal.lastAbsSecond));
    FUZZ_CHECK(state.otherDialectHint == expected.otherDialectHint);
}

// `raw` is the line as read, `cleaned` after StripBlanks: the interpreter must read both alike.
void ScanAndInterpret(ViewState* state, const char* cleaned, const char* raw, const ViewRequest* request) {
    const int32_t length = static_cast<int32_t>(strlen(cleaned));
    int32_t cursor = 0;
    double value = 0;
    char letter;
    int32_t wordStart = 0;
    while ((letter = ReadWord(cleaned, &cursor, &value)) != 0) {
        FUZZ_CHECK(cursor > wordStart && cursor <= length);
        FUZZ_CHECK(!(letter >= 'a' && letter <= 'z'));
        FUZZ_CHECK(std::isfinite(value));
        // The word's value, bit for bit (the sign of a zero too), is that of the general parser
        // over the first 107 characters of its number.
        char text[kNumberTextSize];
        const int32_t run = cursor - wordStart - 1;
        const int32_t kept = run < kNumberTextSize - 1 ? run : kNumberTextSize - 1;
        memcpy(text, cleaned + wordStart + 1, static_cast<size_t>(kept));
        text[kept] = '\0';
        double expected = ParseNumber(text);
        if (expected == kInvalidNumber) expected = 0;
        FUZZ_CHECK(memcmp(&expected, &value, sizeof value) == 0);
        FUZZ_CHECK(NumberRunEnd(cleaned, wordStart + 1) == cursor);
        wordStart = cursor;
    }
    FUZZ_CHECK(cursor == length);

    ViewState expected = *state;
    const ReferenceBlock block = ReferenceInterpretBlock(&expected, cleaned, request);
    const ViewState saved = *state;
    double values[4];
    MotionKind kind = InterpretBlock(state, raw, &values[0], &values[1], &values[2], &values[3], request);
    CheckBlock(kind, values, block, *state, expected);
    *state = saved;
    kind = InterpretBlock(state, cleaned, &values[0], &values[1], &values[2], &values[3], request);
    CheckBlock(kind, values, block, *state, expected);
    const double incFirst = values[0], incSecond = values[1], centreFirst = values[2], centreSecond = values[3];
    FUZZ_CHECK(kind >= kEmptyLine && kind <= kCounterClockwiseArc);
    FUZZ_CHECK((kind == kEmptyLine) == (cleaned[0] == '\0'));
    FUZZ_CHECK(state->modal.motion >= kRapid && state->modal.motion <= kCounterClockwiseArc);
    FUZZ_CHECK(state->modal.absoluteMode == 0 || state->modal.absoluteMode == 1);
    FUZZ_CHECK(std::isfinite(incFirst) && std::isfinite(incSecond));
    FUZZ_CHECK(std::isfinite(centreFirst) && std::isfinite(centreSecond));
    if (kind == kClockwiseArc || kind == kCounterClockwiseArc) {
        CheckArcExtents(kind == kClockwiseArc ? 1 : 0, incFirst, incSecond, centreFirst, centreSecond);
    }
    state->posFirst += incFirst;
    state->posSecond += incSecond;
}

bool IsFinite(const Point3& p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }

// The modern reading of a cleaned line: words that move forward, finite values, passed-over words
// valued 0, and a move with finite points whose start is where the last one ended.
void ScanAndInterpretModern(ViewState* state, const char* cleaned) {
    const int32_t length = static_cast<int32_t>(strlen(cleaned));
    int32_t cursor = 0;
    int32_t wordStart = 0;
    int32_t evaluable = 1;
    double value = 0;
    while (ReadModernWord(cleaned, &cursor, &value, &evaluable) != 0) {
        FUZZ_CHECK(cursor > wordStart && cursor <= length);
        FUZZ_CHECK(std::isfinite(value));
        FUZZ_CHECK(evaluable || value == 0);
        wordStart = cursor;
    }
    FUZZ_CHECK(cursor == length);

    const Point3 before = {state->modal.axisX, state->modal.axisY, state->modal.axisZ};
    const float turnedBefore[3] = {MoveAngle(state->modal.rotaryAt[0]), MoveAngle(state->modal.rotaryAt[1]),
                                   MoveAngle(state->modal.rotaryAt[2])};
    const int32_t counted = state->unevaluatedLines;
    ModernMove move;
    InterpretModernBlock(&state->modal, &run->lathe, &state->unevaluatedLines, cleaned, &move);
    FUZZ_CHECK(move.kind >= kEmptyLine && move.kind <= kCounterClockwiseArc);
    FUZZ_CHECK(state->unevaluatedLines == counted || state->unevaluatedLines == counted + 1);
    FUZZ_CHECK(memcmp(&move.start, &before, sizeof before) == 0);
    FUZZ_CHECK(IsFinite(move.start) && IsFinite(move.end) && IsFinite(move.centre));
    FUZZ_CHECK(move.end.x == state->modal.axisX && move.end.y == state->modal.axisY && move.end.z == state->modal.axisZ);
    FUZZ_CHECK(move.turns >= 0 && move.turns <= kMostExtraTurns);
    for (int32_t axis = 0; axis < 3; ++axis) {
        // The rotary axes: finite, from where they were to where the modal state has them.
        FUZZ_CHECK(std::isfinite(state->modal.rotaryAt[axis]));
        FUZZ_CHECK(move.rotaryStart[axis] == turnedBefore[axis]);
        FUZZ_CHECK(move.rotaryEnd[axis] == MoveAngle(state->modal.rotaryAt[axis]));
    }
    FUZZ_CHECK(move.repeats >= 0 && move.repeats < kMostCycleHoles && IsFinite(move.step));
    FUZZ_CHECK(state->modal.firstMoveUnits != kUnitsUnset || move.kind == kEmptyLine);
}

// The same line's words with the program's parameters: every value the evaluator gives is finite,
// each read moves forward within the line, and an error is one of the evaluator's codes.
void EvaluateModern(NgcParameters* parameters, const char* cleaned) {
    const int32_t length = static_cast<int32_t>(strlen(cleaned));
    for (int32_t at = 0; at < length; ++at) {
        if (cleaned[at] != '[' && cleaned[at] != '#') continue;
        int32_t cursor = at;
        double value = 0;
        const int32_t result = ReadNgcValue(parameters, cleaned, &cursor, &value);
        FUZZ_CHECK(result >= kNgcOk && result <= kNgcCallsTooDeep);
        FUZZ_CHECK(cursor >= at && cursor <= length);
        if (result == kNgcOk) FUZZ_CHECK(std::isfinite(value) && cursor > at);
    }
    ModernBlockWords words;
    ReadModernBlockWords(cleaned, &words, parameters);
    FUZZ_CHECK(words.error >= kNgcOk && words.error <= kNgcCallsTooDeep);
    FUZZ_CHECK(parameters->settingCount == 0);
    if (words.error != kNgcOk) return;
    for (int32_t axis = 0; axis < 3; ++axis) FUZZ_CHECK(std::isfinite(words.axis[axis]) && std::isfinite(words.centre[axis]));
    FUZZ_CHECK(std::isfinite(words.radius) && std::isfinite(words.polarDistance) && std::isfinite(words.polarAngle));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // A file in memory, reached by name like any program file, so the real open and reads run.
    memoryFile = memfd_create("quarnel-fuzz", MFD_CLOEXEC);
    if (memoryFile < 0) {
        perror("memfd_create");
        abort();
    }
    snprintf(memoryPath, sizeof memoryPath, "/proc/self/fd/%d", memoryFile);
    run = std::make_unique<RunRecord>();
    parameters = std::make_unique<NgcParameters>();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FUZZ_CHECK(ftruncate(memoryFile, 0) == 0);
    if (size > 0) FUZZ_CHECK(pwrite(memoryFile, data, size, 0) == static_cast<ssize_t>(size));

    ResetNgcParameters(parameters.get());
    ViewState* state = &run->state;
    *state = ViewState{};
    run->lathe = LatheProfile{};
    ResetModalState(state);
    LineReader reader{};
    FUZZ_CHECK(FileOpenRead(memoryPath, &reader.file) == 0);

    // The input's length picks the axes, the option bits and the reading, so that every seed is a
    // plain NC file.
    static const char* const kAxes[] = {"XY", "XZ"};
    ViewRequest request;
    MakeViewRequest(&request, "", 0, 0, kAxes[size & 1], kOrientationNormal);
    request.options = ((size >> 1) & 1 ? kOptionReversedArcs : 0) | ((size >> 2) & 1 ? kOptionSwappedCentres : 0);
    request.dialect = (size >> 3) & 1 ? kDialectModern : kDialectClassic;

    char* line = static_cast<char*>(malloc(kPromisedLineBuffer));
    char cleaned[kLineBufferSize];
    size_t taken = 0;  // bytes of the input that are not line ends, matched so far by the lines
    int32_t calls = 0;
    for (;;) {
        int32_t result = ReadNextLine(&reader, line);
        ++calls;
        FUZZ_CHECK(reader.lineNumber == calls);
        FUZZ_CHECK(reader.bufferPos <= reader.bufferCount && reader.bufferCount <= kReadBlockSize);
        if (result == 1) {
            FUZZ_CHECK(line[0] == '\0');
            break;
        }
        FUZZ_CHECK(result == 0);  // a file in memory never fails to read
        // Each line makes progress through the file, or the reader would never end.
        FUZZ_CHECK(calls <= static_cast<int32_t>(size) + 1);
        const int32_t n = reader.lineLength;
        FUZZ_CHECK(n >= 0 && n <= kLongestLine && line[n] == '\0');
        // No byte is lost or reordered: the lines are the input without its line ends.
        for (int32_t i = 0; i < n; ++i) {
            FUZZ_CHECK(!IsLineEnd(line[i]));
            while (taken < size && IsLineEnd(static_cast<char>(data[taken]))) ++taken;
            FUZZ_CHECK(taken < size && static_cast<char>(data[taken]) == line[i]);
            ++taken;
        }

        memcpy(cleaned, line, static_cast<size_t>(n) + 1);
        if (request.dialect == kDialectModern) {
            CleanModernLine(cleaned);
            FUZZ_CHECK(strlen(cleaned) <= static_cast<size_t>(n));
            FUZZ_CHECK(strpbrk(cleaned, " \t\";(") == nullptr);
            ScanAndInterpretModern(state, cleaned);
            EvaluateModern(parameters.get(), cleaned);
            continue;
        }
        const size_t before = strlen(cleaned);
        char reference[kLineBufferSize];
        memcpy(reference, cleaned, before + 1);
        ReferenceStripBlanks(reference);
        StripBlanks(cleaned);
        FUZZ_CHECK(strcmp(reference, cleaned) == 0);
        // The run's cleaner leaves the first character as StripBlanks does, for the line rules.
        memcpy(reference, line, before + 1);
        CleanClassicLine(reference);
        FUZZ_CHECK(reference[0] == cleaned[0]);
        const size_t after = strlen(cleaned);
        FUZZ_CHECK(after <= before);
        FUZZ_CHECK(strpbrk(cleaned, " \t\"") == nullptr);
        ScanAndInterpret(state, cleaned, line, &request);
    }
    while (taken < size && IsLineEnd(static_cast<char>(data[taken]))) ++taken;
    FUZZ_CHECK(taken == size);

    free(line);
    FileClose(reader.file);
    return 0;
}
