// SPDX-License-Identifier: MIT
// One Fanuc or Haas NC block made into the RS-274/NGC blocks the NGC machine runs.
#include "input/fanuc/fanuc_blocks.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "input/fanuc/macro_expression.h"
#include "input/fanuc/mill_codes.h"

namespace {

bool Letter(char c) { return c >= 'A' && c <= 'Z'; }
bool Digit(char c) { return c >= '0' && c <= '9'; }

// Which #variable each argument letter of G65 and G66 sets (0: none): A #1, B #2, C #3, I #4 ...
constexpr int8_t kArgumentOf[26] = {
    1, 2, 3, 7, 8, 9, 0, 11, 4, 5, 6, 0, 13, 0, 0, 0, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26,
};

// One word's value: a literal number (its text kept as written) or a macro value.
struct WordValue {
    MacroValue value;
    const char* literal;   // the number's text in the line, or null for an evaluated value
    int32_t literalLength;
    bool decimalPoint;
};

bool StartsMacroValue(const char* at) {
    if (*at == '-' || *at == '+') ++at;
    if (*at == '#' || *at == '[') return true;
    while (Letter(*at)) ++at;
    return *at == '[';
}

int32_t ReadWordValue(const MacroVariables* variables, const char* text, int32_t* at, WordValue* word) {
    word->literal = nullptr;
    word->literalLength = 0;
    word->decimalPoint = false;
    if (StartsMacroValue(text + *at)) {
        word->decimalPoint = true;
        return ReadMacroValue(variables, text, at, &word->value);
    }
    const int32_t start = *at;
    if (text[*at] == '-' || text[*at] == '+') *at += 1;
    while (Digit(text[*at]) || text[*at] == '.') {
        if (text[*at] == '.') word->decimalPoint = true;
        *at += 1;
    }
    word->literal = text + start;
    word->literalLength = *at - start;
    int32_t cursor = start;
    double sign = 1;
    if (text[cursor] == '-' || text[cursor] == '+') sign = text[cursor++] == '-' ? -1 : 1;
    if (cursor == *at) {
        word->value = MacroValue{0.0, false};  // a letter without a number reads 0, as the NGC words do
        return kMacroOk;
    }
    const int32_t result = ReadMacroValue(variables, text, &cursor, &word->value);
    word->value.value *= sign;
    return result;
}

struct Out {
    char* text;
    int32_t length;
};

void Put(Out* out, const char* text, int32_t length) {
    if (out->length + length >= kLongestLine) return;
    memcpy(out->text + out->length, text, static_cast<size_t>(length));
    out->length += length;
    out->text[out->length] = '\0';
}

void PutText(Out* out, const char* text) { Put(out, text, static_cast<int32_t>(strlen(text))); }

void PutWord(Out* out, char letter, const WordValue& word) {
    Put(out, &letter, 1);
    if (word.literal && word.literalLength > 0) {
        Put(out, word.literal, word.literalLength);
        return;
    }
    char number[48];
    Put(out, number, FormatMacroNumber(word.value.value, number));
}

void PutNumberWord(Out* out, char letter, double value) {
    WordValue word{};
    word.value = MacroValue{value, false};
    PutWord(out, letter, word);
}

// G codes a viewer need not follow: they set what the path does not show (look-ahead, AI contour,
// exact stop, stroke checks, spindle checks, tool tip control, the polar and rotation cancels).
bool Dropped(int32_t code) {
    switch (code) {
    case 50: case 51: case 54: case 80: case 90: case 106: case 131: case 150: case 160: case 220: case 230:
    case 250: case 260: case 270: case 390: case 401: case 434: case 435: case 491: case 680: case 690:
        return true;
    default:
        return false;
    }
}

// The old decimal-point rule on a distance word written without a decimal point.
void InLeastIncrements(const FanucModes& modes, char letter, WordValue* word) {
    if (!word->literal || word->decimalPoint || !strchr("XYZUVWABCIJKRQ", letter)) return;
    word->value.value *= modes.inch ? 0.0001 : 0.001;
    word->literal = nullptr;  // written as the value it now is
}

bool IsCycle(int32_t code) { return code == 73 || code == 74 || code == 76 || (code >= 81 && code <= 89); }

// G68 X Y R: the system in force turned by R about the centre X Y (where the tool stands when not
// given): a program point p then goes to R0 (c + Ra (p - c)) + O0, which is a turn of a + r0 and an
// offset of O0 + R0 (c - Ra c). G69: the system as it was.
void Rotate(FanucModes* modes, const MacroVariables* variables, bool on, const double* centre, const bool* given,
            double angle, Out* out) {
    const ModalState* machine = variables->machine;
    if (!machine) return;
    const int32_t system = machine->coordinateSystem >= 1 && machine->coordinateSystem <= kCoordinateSystems
                               ? machine->coordinateSystem - 1
                               : 0;
    if (!on) {
        if (!modes->rotating) return;
        modes->rotating = 0;
        char text[160];
        char x[48], y[48], r[48];
        FormatMacroNumber(modes->keptOffset[0], x);
        FormatMacroNumber(modes->keptOffset[1], y);
        FormatMacroNumber(modes->keptRotation, r);
        snprintf(text, sizeof text, "G10L2P0X%sY%sR%s", x, y, r);
        PutText(out, text);
        return;
    }
    if (!modes->rotating) {
        modes->keptOffset[0] = machine->systemOffset[system][0];
        modes->keptOffset[1] = machine->systemOffset[system][1];
        modes->keptRotation = machine->systemRotation[system];
    }
    modes->rotating = 1;
    double c[2] = {0, 0};
    for (int32_t i = 0; i < 2; ++i) {
        MacroValue at{};
        ReadMacroVariable(variables, 5001 + i, &at);
        c[i] = given[i] ? centre[i] : at.value;
    }
    const double a = angle * (3.14159265358979323846 / 180.0);
    const double r0 = modes->keptRotation * (3.14159265358979323846 / 180.0);
    const double dx = c[0] - (std::cos(a) * c[0] - std::sin(a) * c[1]);
    const double dy = c[1] - (std::sin(a) * c[0] + std::cos(a) * c[1]);
    const double offset[2] = {modes->keptOffset[0] + std::cos(r0) * dx - std::sin(r0) * dy,
                              modes->keptOffset[1] + std::sin(r0) * dx + std::cos(r0) * dy};
    char text[200];
    char x[48], y[48], r[48];
    FormatMacroNumber(offset[0], x);
    FormatMacroNumber(offset[1], y);
    FormatMacroNumber(modes->keptRotation + angle, r);
    snprintf(text, sizeof text, "G10L2P0X%sY%sR%s", x, y, r);
    PutText(out, text);
}

// G codes (in tenths) a block may have and still go to the NGC machine as it is written: the
// motions, planes, units, compensation and length modes, work systems, path modes, G80, G90, G91,
// G94, G95, G98, G99.
bool PlainCode(int32_t code) {
    switch (code) {
    case 0: case 10: case 20: case 30: case 170: case 180: case 190: case 200: case 210: case 400: case 410:
    case 420: case 430: case 440: case 490: case 540: case 550: case 560: case 570: case 580: case 590: case 610:
    case 640: case 800: case 900: case 910: case 940: case 950: case 980: case 990:
        return true;
    default:
        return false;
    }
}

// Each byte in upper case, and its marks.
constexpr struct MarkedBytes {
    char upper[256] = {};
    uint8_t mark[256] = {};
    constexpr MarkedBytes() {
        for (int32_t c = 0; c < 256; ++c) {
            const int32_t u = c >= 'a' && c <= 'z' ? c - 32 : c;
            upper[c] = static_cast<char>(u);
            const bool plain = (u >= '0' && u <= '9') || u == '.' || u == '-' || u == '+' ||
                               (u >= 'A' && u <= 'D') || u == 'F' || u == 'H' || u == 'I' || u == 'J' || u == 'N' ||
                               (u >= 'Q' && u <= 'W');
            mark[c] = plain ? 0 : kFanucMarkOther;
            if (u == 'G' || u == 'M') mark[c] = kFanucMarkCode;
            if (u == 'X' || u == 'Y' || u == 'Z') mark[c] = kFanucMarkAxis;
            if (u == '#' || u == '[') mark[c] = kFanucMarkValue | kFanucMarkOther;
            if (u == 'U' || u == 'W') mark[c] = kFanucMarkStep;
            if (c != u) mark[c] |= kFanucMarkLower;
        }
    }
} kMarkedBytes;

// G16's X radius and Y angle as the point they name: under G90 about the XY origin, each word
// kept until given again; under G91 the radius as given and the angle on from the last, the point
// written as the step from the last one. The steps are rounded, so a long G91 walk may drift by
// nanometres.
void PutPolar(FanucModes* modes, const double* word, const bool* given, Out* out) {
    const double radius = given[0] ? word[0] : modes->polarRadius;
    const double angle = given[1] ? (modes->incremental ? modes->polarAngle + word[1] : word[1]) : modes->polarAngle;
    const double a = angle * (3.14159265358979323846 / 180.0);
    const double last = modes->polarAngle * (3.14159265358979323846 / 180.0);
    double x = radius * std::cos(a), y = radius * std::sin(a);
    if (modes->incremental) {
        x -= modes->polarRadius * std::cos(last);
        y -= modes->polarRadius * std::sin(last);
    }
    modes->polarRadius = radius;
    modes->polarAngle = angle;
    // To a nanometre, as a control keeps positions in its least increment: cos 90 is 0 then.
    PutNumberWord(out, 'X', std::round(x * 1e9) / 1e9);
    PutNumberWord(out, 'Y', std::round(y * 1e9) / 1e9);
}

}  // namespace

bool PlainFanucBlock(FanucModes* modes, const char* text, const FanucLineMarks& marks) {
    if ((marks.marks & kFanucMarkOther) != 0) return false;
    int32_t motion = -1, incremental = -1;
    const int32_t from = static_cast<int32_t>(text - marks.line);
    for (int32_t i = 0; i < marks.codeCount; ++i) {
        int32_t at = marks.codeAt[i];
        if (at < from) continue;
        const char letter = marks.line[at];
        int32_t whole = 0, tenths = 0, digits = 0;
        while (Digit(marks.line[++at])) {
            if (whole < 100000) whole = whole * 10 + (marks.line[at] - '0');
            ++digits;
        }
        if (marks.line[at] == '.' && Digit(marks.line[at + 1])) tenths = marks.line[at + 1] - '0';
        if (digits == 0) return false;
        if (letter == 'G') {
            const int32_t code = whole * 10 + tenths;
            if (!PlainCode(code)) return false;
            if (code <= 30) motion = code / 10;
            else if (code == 800) motion = 0;
            else if (code == 900 || code == 910) incremental = code == 910;
            else if (code >= 540 && code <= 590) modes->offsets.extra = 0;  // a system of the NGC machine's own
        } else if (whole == 2 || whole == 30 || (whole >= 97 && whole <= 99)) {
            return false;
        }
    }
    if (IsCycle(modes->motion) && motion < 0) return false;  // K and P mean the cycle's there
    if (motion >= 0) modes->motion = motion;
    if (motion >= 0) modes->cycleKept[0] = '\0';  // the cycle's kept data end with it
    if (incremental >= 0) modes->incremental = incremental;
    return true;
}

int32_t FormatMacroNumber(double value, char* out) {
    if (!(std::fabs(value) < 1e15)) value = value > 0 ? 1e15 : -1e15;
    int32_t n = snprintf(out, 48, "%.17g", value);
    if (strchr(out, 'e') || strchr(out, 'E')) n = snprintf(out, 48, "%.24f", value);
    return n < 0 ? 0 : n > 40 ? 40 : n;
}

namespace {

// The marks of each byte, and kActs on the bytes the modern cleaner acts on: blanks, the comment
// openers and the line's end. kActs takes the place of kFanucMarkFive, which no byte carries (a
// G5x is told at its G), so that a byte's look-up stays one byte.
constexpr uint32_t kActs = kFanucMarkFive;
constexpr struct CleaningBytes {
    uint8_t mark[256] = {};
    constexpr CleaningBytes() {
        for (int32_t c = 0; c < 256; ++c) mark[c] = kMarkedBytes.mark[c];
        for (const char c : " \t;\"(") mark[static_cast<uint8_t>(c)] = static_cast<uint8_t>(kActs);  // and the NUL
    }
} kCleaningBytes;
static_assert((kFanucMarkValue | kFanucMarkOther | kFanucMarkCode | kFanucMarkAxis | kFanucMarkStep | kFanucMarkLower) < kActs);

// The marks a G5x or G6x code at one of the line's G words adds, with the upper-casing of a line
// with lower-case letters, once the line is whole.
uint32_t FinishMarks(char* line, uint32_t all, const int16_t* codeAt, int32_t codes) {
    if ((all & kFanucMarkLower) != 0)
        for (char* c = line; *c != '\0'; ++c) *c = kMarkedBytes.upper[static_cast<uint8_t>(*c)];
    for (int32_t k = 0; k < codes && k < kFanucMarkedCodes; ++k) {
        if (line[codeAt[k]] != 'G') continue;
        if (line[codeAt[k] + 1] == '6') all |= kFanucMarkSix;
        else if (line[codeAt[k] + 1] == '5') all |= kFanucMarkFive;
    }
    all &= ~kFanucMarkLower;
    if (codes > kFanucMarkedCodes) all |= kFanucMarkOther;
    return all;
}

}  // namespace

int32_t CleanFanucLine(char* line, void* context) {
    FanucLineMarks* marks = static_cast<FanucLineMarks*>(context);
    const char* from = line;
    char* to = line;
    uint32_t all = 0;
    int32_t codes = 0;
    for (;;) {
        const char c = *from++;
        const uint32_t mark = kCleaningBytes.mark[static_cast<uint8_t>(c)];
        if ((mark & (kActs | kFanucMarkCode)) == 0) {  // the usual byte: copied
            all |= mark;
            *to++ = c;
            continue;
        }
        if ((mark & kFanucMarkCode) != 0) {  // a G or M word: its place kept
            all |= mark;
            if (codes < kFanucMarkedCodes) marks->codeAt[codes] = static_cast<int16_t>(to - line);
            ++codes;
            *to++ = c;
            continue;
        }
        if (c == ' ' || c == '\t') continue;
        if (c == '"' || c == '(') {
            const char close = c == '"' ? '"' : ')';
            while (*from != '\0' && *from != close) ++from;
            if (*from == close) ++from;
            continue;
        }
        break;  // ';' or the end of the line
    }
    *to = '\0';
    marks->marks = FinishMarks(line, all, marks->codeAt, codes);
    marks->codeCount = codes;
    marks->line = line;
    return static_cast<int32_t>(to - line);
}


int32_t TranslateFanucBlock(FanucModes* modes, const MacroVariables* variables, const char* text, const FanucLineMarks& marks,
                            char (*blocks)[kLineBufferSize], int32_t* count, FanucBlockActions* actions) {
    if (FanucModesPlain(*modes) && PlainFanucBlock(modes, text, marks)) {
        // As written: no value to put in, no word to translate.
        actions->call = kFanucNoCall;
        actions->returns = actions->ends = 0;
        actions->moves = (marks.marks & kFanucMarkAxis) != 0;
        actions->pSeen = actions->lSeen = false;
        actions->plain = 1;
        actions->profile.from = -1;
        *count = 1;
        return kMacroOk;
    }
    *actions = FanucBlockActions{};
    actions->profile.from = -1;
    for (MacroValue& argument : actions->arguments) argument = MacroValue{0.0, true};
    // First sweep: the codes that decide what the other words mean.
    int32_t g[16];
    int32_t gCount = 0;
    int32_t at = 0;
    int32_t home = 0;        // 28 or 30
    bool machine = false;    // G53
    bool dwell = false;
    bool cycle = false;
    bool drop = false;       // data blocks a viewer has no use for (G10 L3 and up, G10 L20)
    bool clamp = false;      // a lathe's G50: coordinate setting with X Z, the speed clamp with S
    bool latheAxes = false;  // X Z U or W in the block
    int32_t latheCycle = 0;  // a lathe's cycle G70-G76, G90, G92, G94, in tenths
    int32_t gMotion = -1;
    int32_t rotation = 0;    // 1 G68, -1 G69
    double centre[2] = {0, 0};
    bool centreGiven[2] = {false, false};
    double angle = 0;
    double polarWord[2] = {0, 0};  // G16's X radius and Y angle as written
    bool polarGiven[2] = {false, false};
    int32_t ijkSets = 0;     // G65's second argument form: I J K sets
    int32_t lastIjk = -1;
    FanucMillCodes mill{};
    mill.plane = -1;
    while (text[at] != '\0') {
        const char letter = text[at];
        if (letter == ',' || !Letter(letter)) {
            at += 1;
            continue;
        }
        at += 1;
        WordValue word{};
        const int32_t result = ReadWordValue(variables, text, &at, &word);
        if (result != kMacroOk) return result;
        if (word.value.vacant) continue;
        const double v = word.value.value;
        if (letter == 'G' && gCount < 16) {
            const int32_t tenths = static_cast<int32_t>(std::lround(v * 10));
            g[gCount++] = tenths;
            if (modes->lathe && FanucLatheCycleCode(tenths)) latheCycle = tenths;
            else if (modes->lathe && tenths == 500) clamp = true;
            else if (tenths == 280 || tenths == 300) home = tenths / 10;
            else if (tenths == 530) machine = true;
            else if (tenths == 40) dwell = true;
            else if (tenths == 160) modes->polar = 1;
            else if (tenths == 150) modes->polar = 0;
            else if (tenths == 680) rotation = 1;
            else if (tenths == 690) rotation = -1;
            else if (tenths == 650) actions->call = kFanucCallMacro;
            else if (tenths == 660) actions->call = kFanucModalCallOn;
            else if (tenths == 670) actions->call = kFanucModalCallOff;
            else if (tenths % 10 == 0 && tenths <= 30) gMotion = tenths / 10;
            else if (tenths % 10 == 0 && IsCycle(tenths / 10) && !modes->lathe) gMotion = tenths / 10, cycle = true;
            else if (tenths == 800) gMotion = 80;
            else if (tenths == 900 && !modes->lathe) modes->incremental = 0;
            else if (tenths == 910) modes->incremental = 1;
            else if (tenths == 200 || tenths == 210) modes->inch = tenths == 200;
            if (!modes->lathe) NoteFanucMillCode(&mill, tenths);
        } else if (letter == 'M') {
            const int32_t m = static_cast<int32_t>(std::lround(v));
            if (m == 98) actions->call = kFanucCallSubprogram;
            else if (m == 97) actions->call = kFanucCallLocal;
            else if (m == 99) actions->returns = 1;
            else if (m == 30 || m == 2) actions->ends = 1;
        } else if (letter == 'L') {
            actions->lSeen = true;
            actions->l = v;
        } else if (letter == 'X' || letter == 'Y' || letter == 'Z' || (modes->lathe && (letter == 'U' || letter == 'W'))) {
            actions->moves = 1;
            if (letter != 'Y') latheAxes = true;
        }
    }
    for (int32_t i = 0; i < gCount; ++i)
        if (g[i] == 100) {
            const long level = actions->lSeen ? std::lround(actions->l) : 0;
            if (level != 2 && level != 20) drop = true;
            mill.data = static_cast<int32_t>(level);
        }
    if (dwell) actions->moves = 0;
    if (gMotion >= 0) modes->motion = gMotion == 80 ? 0 : gMotion;
    if (modes->lathe) {
        // A lathe's cycle, or a block of axis words alone while a single pass is modal, cuts it again.
        if (latheCycle == 0 && gMotion < 0 && home == 0 && actions->moves) latheCycle = modes->turning.singlePass * 10;
        else if (latheCycle == 0 && gMotion >= 0) modes->turning.singlePass = 0;
        if (latheCycle != 0) {
            return TranslateFanucLatheCycle(&modes->turning, variables, latheCycle, modes->motion, text, blocks, count,
                                            &actions->profile);
        }
    }
    const bool cycleModal = cycle || (gMotion < 0 && IsCycle(modes->motion));
    const bool calling = actions->call == kFanucCallMacro || actions->call == kFanucModalCallOn;
    const bool subCall = actions->call == kFanucCallSubprogram || actions->call == kFanucCallLocal;

    const bool placing = FanucMillPlacing(modes->scaling, mill) && !calling;
    bool noHoles = false;  // a cycle's K0 or L0
    const int32_t plane = placing ? FanucMillPlane(mill, variables) : kPlaneXY;

    // Second sweep: the words out, and the arguments of a macro call.
    *count = 0;
    if (drop) return kMacroOk;
    Out out{blocks[0], 0};
    blocks[0][0] = '\0';
    Out homes{blocks[1], 0};
    blocks[1][0] = '\0';
    at = 0;
    while (text[at] != '\0') {
        const char letter = text[at];
        if (!Letter(letter) && letter != ',') {
            at += 1;
            continue;
        }
        const bool comma = letter == ',';
        at += 1;
        if (comma && text[at] != '\0') at += 1;  // its letter; a comma may end the block
        WordValue word{};
        const int32_t result = ReadWordValue(variables, text, &at, &word);
        if (result != kMacroOk) return result;
        if (comma) continue;  // ,R ,C corner rounding and chamfer: the corner is drawn sharp
        // A cycle's K is its repeats, G51's I J K its factors: no distances.
        const bool count = (letter == 'K' && cycleModal) || (mill.scale == 1 && letter >= 'I' && letter <= 'K');
        if (modes->decimalPointOld && !calling && !count) InLeastIncrements(*modes, letter, &word);
        if (letter == 'P') {
            actions->pSeen = !word.value.vacant;
            actions->p = word.value.value;
        }
        if (calling) {
            if (letter == 'I' || letter == 'J' || letter == 'K') {
                // Each I J K after a letter of the same set or a later one begins the next set.
                const int32_t order = letter - 'I';
                if (order <= lastIjk || ijkSets == 0) ijkSets += 1;
                lastIjk = order;
                const int32_t number = 4 + (ijkSets - 1) * 3 + order;
                if (number <= kMacroLocalCount) actions->arguments[number - 1] = word.value;
            } else if (letter != 'G' && letter != 'P' && letter != 'L' && letter != 'O' && letter != 'N') {
                const int32_t number = kArgumentOf[letter - 'A'];
                if (number > 0) actions->arguments[number - 1] = word.value;
            }
            continue;
        }
        if (word.value.vacant) continue;  // a vacant value: the address is not there
        const double v = word.value.value;
        if (modes->polar && !home && !machine && !dwell && rotation == 0 && (letter == 'X' || letter == 'Y')) {
            polarWord[letter - 'X'] = v;
            polarGiven[letter - 'X'] = true;
            continue;
        }
        if (!modes->lathe && TakeFanucMillWord(&mill, letter, v, word.decimalPoint)) continue;
        double placed = 0;
        if (placing && PlaceFanucMillWord(modes->scaling, plane, letter, v, modes->incremental, cycleModal, &placed)) {
            PutNumberWord(&out, letter, placed);
            continue;
        }
        if (rotation == 1 && (letter == 'X' || letter == 'Y' || letter == 'R')) {
            if (letter == 'R') angle = v;
            else centre[letter - 'X'] = v, centreGiven[letter - 'X'] = true;
            continue;
        }
        switch (letter) {
        case 'G': {
            const int32_t tenths = static_cast<int32_t>(std::lround(v * 10));
            if (tenths == 280 || tenths == 300 || tenths == 530 || tenths == 650 || tenths == 660 || tenths == 670) break;
            // Lathe cycles and probe moves the NGC machine would read its own way (G70 .. G72.2, G38.x).
            if (Dropped(tenths) || (tenths >= 700 && tenths <= 722) || (tenths >= 380 && tenths <= 389)) break;
            if (modes->lathe) {
                // Feed per minute and per revolution, coordinate setting, threading drawn straight.
                if (tenths == 980) PutText(&out, "G94");
                else if (tenths == 990) PutText(&out, "G95");
                else if (tenths == 500 && latheAxes) PutText(&out, "G92");
                else if (tenths == 320) PutText(&out, "G33");
                else if (tenths == 960 || tenths == 970) {
                    modes->surfaceSpeed = tenths == 960;
                    PutWord(&out, letter, word);
                    if (tenths == 960 && modes->speedClamp > 0) PutNumberWord(&out, 'D', modes->speedClamp);
                }
                else if (tenths != 500) PutWord(&out, letter, word);
                break;
            }
            if (!modes->lathe && NoteFanucMillCode(&mill, tenths)) break;  // G51, G52, G54.1 ...: their own blocks
            if (placing && tenths % 10 == 0 && MirroredFanucCode(modes->scaling, plane, tenths / 10) != tenths / 10) {
                PutNumberWord(&out, 'G', MirroredFanucCode(modes->scaling, plane, tenths / 10));
                break;
            }
            if (tenths == 760) {
                PutText(&out, "G86");  // fine boring: down at the feed, out at a rapid, as G86 goes
                break;
            }
            PutWord(&out, letter, word);
            break;
        }
        case 'M':
            if (subCall || actions->returns || actions->ends) {
                const int32_t m = static_cast<int32_t>(std::lround(v));
                if (m == 98 || m == 97 || m == 99) break;
            }
            PutWord(&out, letter, word);
            break;
        case 'P':
            if (subCall || actions->returns) break;
            // Dwells: P in ms unless written with a decimal point (Haas: seconds then).
            if ((dwell || cycleModal) && !word.decimalPoint) PutNumberWord(&out, 'P', v / 1000.0);
            else PutWord(&out, letter, word);
            break;
        case 'X':
            if (dwell && !actions->moves) {
                PutNumberWord(&out, 'P', v);
                break;
            }
            [[fallthrough]];
        case 'Y':
        case 'Z':
            if (home || machine) {
                PutWord(&out, letter, word);
                PutNumberWord(&homes, letter, 0.0);
                break;
            }
            PutWord(&out, letter, word);
            break;
        case 'K':
            if (cycleModal) PutWord(&out, 'L', word);
            else PutWord(&out, letter, word);
            if (cycleModal && v == 0) noHoles = true;
            break;
        case 'L':
            if (subCall) break;
            PutWord(&out, letter, word);
            if (cycleModal && v == 0) noHoles = true;
            break;
        case 'U':
        case 'W':
            if (letter == 'U' && dwell) {
                PutNumberWord(&out, 'P', v);
            } else if (modes->lathe) {
                // A step from where the tool stands: X is a diameter, twice the radius the machine keeps.
                MacroValue at{};
                ReadMacroVariable(variables, letter == 'U' ? 5001 : 5003, &at);
                const double from = letter == 'U' ? 2 * at.value : at.value;
                PutNumberWord(&out, letter == 'U' ? 'X' : 'Z', from + v);
                if (home || machine) PutNumberWord(&homes, letter == 'U' ? 'X' : 'Z', 0.0);
            } else {
                PutWord(&out, letter, word);
            }
            break;
        case 'T':
            // A lathe's T0101: tool 1 with its offset 1.
            if (modes->lathe && v >= 100) PutNumberWord(&out, 'T', std::floor(v / 100));
            else PutWord(&out, letter, word);
            break;
        case 'S':
            if (!clamp) {
                PutWord(&out, letter, word);
            } else {
                // G50 S clamps the speed: no speed of its own; under G96 the clamp holds from here.
                modes->speedClamp = v;
                if (modes->surfaceSpeed) {
                    PutText(&out, "G96");
                    PutNumberWord(&out, 'D', v);
                }
            }
            break;
        case 'F':  // G32's F is the thread's lead, the NGC machine's K
            if (modes->lathe && std::find(g, g + gCount, 320) != g + gCount) PutNumberWord(&out, 'K', v);
            PutWord(&out, letter, word);
            break;
        case 'N': case 'O': case 'E': case 'D': case 'H':
            break;  // sequence numbers, thread leads, offset numbers: nothing the NGC machine moves by
        default:
            PutWord(&out, letter, word);
            break;
        }
    }
    if (calling) return kMacroOk;
    if (placing && actions->moves && gMotion < 0 && (modes->motion == 2 || modes->motion == 3) &&
        MirroredFanucCode(modes->scaling, plane, modes->motion) != modes->motion)
        PutNumberWord(&out, 'G', MirroredFanucCode(modes->scaling, plane, modes->motion));
    if (polarGiven[0] || polarGiven[1]) PutPolar(modes, polarWord, polarGiven, &out);
    *count = 1;
    if (rotation != 0) {
        if (rotation == 1) actions->moves = 0;
        Rotate(modes, variables, rotation == 1, centre, centreGiven, angle, &out);
    }
    if (machine && !home) {
        // G53: a one-shot rapid in machine coordinates, the modal motion and distance kept.
        char first[kLineBufferSize];
        snprintf(first, sizeof first, "G90G53G0%s", blocks[0]);
        strcpy(blocks[0], first);
        homes.length = 0;
        blocks[1][0] = '\0';
    }
    if (home && homes.length > 0) {
        // G28, G30: a rapid to the intermediate point, then to the reference point (machine zero) on
        // the axes named.
        char first[kLineBufferSize];
        snprintf(first, sizeof first, "G0%s", blocks[0]);
        strcpy(blocks[0], first);
        char second[kLineBufferSize];
        snprintf(second, sizeof second, "G90G53G0%s", blocks[1]);
        strcpy(blocks[1], second);
        *count = 2;
    } else if (home) {
        blocks[0][0] = '\0';
    }
    if (machine || (home && homes.length > 0)) {
        // Back to the modes in force before the one-shot.
        char* restore = blocks[*count];
        restore[0] = '\0';
        if (modes->incremental) strcat(restore, "G91");
        if (modes->motion >= 1 && modes->motion <= 3) {
            char code[8];
            snprintf(code, sizeof code, "G%d", modes->motion);
            strcat(restore, code);
        }
        if (restore[0] != '\0') *count += 1;
    }
    if (cycleModal && !modes->lathe && *count > 0) {
        if (noHoles) KeepFanucCycleData(modes->cycleKept, blocks[0]);
        else if (modes->cycleKept[0] != '\0' && actions->moves) PutKeptFanucCycleData(modes->cycleKept, blocks[0]);
    } else if (gMotion >= 0) {
        modes->cycleKept[0] = '\0';
    }
    if (!modes->lathe)
        FinishFanucMillBlock(&modes->scaling, &modes->offsets, mill, variables, modes->motion, blocks, count, kFanucMostBlocks);
    return kMacroOk;
}
