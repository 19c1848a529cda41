// SPDX-License-Identifier: MIT
// A lathe's Fanuc and Haas cycles written as the NGC machine's blocks.
#include "input/fanuc/fanuc_lathe_cycles.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "input/fanuc/fanuc_blocks.h"
#include "input/fanuc/macro_expression.h"

namespace {

bool Letter(char c) { return c >= 'A' && c <= 'Z'; }
bool Digit(char c) { return c >= '0' && c <= '9'; }

// A function's name and its bracket: SIN[ ROUND[ ...
bool Function(const char* at) {
    const char* from = at;
    while (Letter(*at)) ++at;
    return at - from >= 2 && *at == '[';
}

// The block's words by letter, the last of each kept.
struct CycleWords {
    bool seen[26];
    bool point[26];  // written with a decimal point, or as a macro value
    double value[26];
    bool Has(char c) const { return seen[c - 'A']; }
    double Of(char c) const { return value[c - 'A']; }
    bool Point(char c) const { return point[c - 'A']; }
};

int32_t ReadCycleWords(const MacroVariables* variables, const char* text, CycleWords* w) {
    *w = CycleWords{};
    int32_t at = 0;
    while (text[at] != '\0') {
        const char letter = text[at];
        if (letter == ',' && Letter(text[at + 1])) at += 1;  // ,R ,C corners: read over
        if (!Letter(text[at])) {
            at += 1;
            continue;
        }
        at += 1;
        const int32_t start = at;
        MacroValue v{0.0, false};
        double sign = 1;
        if ((text[at] == '-' || text[at] == '+') && (Digit(text[at + 1]) || text[at + 1] == '.'))
            sign = text[at++] == '-' ? -1 : 1;
        if (Digit(text[at]) || text[at] == '.' || text[at] == '#' || text[at] == '[' || text[at] == '-' ||
            Function(text + at)) {
            const int32_t result = ReadMacroValue(variables, text, &at, &v);
            if (result != kMacroOk) return result;
        }
        if (v.vacant) continue;  // a vacant value: the address is not there
        const int32_t i = letter == ',' ? -1 : letter - 'A';
        if (i < 0) continue;
        w->seen[i] = true;
        w->value[i] = sign * v.value;
        const char first = text[start] == '-' || text[start] == '+' ? text[start + 1] : text[start];
        w->point[i] = first == '#' || first == '[' || Letter(first) || memchr(text + start, '.', at - start) != nullptr;
    }
    return kMacroOk;
}

// P, Q and D of the cycles are in the control's least increment when written without a decimal point
// (P1500 is 1.5 mm, or 0.15 inch).
double Increments(const CycleWords& w, char c, bool inch) {
    return w.Point(c) ? w.Of(c) : w.Of(c) * (inch ? 1e-4 : 1e-3);
}

// Whether the block names the G code (in tenths), or repeats the one in force.
bool CodeGiven(const char* text, int32_t tenths) {
    char code[16];
    snprintf(code, sizeof code, "G%d", tenths / 10);
    for (const char* at = strstr(text, code); at; at = strstr(at + 1, code))
        if (!Digit(at[strlen(code)])) return true;
    return false;
}

struct Blocks {
    char (*text)[kLineBufferSize];
    int32_t* count;
};

// Appends a word to the block being written, the one at the count (BeginBlock ... EndBlock).
void Word(Blocks* out, char letter, double value) {
    char* block = out->text[*out->count];
    const size_t length = strlen(block);
    if (length + 48 >= kLineBufferSize) return;
    block[length] = letter;
    FormatMacroNumber(value, block + length + 1);
}

void Code(Blocks* out, const char* code) {
    char* block = out->text[*out->count];
    if (strlen(block) + strlen(code) < kLineBufferSize) strcat(block, code);
}

void BeginBlock(Blocks* out) { out->text[*out->count][0] = '\0'; }
void EndBlock(Blocks* out) {
    if (out->text[*out->count][0] != '\0') *out->count += 1;
}

// F, S and T as the block gives them (a lathe's T0101 is tool 1).
void Feeds(Blocks* out, const CycleWords& w) {
    if (w.Has('F')) Word(out, 'F', w.Of('F'));
    if (w.Has('S')) Word(out, 'S', w.Of('S'));
    if (w.Has('T')) Word(out, 'T', w.Of('T') >= 100 ? std::floor(w.Of('T') / 100) : w.Of('T'));
}

// The modal motion given back after a cycle's own moves (0 .. 3; G0 is what most leave, so it is
// written only when `always`).
void RestoreMotion(Blocks* out, int32_t motion, bool always = false) {
    if (motion < 0 || motion > 3 || (motion == 0 && !always)) return;
    char code[8];
    snprintf(code, sizeof code, "G%d", motion);
    BeginBlock(out);
    Code(out, code);
    EndBlock(out);
}

double Position(const MacroVariables* variables, int32_t number) {
    MacroValue v{};
    ReadMacroVariable(variables, number, &v);
    return v.vacant ? 0.0 : v.value;
}

// Where the tool stands: X as a diameter.
struct Place {
    double x, z;
};

// The block's end: X or U (a diameter, or its step), Z or W.
Place EndOf(const CycleWords& w, Place from) {
    return {w.Has('X') ? w.Of('X') : w.Has('U') ? from.x + w.Of('U') : from.x,
            w.Has('Z') ? w.Of('Z') : w.Has('W') ? from.z + w.Of('W') : from.z};
}

void NoteProfile(FanucProfileCall* call, const CycleWords& w, bool finishing, Place start, int32_t motion,
                 double feedBefore) {
    call->feed[0] = '\0';
    if (!finishing) {
        call->feed[0] = 'F';
        FormatMacroNumber(w.Has('F') ? w.Of('F') : feedBefore, call->feed + 1);
    }
    call->from = static_cast<int32_t>(std::lround(w.Of('P')));
    call->to = static_cast<int32_t>(std::lround(w.Of('Q')));
    call->finishing = finishing ? 1 : 0;
    char x[48], z[48];
    FormatMacroNumber(start.x, x);
    FormatMacroNumber(start.z, z);
    snprintf(call->back, sizeof call->back, "G0X%sZ%s", x, z);
    call->motion[0] = '\0';
    call->motionBefore = motion;
    if (motion >= 1 && motion <= 3) snprintf(call->motion, sizeof call->motion, "G%d", motion);
}

// The stock a pass leaves on the profile: the control shifts the profile by U/2 in X and W in Z; the
// NGC machine offsets it along its normal, here by the larger of the two.
double StockOf(const CycleWords& w) {
    const double u = w.Has('U') ? std::fabs(w.Of('U')) / 2 : 0.0;
    const double z = w.Has('W') ? std::fabs(w.Of('W')) : 0.0;
    return u > z ? u : z;
}

bool ByNumbers(const CycleWords& w) { return w.Has('P') && w.Has('Q'); }

// G71 (turning) and G72 (facing): the first block of two gives the depth (G71 U, G72 W) and the
// retract R; the cycle's block its profile P Q, finishing stock U W and F (Haas: the depth as D,
// R1 the type II, which the passes need not know).
void Roughing(FanucLatheModes* modes, const CycleWords& w, int32_t tenths, bool inch, Place start, int32_t motion,
              double feedBefore, Blocks* out, FanucProfileCall* call) {
    if (!ByNumbers(w)) {
        const char depth = tenths == 710 ? 'U' : 'W';
        if (w.Has(depth)) modes->roughDepth = std::fabs(w.Of(depth));
        if (w.Has('R')) modes->roughRetract = std::fabs(w.Of('R'));
        return;
    }
    const double depth = w.Has('D') ? std::fabs(Increments(w, 'D', inch)) : modes->roughDepth;
    const double retract = modes->roughRetract > 0 ? modes->roughRetract : inch ? 0.02 : 0.5;
    BeginBlock(out);
    Feeds(out, w);
    Code(out, tenths == 710 ? "G71" : "G72");
    Word(out, 'I', depth);
    Word(out, 'R', retract);
    Word(out, 'D', StockOf(w));
    EndBlock(out);
    NoteProfile(call, w, false, start, motion, feedBefore);
}

// G73: the profile cut again and again, each pass nearer, from the relief (U W of the first block,
// Haas I K) beyond the finishing stock to that stock, in R passes (Haas D): the NGC machine's G70
// passes, whose P passes leave (P - 1 - k) (D - E) / P + E, so that D - E is the relief's P / (P - 1).
void Pattern(FanucLatheModes* modes, const CycleWords& w, Place start, int32_t motion, double feedBefore, Blocks* out,
             FanucProfileCall* call) {
    if (!ByNumbers(w)) {
        if (w.Has('U')) modes->relief[0] = std::fabs(w.Of('U'));
        if (w.Has('W')) modes->relief[1] = std::fabs(w.Of('W'));
        if (w.Has('R')) modes->patternPasses = w.Of('R');
        return;
    }
    const double reliefX = w.Has('I') ? std::fabs(w.Of('I')) : modes->relief[0];
    const double reliefZ = w.Has('K') ? std::fabs(w.Of('K')) : modes->relief[1];
    const double given = w.Has('D') ? w.Of('D') : modes->patternPasses > 0 ? modes->patternPasses : 1.0;
    const double passes = std::fmax(1.0, std::round(given));
    const double relief = reliefX > reliefZ ? reliefX : reliefZ;
    const double stock = StockOf(w);
    BeginBlock(out);
    Feeds(out, w);
    Code(out, "G70");
    Word(out, 'P', passes);
    Word(out, 'D', stock + (passes > 1 ? relief * passes / (passes - 1) : relief));
    Word(out, 'E', stock);
    EndBlock(out);
    NoteProfile(call, w, false, start, motion, feedBefore);
}

void Finishing(const CycleWords& w, Place start, int32_t motion, Blocks* out, FanucProfileCall* call) {
    if (!ByNumbers(w)) return;
    BeginBlock(out);
    Feeds(out, w);
    Code(out, "G70");
    EndBlock(out);
    NoteProfile(call, w, true, start, motion, 0.0);
}

// G76: the first of two blocks gives P mmrraa (finishing passes, the pull-out in tenths of the lead,
// the tool's angle); the second the thread's root X Z, its height P and first depth Q (radii) and
// the lead F. Haas writes one block: height K, first depth D, angle A. The NGC machine's G76 measures
// from the drive line, where the tool stands: its I, J, K are diameters under G7. A taper (R, Haas I)
// is not followed: the thread is cut straight.
void Threading(FanucLatheModes* modes, const CycleWords& w, bool inch, Place start, int32_t motion, Blocks* out) {
    const bool haas = w.Has('K') || w.Has('D');
    if (!haas && !(w.Has('X') || w.Has('U') || w.Has('Z') || w.Has('W'))) {
        if (w.Has('P')) {
            const int32_t p = static_cast<int32_t>(std::lround(std::fabs(w.Of('P'))));
            modes->threadFinishes = p / 10000;
            modes->threadPullOut = (p / 100) % 100;
            modes->threadAngle = p % 100;
        }
        return;
    }
    const double height = std::fabs(Increments(w, haas ? 'K' : 'P', inch));
    const double first = std::fabs(haas ? Increments(w, 'D', inch) : Increments(w, 'Q', inch));
    const double lead = w.Has('F') ? w.Of('F') : w.Has('E') ? w.Of('E') : 0.0;
    const double angle = haas ? (w.Has('A') ? w.Of('A') : 60.0) : modes->threadAngle > 0 ? modes->threadAngle : 60.0;
    const Place end = EndOf(w, start);
    const bool boring = end.x > start.x;
    const double peaks = boring ? end.x - 2 * height : end.x + 2 * height;
    BeginBlock(out);
    Code(out, "G76");
    Word(out, 'P', lead);
    Word(out, 'Z', end.z);
    Word(out, 'I', peaks - start.x);
    Word(out, 'J', 2 * first);
    Word(out, 'K', 2 * height);
    Word(out, 'Q', angle / 2);
    Code(out, "R2");
    Word(out, 'H', modes->threadFinishes > 1 ? modes->threadFinishes - 1 : 0);
    if (!haas && modes->threadPullOut > 0) {
        Word(out, 'E', modes->threadPullOut * 0.1 * lead);
        Code(out, "L2");
    }
    if (lead > 0) Word(out, 'F', lead);
    EndBlock(out);
    RestoreMotion(out, motion, true);  // the NGC machine's G76 leaves its threading motion in force
}

// G74 (along Z) and G75 (along X): pecks from where the tool stands to the block's end, each Q (G75:
// P) deep with a back-off of R between; drawn as one hole of the NGC machine's chip-breaking G73,
// along Z in G17 for G74; a G75 groove is drawn as its plunge and way out.
void Pecks(const CycleWords& w, int32_t tenths, bool inch, Place start, int32_t motion, Blocks* out) {
    // The first of two blocks gives the back-off R alone, which the NGC machine's G73 keeps its own.
    if (!(w.Has('X') || w.Has('U') || w.Has('Z') || w.Has('W'))) return;
    const Place end = EndOf(w, start);
    BeginBlock(out);
    Feeds(out, w);
    if (tenths == 740 && end.z != start.z) {
        const double peck = w.Has('Q') ? std::fabs(Increments(w, 'Q', inch)) : w.Has('K') ? std::fabs(w.Of('K')) : 0.0;
        Code(out, "G17G98G73");
        Word(out, 'X', start.x);
        Word(out, 'Z', end.z);
        Word(out, 'R', start.z);
        if (peck > 0) Word(out, 'Q', peck);
        EndBlock(out);
        BeginBlock(out);
        Code(out, "G80G18");
        EndBlock(out);
        RestoreMotion(out, motion, true);  // G80 leaves no motion: the one before the cycle again
        return;
    }
    Code(out, "G1");
    Word(out, 'X', end.x);
    Word(out, 'Z', end.z);
    EndBlock(out);
    BeginBlock(out);
    Code(out, "G0");
    Word(out, 'X', start.x);
    Word(out, 'Z', start.z);
    EndBlock(out);
    RestoreMotion(out, motion);
}

// G90 (turning), G92 (threading) and G94 (facing): in to the cut at a rapid, the cut (from the taper R
// on), out along the other axis (a feed, G92's a rapid) and back to the start.
void SinglePass(FanucLatheModes* modes, const CycleWords& w, int32_t code, bool repeat, Place start, int32_t motion,
                Blocks* out) {
    if (!repeat) {
        modes->singlePass = code;
        modes->passEnd[0] = start.x;
        modes->passEnd[1] = start.z;
        modes->passTaper = 0;
    }
    if (w.Has('R')) modes->passTaper = w.Of('R');
    if (!(w.Has('X') || w.Has('U') || w.Has('Z') || w.Has('W'))) return;
    // A repeat keeps the cycle's other end: X66 after G90 X70 Z-30 cuts to Z-30 again.
    const Place end = EndOf(w, repeat ? Place{modes->passEnd[0], modes->passEnd[1]} : start);
    modes->passEnd[0] = end.x;
    modes->passEnd[1] = end.z;
    const double taper = modes->passTaper;
    const bool facing = code == 94;
    BeginBlock(out);
    Feeds(out, w);
    Code(out, "G0");
    if (facing) Word(out, 'Z', end.z + taper);
    else Word(out, 'X', end.x + 2 * taper);
    EndBlock(out);
    BeginBlock(out);
    Code(out, code == 92 ? "G33" : "G1");  // G92's F is the thread's lead, the NGC machine's K
    if (code == 92 && w.Has('F')) Word(out, 'K', w.Of('F'));
    Word(out, 'X', end.x);
    Word(out, 'Z', end.z);
    EndBlock(out);
    BeginBlock(out);
    Code(out, code == 92 ? "G0" : "G1");
    if (facing) Word(out, 'Z', start.z);
    else Word(out, 'X', start.x);
    EndBlock(out);
    BeginBlock(out);
    Code(out, "G0");
    if (facing) Word(out, 'X', start.x);
    else Word(out, 'Z', start.z);
    EndBlock(out);
    RestoreMotion(out, motion);
}

}  // namespace

bool FanucLatheCycleCode(int32_t tenths) {
    return (tenths >= 700 && tenths <= 760 && tenths % 10 == 0) || tenths == 900 || tenths == 920 || tenths == 940;
}

int32_t TranslateFanucLatheCycle(FanucLatheModes* modes, const MacroVariables* variables, int32_t tenths,
                                 int32_t motion, const char* text, char (*blocks)[kLineBufferSize], int32_t* count,
                                 FanucProfileCall* call) {
    *count = 0;
    call->from = -1;
    CycleWords w;
    const int32_t result = ReadCycleWords(variables, text, &w);
    if (result != kMacroOk) return result;
    const bool inch = variables->machine && variables->machine->units == kUnitsInch;
    const Place start{2 * Position(variables, 5001), Position(variables, 5003)};
    const double feed = variables->machine ? variables->machine->feedRate : 0.0;  // in force before the cycle
    Blocks out{blocks, count};
    switch (tenths) {
    case 700: Finishing(w, start, motion, &out, call); break;
    case 710:
    case 720: Roughing(modes, w, tenths, inch, start, motion, feed, &out, call); break;
    case 730: Pattern(modes, w, start, motion, feed, &out, call); break;
    case 740:
    case 750: Pecks(w, tenths, inch, start, motion, &out); break;
    case 760: Threading(modes, w, inch, start, motion, &out); break;
    default: SinglePass(modes, w, tenths / 10, !CodeGiven(text, tenths), start, motion, &out); break;
    }
    return kMacroOk;
}
