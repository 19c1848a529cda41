// SPDX-License-Identifier: MIT
// The progress and dimensions texts of the two strips, redrawn only when they change.
#include "status/status_texts.h"

#include <cmath>
#include <cstdint>
#include <cstring>

#include "render/drawing_surface.h"
#include "render/palette.h"
#include "state/view_state.h"

namespace {

// Appends to a NUL-terminated text held in a buffer of kStatusTextSize bytes.
void Append(char* text, const char* tail) {
    size_t used = strlen(text);
    size_t room = kStatusTextSize - 1 - used;
    size_t n = strlen(tail);
    if (n > room) n = room;
    memcpy(text + used, tail, n);
    text[used + n] = '\0';
}

void AppendUnsigned(char* text, uint64_t value) {
    char digits[24];
    int n = 0;
    do {
        digits[n++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value != 0);
    char reversed[24];
    for (int i = 0; i < n; ++i) reversed[i] = digits[n - 1 - i];
    reversed[n] = '\0';
    Append(text, reversed);
}

void AppendSigned(char* text, int64_t value) {
    if (value < 0) {
        Append(text, "-");
        AppendUnsigned(text, static_cast<uint64_t>(-(value + 1)) + 1);
    } else {
        AppendUnsigned(text, static_cast<uint64_t>(value));
    }
}

// Adds 0.5 and truncates; a value beyond int32 (or NaN) becomes the smallest int32, as the
// x86 conversion gives it.
int32_t RoundDimension(double value) {
    double rounded = value + 0.5;
    if (!(rounded > -2147483649.0 && rounded < 2147483648.0)) return INT32_MIN;
    return static_cast<int32_t>(rounded);
}

// Decimals enough for a small part: a thousandth of a millimetre, a ten-thousandth of an inch.
constexpr int32_t kMillimetreDecimals = 3;
constexpr int32_t kInchDecimals = 4;
constexpr double kLargestDecimal = 1e12;  // beyond it, whole units as the classic text shows them

// The value rounded to `decimals` places, without trailing zeros; written by hand, as the locale's
// decimal comma must not reach the text.
void AppendDecimal(char* text, double value, int32_t decimals) {
    if (!(value > -kLargestDecimal && value < kLargestDecimal)) {
        AppendSigned(text, RoundDimension(value));
        return;
    }
    int64_t scale = 1;
    for (int32_t i = 0; i < decimals; ++i) scale *= 10;
    int64_t units = static_cast<int64_t>(std::llround(value * static_cast<double>(scale)));
    if (units < 0) {
        Append(text, "-");
        units = -units;
    }
    AppendUnsigned(text, static_cast<uint64_t>(units / scale));
    int64_t fraction = units % scale;
    if (fraction == 0) return;
    char digits[16];
    int32_t n = decimals;
    digits[n] = '\0';
    for (int32_t i = n - 1; i >= 0; --i, fraction /= 10) digits[i] = static_cast<char>('0' + fraction % 10);
    while (n > 0 && digits[n - 1] == '0') digits[--n] = '\0';
    Append(text, ".");
    Append(text, digits);
}

// "3.25x1.5 in", "100x60 mm": the modern reading's dimensions in the program's unit.
void AppendModernDimensions(char* text, const ViewState* state) {
    const bool inch = state->extents.extentUnits == kUnitsInch;
    const int32_t decimals = inch ? kInchDecimals : kMillimetreDecimals;
    AppendDecimal(text, state->extents.extentFirst, decimals);
    Append(text, "x");
    AppendDecimal(text, state->extents.extentSecond, decimals);
    Append(text, inch ? " in" : " mm");
}

// The oblique view's size is the program's X Y Z box, which its fit is of: "100.00x60.00x10.00 mm".
void AppendObliqueDimensions(char* text, const ViewState* state, const ProgramFigures& figures) {
    const bool inch = state->extents.extentUnits == kUnitsInch;
    const int32_t decimals = inch ? kInchDecimals : kMillimetreDecimals;
    for (int32_t axis = 0; axis < 3; ++axis) {
        if (axis > 0) Append(text, "x");
        AppendDecimal(text, figures.maxAxis[axis] - figures.minAxis[axis], decimals);
    }
    Append(text, inch ? " in" : " mm");
}

void DrawIfChanged(DrawContext* context, char* stored, const char* text, const Rect32& strip) {
    if (strcmp(stored, text) == 0) return;
    // The text is drawn opaque over its own width only: a shorter one is drawn with blanks up to the
    // old one's length, so that "Error" leaves nothing of the dimensions it replaces.
    char drawn[kStatusTextSize];
    const size_t length = strlen(text);
    const size_t covered = strlen(stored);
    strcpy(drawn, text);
    if (covered > length) {
        memset(drawn + length, ' ', covered - length);
        drawn[covered] = '\0';
    }
    strcpy(stored, text);
    context->textLeft = strip.left;
    context->textTop = strip.top;
    context->textColumns = static_cast<int32_t>((static_cast<int64_t>(strip.right) - strip.left) / 8);
    context->textLines = 1;
    context->textColour = kColourBlack;
    context->textBackColour = kColourStripBlue;
    DrawTextBox(context, drawn);
}

void ClipToStrip(DrawContext* context, const Rect32& strip) { SetClipOrdered(context, strip.left, strip.top, strip.right, strip.bottom); }

}  // namespace

void ShowProgress(DrawContext* context, ViewState* state) {
    const Rect32& strip = state->layout.progressStrip;
    ClipToStrip(context, strip);

    char text[kStatusTextSize] = "0";
    if (state->fileSize != 0) {
        // 64-bit: the product cannot wrap below 184 PB of file.
        text[0] = '\0';
        AppendUnsigned(text, state->progressBytes * 100u / state->fileSize);
    }
    if (strcmp(text, "100") == 0) {
        strcpy(text, "viewing completed");
    } else {
        Append(text, "%      line ");
        AppendSigned(text, state->lineNumber);
    }
    Append(text, "                           ");  // 27 blanks
    DrawIfChanged(context, state->progressText, text, strip);
}

void ShowDimensions(DrawContext* context, ViewState* state, const ProgramFigures& figures, const ViewRequest* request) {
    const Rect32& strip = state->layout.dimensionsStrip;
    ClipToStrip(context, strip);

    char text[kStatusTextSize] = " ";
    if (state->failed) {
        strcpy(text, "Error");
    } else if (state->pass) {
        strcpy(text, "Dimensions:");
        if (ObliqueViewOf(request)) {
            AppendObliqueDimensions(text, state, figures);
        } else if (DialectMakesNgcBlocks(request->dialect)) {
            AppendModernDimensions(text, state);
        } else {
            AppendSigned(text, RoundDimension(state->extents.extentFirst));
            Append(text, "x");
            AppendSigned(text, RoundDimension(state->extents.extentSecond));
        }
        Append(text, "    ");
    }
    Append(text, " Axes:");
    if (ObliqueViewOf(request))
        Append(text, "ISO");
    else if (request->axisLetters)
        Append(text, request->axisLetters);
    DrawIfChanged(context, state->dimensionsText, text, strip);
}
