// SPDX-License-Identifier: MIT
// Macro B values (Fanuc reading): a recursive reader over the cleaned line, by the control's order
// of operations: functions, then * / AND MOD, then + - OR XOR, then the comparisons.
#include "input/fanuc/macro_expression.h"

#include <cmath>
#include <cstring>

namespace {

constexpr double kDegrees = 180.0 / 3.14159265358979323846;
// EQ and NE take values this close as equal, so that a loop stepping by 0.1 meets its end.
constexpr double kEqualWithin = 1e-9;

struct Reader {
    const MacroVariables* variables;
    const char* line;
    int32_t at;
    int32_t depth;
};

bool Digit(char c) { return c >= '0' && c <= '9'; }

// Whether `word` begins at the reader's place; moves past it if so.
bool Take(Reader* r, const char* word) {
    const size_t n = strlen(word);
    if (strncmp(r->line + r->at, word, n) != 0) return false;
    r->at += static_cast<int32_t>(n);
    return true;
}

MacroValue Number(double value) { return MacroValue{value, false}; }

int32_t Finite(double value, MacroValue* out) {
    if (!std::isfinite(value)) return kMacroDomain;
    *out = Number(value);
    return kMacroOk;
}

int32_t ReadExpression(Reader* r, MacroValue* value);
int32_t ReadPrimary(Reader* r, MacroValue* value);

// "[expression]" at the reader's place.
int32_t ReadBracket(Reader* r, MacroValue* value) {
    if (r->line[r->at] != '[') return kMacroSyntax;
    if (++r->depth > kMacroMostNesting) return kMacroSyntax;
    r->at += 1;
    const int32_t result = ReadExpression(r, value);
    r->depth -= 1;
    if (result != kMacroOk) return result;
    if (r->line[r->at] != ']') return kMacroSyntax;
    r->at += 1;
    return kMacroOk;
}

int32_t ReadNumber(Reader* r, MacroValue* value) {
    double whole = 0;
    bool digits = false;
    while (Digit(r->line[r->at])) {
        whole = whole * 10 + (r->line[r->at++] - '0');
        digits = true;
    }
    if (r->line[r->at] == '.') {
        r->at += 1;
        double scale = 0.1;
        while (Digit(r->line[r->at])) {
            whole += (r->line[r->at++] - '0') * scale;
            scale *= 0.1;
            digits = true;
        }
    }
    if (!digits) return kMacroSyntax;
    return Finite(whole, value);
}

// BCD of a binary value and back, as the controls' BIN and BCD functions make them.
double ToBcd(double value) {
    long long v = std::llround(std::fabs(value)), out = 0, shift = 0;
    while (v > 0 && shift < 60) {
        out |= (v % 10) << shift;
        v /= 10;
        shift += 4;
    }
    return static_cast<double>(out);
}

double FromBcd(double value) {
    long long v = std::llround(std::fabs(value)), out = 0, scale = 1;
    while (v > 0) {
        out += (v & 15) * scale;
        v >>= 4;
        scale *= 10;
    }
    return static_cast<double>(out);
}

// ATAN's two forms, ATAN[a]/[b] and ATAN[a,b]: the angle of (b, a) in degrees, 0 to 360; a lone
// ATAN[a] its arc tangent.
int32_t ReadArcTangent(Reader* r, MacroValue* value) {
    if (r->line[r->at] != '[') return kMacroSyntax;
    r->at += 1;
    MacroValue a{}, b{};
    int32_t result = ReadExpression(r, &a);
    if (result != kMacroOk) return result;
    bool two = false;
    if (r->line[r->at] == ',') {
        r->at += 1;
        if ((result = ReadExpression(r, &b)) != kMacroOk) return result;
        two = true;
    }
    if (r->line[r->at] != ']') return kMacroSyntax;
    r->at += 1;
    if (!two && r->line[r->at] == '/' && r->line[r->at + 1] == '[') {
        r->at += 1;
        if ((result = ReadBracket(r, &b)) != kMacroOk) return result;
        two = true;
    }
    if (!two) return Finite(std::atan(a.value) * kDegrees, value);
    double angle = std::atan2(a.value, b.value) * kDegrees;
    if (angle < 0) angle += 360.0;
    return Finite(angle, value);
}

struct Function {
    const char* name;
    int32_t code;
};
// Longest first where one name begins another (ASIN before SIN is not needed: they differ at once).
constexpr Function kFunctions[] = {
    {"ROUND", 1}, {"SQRT", 2}, {"ASIN", 3}, {"ACOS", 4}, {"ATAN", 5}, {"SIN", 6}, {"COS", 7}, {"TAN", 8},
    {"ABS", 9},   {"FIX", 10}, {"FUP", 11}, {"EXP", 12}, {"BIN", 13}, {"BCD", 14}, {"SQR", 2}, {"RND", 1},
    {"LN", 15},   {"POW", 16},
};

int32_t Apply(int32_t code, double x, MacroValue* value) {
    switch (code) {
    case 1: return Finite(std::round(x), value);
    case 2: return x < 0 ? kMacroDomain : Finite(std::sqrt(x), value);
    case 3: return x < -1 || x > 1 ? kMacroDomain : Finite(std::asin(x) * kDegrees, value);
    case 4: return x < -1 || x > 1 ? kMacroDomain : Finite(std::acos(x) * kDegrees, value);
    case 6: return Finite(std::sin(x / kDegrees), value);
    case 7: return Finite(std::cos(x / kDegrees), value);
    case 8: return Finite(std::tan(x / kDegrees), value);
    case 9: return Finite(std::fabs(x), value);
    case 10: return Finite(std::trunc(x), value);
    case 11: return Finite(x < 0 ? std::floor(x) : std::ceil(x), value);
    case 12: return Finite(std::exp(x), value);
    case 13: return Finite(FromBcd(x), value);
    case 14: return Finite(ToBcd(x), value);
    case 15: return x <= 0 ? kMacroDomain : Finite(std::log(x), value);
    default: return kMacroSyntax;
    }
}

int32_t ReadFunction(Reader* r, MacroValue* value, bool* found) {
    *found = false;
    for (const Function& f : kFunctions) {
        const int32_t start = r->at;
        if (!Take(r, f.name)) continue;
        if (r->line[r->at] != '[') {
            r->at = start;
            continue;
        }
        *found = true;
        if (++r->depth > kMacroMostNesting) return kMacroSyntax;
        int32_t result;
        if (f.code == 5) {
            result = ReadArcTangent(r, value);
        } else if (f.code == 16) {
            r->at += 1;
            MacroValue a{}, b{};
            result = ReadExpression(r, &a);
            if (result == kMacroOk && !Take(r, ",")) result = kMacroSyntax;
            if (result == kMacroOk) result = ReadExpression(r, &b);
            if (result == kMacroOk && !Take(r, "]")) result = kMacroSyntax;
            if (result == kMacroOk) result = Finite(std::pow(a.value, b.value), value);
        } else {
            MacroValue argument{};
            result = ReadBracket(r, &argument);
            if (result == kMacroOk) result = Apply(f.code, argument.value, value);
        }
        r->depth -= 1;
        return result;
    }
    return kMacroOk;
}

int32_t ReadVariableNumber(Reader* r, int32_t* number) {
    MacroValue index{};
    int32_t result;
    if (++r->depth > kMacroMostNesting) return kMacroSyntax;
    if (r->line[r->at] == '[') result = ReadBracket(r, &index);
    else if (r->line[r->at] == '#') result = ReadPrimary(r, &index);
    else result = ReadNumber(r, &index);
    r->depth -= 1;
    if (result != kMacroOk) return result;
    if (!(index.value > -0.5 && index.value < 1e6)) return kMacroBadVariable;
    *number = static_cast<int32_t>(std::lround(index.value));
    return kMacroOk;
}

int32_t ReadPrimary(Reader* r, MacroValue* value) {
    const char c = r->line[r->at];
    if (c == '-' || c == '+') {
        r->at += 1;
        const int32_t result = ReadPrimary(r, value);
        if (c == '-') value->value = -value->value;
        return result;
    }
    if (c == '[') return ReadBracket(r, value);
    if (c == '#') {
        r->at += 1;
        int32_t number = 0;
        const int32_t result = ReadVariableNumber(r, &number);
        if (result != kMacroOk) return result;
        return ReadMacroVariable(r->variables, number, value);
    }
    if (Digit(c) || c == '.') return ReadNumber(r, value);
    bool found = false;
    const int32_t result = ReadFunction(r, value, &found);
    return found ? result : kMacroSyntax;
}

long long Bits(double value) { return std::llround(value); }

int32_t ReadTerm(Reader* r, MacroValue* value) {
    int32_t result = ReadPrimary(r, value);
    for (;;) {
        if (result != kMacroOk) return result;
        int32_t op = 0;
        if (Take(r, "*")) op = 1;
        else if (Take(r, "/")) op = 2;
        else if (Take(r, "AND")) op = 3;
        else if (Take(r, "MOD")) op = 4;
        else return kMacroOk;
        MacroValue right{};
        if ((result = ReadPrimary(r, &right)) != kMacroOk) return result;
        const double a = value->value, b = right.value;
        if ((op == 2 || op == 4) && b == 0) return kMacroDivisionByZero;
        if (op == 1) result = Finite(a * b, value);
        else if (op == 2) result = Finite(a / b, value);
        else if (op == 3) result = Finite(static_cast<double>(Bits(a) & Bits(b)), value);
        else result = Finite(std::fmod(a, b), value);
    }
}

int32_t ReadSum(Reader* r, MacroValue* value) {
    int32_t result = ReadTerm(r, value);
    for (;;) {
        if (result != kMacroOk) return result;
        int32_t op = 0;
        if (Take(r, "+")) op = 1;
        else if (Take(r, "-")) op = 2;
        else if (Take(r, "OR")) op = 3;
        else if (Take(r, "XOR")) op = 4;
        else return kMacroOk;
        MacroValue right{};
        if ((result = ReadTerm(r, &right)) != kMacroOk) return result;
        const double a = value->value, b = right.value;
        if (op == 1) result = Finite(a + b, value);
        else if (op == 2) result = Finite(a - b, value);
        else if (op == 3) result = Finite(static_cast<double>(Bits(a) | Bits(b)), value);
        else result = Finite(static_cast<double>(Bits(a) ^ Bits(b)), value);
    }
}

// The comparisons: EQ and NE tell vacant from 0 (vacant EQ #0 holds, 0 EQ #0 does not); the order
// comparisons take vacant as 0.
int32_t ReadExpression(Reader* r, MacroValue* value) {
    int32_t result = ReadSum(r, value);
    for (;;) {
        if (result != kMacroOk) return result;
        static constexpr const char* kRelations[] = {"EQ", "NE", "GT", "GE", "LT", "LE"};
        int32_t op = -1;
        for (int32_t i = 0; i < 6 && op < 0; ++i)
            if (Take(r, kRelations[i])) op = i;
        if (op < 0) return kMacroOk;
        MacroValue right{};
        if ((result = ReadSum(r, &right)) != kMacroOk) return result;
        const double a = value->value, b = right.value;
        bool holds = false;
        const bool same = value->vacant || right.vacant ? value->vacant == right.vacant
                                                        : std::fabs(a - b) <= kEqualWithin * (1 + std::fabs(a));
        switch (op) {
        case 0: holds = same; break;
        case 1: holds = !same; break;
        case 2: holds = a > b; break;
        case 3: holds = a >= b; break;
        case 4: holds = a < b; break;
        default: holds = a <= b; break;
        }
        *value = Number(holds ? 1.0 : 0.0);
    }
}

}  // namespace

int32_t ReadMacroValue(const MacroVariables* variables, const char* line, int32_t* cursor, MacroValue* value) {
    Reader r{variables, line, *cursor, 0};
    *value = MacroValue{0.0, false};
    const int32_t result = ReadPrimary(&r, value);
    *cursor = r.at;
    return result;
}

int32_t ReadMacroExpression(const MacroVariables* variables, const char* line, int32_t* cursor, MacroValue* value) {
    Reader r{variables, line, *cursor, 0};
    *value = MacroValue{0.0, false};
    const int32_t result = ReadExpression(&r, value);
    *cursor = r.at;
    return result;
}

int32_t ReadMacroVariableNumber(const MacroVariables* variables, const char* line, int32_t* cursor, int32_t* number) {
    Reader r{variables, line, *cursor, 0};
    const int32_t result = ReadVariableNumber(&r, number);
    *cursor = r.at;
    return result;
}

const char* MacroErrorText(int32_t code) {
    switch (code) {
    case kMacroOk: return "";
    case kMacroSyntax: return "bad expression";
    case kMacroDivisionByZero: return "division by zero";
    case kMacroBadVariable: return "variable number out of range";
    case kMacroDomain: return "argument out of the function's range";
    case kMacroReadOnly: return "the variable cannot be set";
    case kMacroCallsTooDeep: return "macro calls nested too deep";
    default: return "macro error";
    }
}
