// SPDX-License-Identifier: MIT
// RS-274/NGC real values (modern reading): numbers, [expressions], #parameters, functions, settings.
#include "input/ngc/ngc_expression.h"

#include <cmath>
#include <cstring>
#include <numbers>

#include "input/word_scanner.h"

namespace {

// One read of a value: the line, where it stands, and how deep the brackets, functions and '#'
// around it go, so that no input can make the reader recurse without end.
struct ValueReader {
    NgcParameters* parameters;
    const char* line;
    int32_t at;
    int32_t depth;
};

enum BinaryOperator : int32_t {
    kNoOperator,
    kPower,
    kTimes,
    kDivide,
    kModulo,
    kPlus,
    kMinus,
    kEqual,
    kNotEqual,
    kGreater,
    kGreaterOrEqual,
    kLess,
    kLessOrEqual,
    kAnd,
    kOr,
    kExclusiveOr,
};

// Higher binds tighter; 0 for no operator, so that it always ends an operand run.
int32_t Precedence(int32_t op) {
    switch (op) {
    case kPower: return 5;
    case kTimes: case kDivide: case kModulo: return 4;
    case kPlus: case kMinus: return 3;
    case kEqual: case kNotEqual: case kGreater: case kGreaterOrEqual: case kLess: case kLessOrEqual:
        return 2;
    case kAnd: case kOr: case kExclusiveOr: return 1;
    default: return 0;
    }
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; }
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }
bool IsLetter(char c) { return Upper(c) >= 'A' && Upper(c) <= 'Z'; }

// Whether the text at line begins with word (upper case), in any case; stops at a NUL.
bool StartsWithWord(const char* line, const char* word) {
    for (; *word != '\0'; ++word, ++line) {
        if (Upper(*line) != *word) return false;
    }
    return true;
}

struct NamedOperator {
    const char* word;
    int32_t op;
};

// Operators are matched by their first letters, so "1ANDSIN[30]" is 1 AND SIN[30]: none of them
// begins another.
constexpr NamedOperator kNamedOperators[] = {
    {"MOD", kModulo},  {"AND", kAnd},          {"XOR", kExclusiveOr}, {"OR", kOr},
    {"EQ", kEqual},    {"NE", kNotEqual},      {"GT", kGreater},      {"GE", kGreaterOrEqual},
    {"LT", kLess},     {"LE", kLessOrEqual},
};

// The binary operator at line[at], and its length; kNoOperator when there is none.
int32_t OperatorAt(const char* line, int32_t at, int32_t* length) {
    *length = 1;
    switch (line[at]) {
    case '*':
        if (line[at + 1] == '*') {
            *length = 2;
            return kPower;
        }
        return kTimes;
    case '/': return kDivide;
    case '+': return kPlus;
    case '-': return kMinus;
    default: break;
    }
    for (const NamedOperator& named : kNamedOperators) {
        if (StartsWithWord(line + at, named.word)) {
            *length = named.word[2] == '\0' ? 2 : 3;
            return named.op;
        }
    }
    return kNoOperator;
}

// A result that is not finite stops the read, so no NaN or infinity reaches a move or a parameter.
int32_t Finite(double result, double* value) {
    if (!std::isfinite(result)) return kNgcDomainError;
    *value = result;
    return kNgcOk;
}

int32_t Apply(int32_t op, double left, double right, double* value) {
    switch (op) {
    case kPower: return Finite(std::pow(left, right), value);  // a negative to a fraction is NaN
    case kTimes: return Finite(left * right, value);
    case kDivide:
        if (right == 0) return kNgcDivisionByZero;
        return Finite(left / right, value);
    case kModulo: {
        // Always in [0, |right|), whatever the signs.
        if (right == 0) return kNgcDivisionByZero;
        double result = std::fmod(left, right);
        if (result < 0) result = result + std::fabs(right);
        if (result >= std::fabs(right)) result = 0;  // a tiny negative rounded up to |right|
        return Finite(result, value);
    }
    case kPlus: return Finite(left + right, value);
    case kMinus: return Finite(left - right, value);
    case kEqual: *value = std::fabs(left - right) < kNgcTolerance ? 1 : 0; return kNgcOk;
    case kNotEqual: *value = std::fabs(left - right) < kNgcTolerance ? 0 : 1; return kNgcOk;
    case kGreater: *value = left > right ? 1 : 0; return kNgcOk;
    case kGreaterOrEqual: *value = left >= right ? 1 : 0; return kNgcOk;
    case kLess: *value = left < right ? 1 : 0; return kNgcOk;
    case kLessOrEqual: *value = left <= right ? 1 : 0; return kNgcOk;
    case kAnd: *value = left != 0 && right != 0 ? 1 : 0; return kNgcOk;
    case kOr: *value = left != 0 || right != 0 ? 1 : 0; return kNgcOk;
    case kExclusiveOr: *value = (left != 0) != (right != 0) ? 1 : 0; return kNgcOk;
    default: return kNgcSyntaxError;
    }
}

// The table index a value names: an integer within the tolerance, among the program's numbers.
int32_t ParameterNumber(double value, int32_t* number) {
    const double nearest = std::round(value);
    if (std::fabs(value - nearest) > kNgcTolerance) return kNgcBadParameterNumber;
    if (nearest < kNgcFirstParameter || nearest > kNgcLastParameter) return kNgcBadParameterNumber;
    *number = static_cast<int32_t>(nearest);
    return kNgcOk;
}

int32_t ReadValue(ValueReader* reader, double* value);
int32_t ReadBinary(ValueReader* reader, int32_t lowest, double* value);

// "[expression]" at reader->at (a '[' there).
int32_t ReadBracketed(ValueReader* reader, double* value) {
    if (reader->line[reader->at] != '[') return kNgcSyntaxError;
    reader->at += 1;
    const int32_t result = ReadBinary(reader, 1, value);
    if (result != kNgcOk) return result;
    if (reader->line[reader->at] != ']') return kNgcSyntaxError;
    reader->at += 1;
    return kNgcOk;
}

// Operands joined by operators binding at least as tight as `lowest`, left to right (precedence
// climbing: at most five levels of this per bracket).
int32_t ReadBinary(ValueReader* reader, int32_t lowest, double* value) {
    double left = 0;
    int32_t result = ReadValue(reader, &left);
    if (result != kNgcOk) return result;
    for (;;) {
        int32_t length = 0;
        const int32_t op = OperatorAt(reader->line, reader->at, &length);
        const int32_t precedence = Precedence(op);
        if (precedence == 0 || precedence < lowest) break;
        reader->at += length;
        double right = 0;
        result = ReadBinary(reader, precedence + 1, &right);
        if (result != kNgcOk) return result;
        result = Apply(op, left, right, &left);
        if (result != kNgcOk) return result;
    }
    *value = left;
    return kNgcOk;
}

// A number: digits with at most one point, valued as a word's number is.
int32_t ReadNumber(ValueReader* reader, double* value) {
    const int32_t start = reader->at;
    int32_t digits = 0;
    int32_t points = 0;
    for (char c = reader->line[reader->at]; IsDigit(c) || c == '.'; c = reader->line[++reader->at]) {
        if (c == '.') ++points;
        else ++digits;
    }
    if (digits == 0 || points > 1) return kNgcSyntaxError;
    return Finite(ParseLongNumberRun(reader->line + start, reader->at - start), value);
}

// "<name>" at reader->at into name, lower case.
int32_t ReadName(ValueReader* reader, char* name) {
    if (reader->line[reader->at] != '<') return kNgcSyntaxError;
    reader->at += 1;
    int32_t length = 0;
    for (char c = reader->line[reader->at]; c != '>'; c = reader->line[++reader->at]) {
        if (c == '\0' || length >= kNgcNameSize - 1) return kNgcSyntaxError;
        name[length++] = Lower(c);
    }
    reader->at += 1;
    name[length] = '\0';
    return length == 0 ? kNgcSyntaxError : kNgcOk;
}

// What follows a '#': "<name>", or a value whose integer names a numbered parameter.
int32_t ReadReference(ValueReader* reader, int32_t* number, char* name) {
    if (reader->line[reader->at] == '<') {
        *number = -1;
        return ReadName(reader, name);
    }
    double index = 0;
    const int32_t result = ReadValue(reader, &index);
    if (result != kNgcOk) return result;
    return ParameterNumber(index, number);
}

int32_t ReadParameter(ValueReader* reader, double* value) {
    reader->at += 1;  // the '#'
    int32_t number = 0;
    char name[kNgcNameSize];
    const int32_t result = ReadReference(reader, &number, name);
    if (result != kNgcOk) return result;
    if (number >= 0) {
        *value = reader->parameters->numbered[number];
        return kNgcOk;
    }
    const int32_t at = FindNgcNamedParameter(reader->parameters, name);
    if (at < 0) return ReadNgcPredefined(reader->parameters, name, value) ? kNgcOk : kNgcUnknownName;
    *value = reader->parameters->named[at].value;
    return kNgcOk;
}

enum Function : int32_t {
    kAbs, kAcos, kAsin, kAtan, kCos, kExp, kFix, kFup, kRound, kLn, kSin, kSqrt, kTan, kExists,
};

struct NamedFunction {
    const char* word;
    int32_t function;
};

constexpr NamedFunction kFunctions[] = {
    {"ABS", kAbs}, {"ACOS", kAcos}, {"ASIN", kAsin},   {"ATAN", kAtan},   {"COS", kCos},
    {"EXP", kExp}, {"FIX", kFix},   {"FUP", kFup},     {"ROUND", kRound}, {"LN", kLn},
    {"SIN", kSin}, {"SQRT", kSqrt}, {"TAN", kTan},     {"EXISTS", kExists},
};

constexpr int32_t kLongestFunction = 6;  // EXISTS, ROUND

constexpr double kPi = std::numbers::pi;

// A unary function at reader->at (a letter there): its name, then "[...]" (ATAN: "[y]/[x]").
int32_t ReadFunction(ValueReader* reader, double* value) {
    char word[kLongestFunction + 1];
    int32_t length = 0;
    while (IsLetter(reader->line[reader->at])) {
        if (length >= kLongestFunction) return kNgcSyntaxError;
        word[length++] = Upper(reader->line[reader->at++]);
    }
    word[length] = '\0';
    int32_t function = -1;
    for (const NamedFunction& named : kFunctions) {
        if (strcmp(word, named.word) == 0) function = named.function;
    }
    if (function < 0) return kNgcSyntaxError;

    if (function == kExists) {
        // Its argument is a named parameter, whose absence is the answer, not an error.
        if (reader->line[reader->at] != '[' || reader->line[reader->at + 1] != '#') return kNgcSyntaxError;
        reader->at += 2;
        char name[kNgcNameSize];
        const int32_t result = ReadName(reader, name);
        if (result != kNgcOk) return result;
        if (reader->line[reader->at] != ']') return kNgcSyntaxError;
        reader->at += 1;
        double predefined = 0;
        *value = FindNgcNamedParameter(reader->parameters, name) >= 0 ||
                         ReadNgcPredefined(reader->parameters, name, &predefined) ? 1 : 0;
        return kNgcOk;
    }

    double argument = 0;
    int32_t result = ReadBracketed(reader, &argument);
    if (result != kNgcOk) return result;
    switch (function) {
    case kAtan: {
        if (reader->line[reader->at] != '/') return kNgcSyntaxError;
        reader->at += 1;
        double x = 0;
        result = ReadBracketed(reader, &x);
        if (result != kNgcOk) return result;
        return Finite(std::atan2(argument, x) * 180.0 / kPi, value);
    }
    case kAbs: return Finite(std::fabs(argument), value);
    case kAcos:
        if (argument < -1 || argument > 1) return kNgcDomainError;
        return Finite(std::acos(argument) * 180.0 / kPi, value);
    case kAsin:
        if (argument < -1 || argument > 1) return kNgcDomainError;
        return Finite(std::asin(argument) * 180.0 / kPi, value);
    case kCos: return Finite(std::cos(argument * kPi / 180.0), value);
    case kSin: return Finite(std::sin(argument * kPi / 180.0), value);
    case kTan: return Finite(std::tan(argument * kPi / 180.0), value);
    case kExp: return Finite(std::exp(argument), value);
    case kFix: return Finite(std::floor(argument), value);
    case kFup: return Finite(std::ceil(argument), value);
    case kRound: return Finite(std::round(argument), value);  // a half away from zero
    case kLn:
        if (argument <= 0) return kNgcDomainError;
        return Finite(std::log(argument), value);
    case kSqrt:
        if (argument < 0) return kNgcDomainError;
        return Finite(std::sqrt(argument), value);
    default: return kNgcSyntaxError;
    }
}

// Any signs, then a number, "[...]", a parameter or a function.
int32_t ReadValue(ValueReader* reader, double* value) {
    if (++reader->depth > kNgcMostNesting) return kNgcSyntaxError;
    bool negative = false;
    for (char c = reader->line[reader->at]; c == '-' || c == '+'; c = reader->line[++reader->at]) {
        if (c == '-') negative = !negative;
    }
    const char c = reader->line[reader->at];
    double read = 0;
    int32_t result = kNgcSyntaxError;
    if (IsDigit(c) || c == '.') result = ReadNumber(reader, &read);
    else if (c == '[') result = ReadBracketed(reader, &read);
    else if (c == '#') result = ReadParameter(reader, &read);
    else if (IsLetter(c)) result = ReadFunction(reader, &read);
    if (result != kNgcOk) return result;
    *value = negative ? -read : read;
    reader->depth -= 1;
    return kNgcOk;
}

}  // namespace

int32_t ReadNgcValue(NgcParameters* parameters, const char* line, int32_t* cursor, double* value) {
    ValueReader reader{parameters, line, *cursor, 0};
    double read = 0;
    const int32_t result = ReadValue(&reader, &read);
    *cursor = reader.at;
    if (result == kNgcOk) *value = read;
    return result;
}

int32_t ReadNgcSetting(NgcParameters* parameters, const char* line, int32_t* cursor) {
    ValueReader reader{parameters, line, *cursor, 0};
    if (line[reader.at] != '#') return kNgcSyntaxError;
    reader.at += 1;
    NgcSetting setting{};
    int32_t result = ReadReference(&reader, &setting.number, setting.name);
    if (result == kNgcOk && line[reader.at] != '=') result = kNgcSyntaxError;
    if (result == kNgcOk) {
        reader.at += 1;
        reader.depth = 0;
        result = ReadValue(&reader, &setting.value);
    }
    *cursor = reader.at;
    if (result != kNgcOk) return result;
    if (parameters->settingCount >= kNgcMostLineSettings) return kNgcSettingsFull;
    if (setting.number < 0) setting.level = setting.name[0] == '_' ? -1 : parameters->level;
    else setting.level = -1;
    parameters->settings[parameters->settingCount++] = setting;
    return kNgcOk;
}

int32_t CommitNgcSettings(NgcParameters* parameters) {
    int32_t result = kNgcOk;
    for (int32_t i = 0; i < parameters->settingCount && result == kNgcOk; ++i) {
        const NgcSetting& setting = parameters->settings[i];
        if (setting.number >= 0) {
            if (setting.number < kNgcNumberedParameters) parameters->numbered[setting.number] = setting.value;
        } else {
            result = SetNgcNamedParameter(parameters, setting.name, setting.level, setting.value);
        }
    }
    parameters->settingCount = 0;
    return result;
}

static_assert(kNgcNamedParameters == 1024 && kNgcMostLineSettings == 64 && kNgcMostCallDepth == 10,
              "NgcErrorText names the limits");

const char* NgcErrorText(int32_t code) {
    switch (code) {
    case kNgcOk: return "no error";
    case kNgcSyntaxError: return "bad expression";
    case kNgcDivisionByZero: return "division by zero";
    case kNgcUnknownName: return "named parameter not set";
    case kNgcBadParameterNumber: return "bad parameter number";
    case kNgcNamesFull: return "too many named parameters (1024)";
    case kNgcDomainError: return "value out of the function's domain, or not finite";
    case kNgcSettingsFull: return "too many parameter settings on one line (64)";
    case kNgcCallsTooDeep: return "subroutine calls nested too deeply (10)";
    default: return "unknown error";
    }
}
