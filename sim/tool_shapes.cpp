// SPDX-License-Identifier: MIT
// Tool shapes: each one's lower surface, and the words that name them.
#include "sim/tool_shapes.h"

#include <cctype>
#include <cmath>
#include <cstring>

#include "input/word_scanner.h"
#include "state/modal_codes.h"

namespace {

// Turns the words of a tool comment into a ToolShape and gives the height of that shape's
// underside to the sweep and its stamps. ReadToolComment finds tool and diameter in the comment
// itself, while ReadToolNote takes the tool from the line ahead of the comment and the size from
// inside it. Both pass the text that follows to NameToolShape, which needs the radius set
// beforehand because it compares the corner radius with it to choose the kind.
constexpr double kDegree = 3.14159265358979323846 / 180.0;

// The number run at p (the reading's own parser, blind to the locale), or false; *end past it.
bool NumberAt(const char* p, double* value, const char** end) {
    const int32_t length = NumberRunEnd(p, 0);
    char run[64];
    // A run too long for the buffer is refused whole, as a shortened one would read as a different
    // number.
    if (length == 0 || length >= static_cast<int32_t>(sizeof run)) return false;
    memcpy(run, p, static_cast<size_t>(length));
    run[length] = '\0';
    const double v = ParseNumber(run);
    if (v == kInvalidNumber || !std::isfinite(v)) return false;
    *value = v;
    *end = p + length;
    return true;
}

// Case-blind search of `word` (lower case) in `text`.
const char* FindWord(const char* text, const char* word) {
    const size_t length = strlen(word);
    for (const char* p = text; *p; ++p) {
        size_t i = 0;
        while (i < length && p[i] && tolower(static_cast<unsigned char>(p[i])) == word[i]) ++i;
        if (i == length) return p;
    }
    return nullptr;
}

// The number after `key` (lower case, e.g. "d="), or false. "D=" must not be the end of another
// word ("ID=" is no diameter).
bool NumberAfter(const char* text, const char* key, double* value) {
    for (const char* p = FindWord(text, key); p; p = FindWord(p + 1, key)) {
        if (p > text && isalpha(static_cast<unsigned char>(p[-1]))) continue;
        const char* end = nullptr;
        // A key with no number behind it does not end the search; a later occurrence may still
        // have one.
        if (NumberAt(p + strlen(key), value, &end)) return true;
    }
    return false;
}

// An angle written "<number>deg", "<number> deg" or "<number>°"; 0 when none.
double AngleIn(const char* text) {
    for (const char* p = text; *p; ++p) {
        // Starts only at the head of a number, so "118deg" is not read again as 18, nor "22.5deg"
        // as 5.
        if (!isdigit(static_cast<unsigned char>(*p)) || (p > text && (isdigit(static_cast<unsigned char>(p[-1])) || p[-1] == '.')))
            continue;
        const char* end = nullptr;
        double v = 0;
        if (!NumberAt(p, &v, &end)) continue;
        while (*end == ' ') ++end;
        // FindWord returns the first match, so equality with end means the unit follows directly.
        // Below 180 the half angle stays under 90, where the tangent is positive.
        if ((FindWord(end, "deg") == end || strncmp(end, "\xc2\xb0", 2) == 0) && v > 0 && v < 180) return v;
    }
    return 0;
}

}  // namespace

double ToolHeightAt(const ToolShape& shape, double r) {
    // Keeps the square roots below from going negative when r is slightly past the rim.
    if (r > shape.radius) r = shape.radius;
    switch (shape.kind) {
    case kToolBall: return shape.radius - std::sqrt(shape.radius * shape.radius - r * r);
    case kToolBullNose: {
        const double flat = shape.radius - shape.cornerRadius;
        if (r <= flat) return 0;
        // With radius 3 and corner 1 the flat reaches 2; at r = 2.6, out is 0.6 and the height is
        // 1 - 0.8 = 0.2.
        const double out = r - flat;
        return shape.cornerRadius - std::sqrt(shape.cornerRadius * shape.cornerRadius - out * out);
    }
    case kToolVee:
    case kToolDrill: return r / std::tan(shape.angle * 0.5 * kDegree);
    default: return 0;
    }
}

void NameToolShape(const char* words, ToolShape* shape) {
    double corner = 0;
    // A corner radius the caller has already set wins over the one in the words.
    if (!(shape->cornerRadius > 0) && NumberAfter(words, "cr=", &corner) && corner > 0) shape->cornerRadius = corner;
    double angle = AngleIn(words);
    double taper = 0;
    // A CAM post's taper is the flank's angle from the axis: half the included angle.
    if (NumberAfter(words, "taper=", &taper) && taper > 0 && taper < 90) angle = 2 * taper;
    // The first matching word decides, so a chamfer mill with "CR=0.5" stays a cone; the corner
    // radius picks the kind only when no earlier word does.
    if (FindWord(words, "ball")) {
        shape->kind = kToolBall;
    } else if (FindWord(words, "drill")) {
        shape->kind = kToolDrill;
        shape->angle = angle > 0 ? angle : kDrillAngle;
    } else if (FindWord(words, "chamfer") || FindWord(words, "engrav") || FindWord(words, "spot") ||
               FindWord(words, "countersink") || FindWord(words, "v-bit") || FindWord(words, "v bit") ||
               FindWord(words, "vee")) {
        shape->kind = kToolVee;
        shape->angle = angle > 0 ? angle : kVeeAngle;
    } else if (FindWord(words, "bull") || (shape->cornerRadius > 0 && shape->cornerRadius < shape->radius)) {
        shape->kind = kToolBullNose;
    } else if (shape->cornerRadius > 0 && shape->cornerRadius >= shape->radius) {
        // A corner as large as the radius leaves no flat, which makes the end a half sphere.
        shape->kind = kToolBall;
    } else {
        shape->kind = kToolFlat;
    }
    if (shape->cornerRadius > shape->radius) shape->cornerRadius = shape->radius;
    // "bull" without a corner radius has nothing to round, so it is cut as flat.
    if (shape->kind == kToolBullNose && !(shape->cornerRadius > 0)) shape->kind = kToolFlat;
}

bool ReadToolComment(const char* text, int32_t* tool, ToolShape* shape) {
    const char* p = text;
    while (*p == ' ' || *p == '(') ++p;
    if (*p != 'T' && *p != 't') return false;
    const char* end = p + 1;
    long number = 0;
    while (isdigit(static_cast<unsigned char>(*end)) && number <= 99999) number = number * 10 + (*end++ - '0');
    // The digit loop stops once the value passes 99999, so a long run of digits cannot overflow
    // before it is refused here.
    if (end == p + 1 || number > 99999) return false;
    double diameter = 0;
    // Nothing is written to the outputs until a positive diameter is found, so a false return
    // leaves them untouched.
    if (!NumberAfter(end, "d=", &diameter) || !(diameter > 0)) return false;
    *tool = static_cast<int32_t>(number);
    *shape = ToolShape{kToolFlat, diameter * 0.5, 0, 0};
    NameToolShape(end, shape);
    return true;
}

bool ReadToolNote(const char* line, const char* comment, int32_t units, int32_t* tool, ToolShape* shape) {
    // The last T word before the comment, outside any other comment.
    long number = -1;
    int32_t depth = 0;
    for (const char* p = line; p < comment; ++p) {
        if (*p == '(') ++depth;
        if (*p == ')' && depth > 0) --depth;
        if (depth > 0 || (*p != 'T' && *p != 't') || !isdigit(static_cast<unsigned char>(p[1]))) continue;
        // A T that ends a longer word is not a tool word.
        if (p > line && isalpha(static_cast<unsigned char>(p[-1]))) continue;
        // Restarting at each T word leaves the last one standing: "T1 M6 T2 (6 mm)" describes tool
        // 2.
        number = 0;
        for (const char* d = p + 1; isdigit(static_cast<unsigned char>(*d)) && number <= 99999; ++d) number = number * 10 + (*d - '0');
    }
    if (number < 0 || number > 99999) return false;
    for (const char* p = comment; *p && *p != ')'; ++p) {
        if (!isdigit(static_cast<unsigned char>(*p)) || (p > comment && (isalnum(static_cast<unsigned char>(p[-1])) || p[-1] == '.')))
            continue;
        const char* end = nullptr;
        double size = 0;
        if (!NumberAt(p, &size, &end) || !(size > 0)) continue;
        while (*end == ' ') ++end;
        const bool mm = FindWord(end, "mm") == end;
        const bool inch = FindWord(end, "in") == end || *end == '"';
        if (!mm && !inch) continue;
        // The two flags are equal just when the size's unit differs from the program's: 0.25 in
        // under millimetres becomes 6.35, so the radius is 3.175, while 6 mm there keeps factor 1.
        const double factor = mm == (units == kUnitsInch) ? (mm ? 1 / 25.4 : 25.4) : 1.0;
        *tool = static_cast<int32_t>(number);
        *shape = ToolShape{kToolFlat, size * factor * 0.5, 0, 0};
        NameToolShape(end, shape);
        return true;
    }
    return false;
}
