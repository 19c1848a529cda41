// SPDX-License-Identifier: MIT
// The label's texts, formatted with snprintf in the C locale Qt leaves for numbers.
#include "services/pointer_label.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include <QtGlobal>

#include "platform/file.h"
#include "state/view_request.h"

const char* const kStartHint =
    QT_TRANSLATE_NOOP("CPictureView", "No program shown.\nOpen one with Ctrl+O, or drop a file here.");

const char* ProgramTextNote(int32_t textKind) {
    if (textKind == kProgramEmpty) return QT_TRANSLATE_NOOP("CPictureView", "the file is empty");
    if (textKind == kProgramNotText) return QT_TRANSLATE_NOOP("CPictureView", "this is not a text program");
    return "";
}

std::string FixedNumber(double value, int decimals) {
    decimals = std::clamp(decimals, 0, 4);
    const double unit = std::pow(10.0, decimals);
    char text[64];
    // Rounded first, so that -0.00001 reads "0", not "-0".
    double rounded = std::round(value * unit) / unit;
    if (rounded == 0.0) rounded = 0.0;
    snprintf(text, sizeof text, "%.*f", decimals, rounded);
    return text;
}

std::string ModelNumber(double value, int decimals) {
    std::string out = FixedNumber(value, decimals);
    if (out.find('.') != std::string::npos) {
        while (out.back() == '0') out.pop_back();
        if (out.back() == '.') out.pop_back();
    }
    return out;
}

int DecimalsForScale(double pixelsPerUnit) {
    if (!(pixelsPerUnit > 0) || !std::isfinite(pixelsPerUnit)) return 4;
    return std::clamp(static_cast<int>(std::ceil(std::log10(pixelsPerUnit) - 1e-9)), 0, 4);
}

std::string CoordinateText(const char* letters, double x, double y, int decimals, bool xDiameter) {
    if (xDiameter && letters[0] == 'X') x *= 2;
    if (xDiameter && letters[1] == 'X') y *= 2;
    return std::string(1, letters[0]) + " " + FixedNumber(x, decimals) + "  " + letters[1] + " " +
           FixedNumber(y, decimals);
}

std::string ProgramLineText(int32_t lineNumber, const char* text) {
    std::string out = "line " + std::to_string(lineNumber) + ": ";
    for (const char* c = text; *c; ++c) out += static_cast<unsigned char>(*c) < 0x20 ? ' ' : *c;
    return out;
}

const char* ReadingNoteForm(int32_t dialect, int32_t unevaluatedLines, int32_t otherDialectHint) {
    if (DialectMakesNgcBlocks(dialect) && unevaluatedLines > 0)
        return unevaluatedLines == 1
                   ? QT_TRANSLATE_NOOP("NoteShell", "1 line the reading cannot follow (codes RS-274/NGC does not "
                                                    "define, lines too long to read) was passed over")
                   : QT_TRANSLATE_NOOP("NoteShell", "%1 lines the reading cannot follow (codes RS-274/NGC does not "
                                                    "define, lines too long to read) were passed over");
    if (dialect == kDialectClassic && otherDialectHint)
        return QT_TRANSLATE_NOOP("NoteShell", "this program has ( ) or ; comments; %2 reads it as an RS-274/NGC program");
    return "";
}

std::string ReadingNoteText(int32_t dialect, int32_t unevaluatedLines, int32_t otherDialectHint,
                            const char* switchKey) {
    std::string text = ReadingNoteForm(dialect, unevaluatedLines, otherDialectHint);
    for (const auto& [mark, value] : {std::pair<const char*, std::string>{"%1", std::to_string(unevaluatedLines)},
                                      std::pair<const char*, std::string>{"%2", switchKey}}) {
        const size_t at = text.find(mark);
        if (at != std::string::npos) text.replace(at, 2, value);
    }
    return text;
}

std::string AutoChoiceText(int32_t chosenDialect) {
    if (chosenDialect == kDialectFanuc)
        return QT_TRANSLATE_NOOP("NoteShell", "automatic choice: the Fanuc reading (Fanuc / Haas)");
    if (chosenDialect == kDialectModern) return QT_TRANSLATE_NOOP("NoteShell", "automatic choice: the modern reading (RS-274/NGC)");
    return QT_TRANSLATE_NOOP("NoteShell", "automatic choice: the classic reading");
}

std::string FailureText(const char* fileName, int32_t errorCode) {
    return std::string(fileName) + ": " + FileErrorText(errorCode);
}

std::string RunFailureText(const char* fileName, const ViewState& state) {
    if (state.programErrorOutside) return state.programError;  // names the outside file it stopped in
    if (state.programErrorLine != 0) return std::string(fileName) + ": " + state.programError;
    return FailureText(fileName, state.errorCode);
}
