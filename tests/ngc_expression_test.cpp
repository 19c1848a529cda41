// SPDX-License-Identifier: MIT
// RS-274/NGC values and parameters: operators, functions, references, named scopes, settings, errors.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "input/ngc/ngc_expression.h"
#include "input/ngc/ngc_parameters.h"
#include "input/word_scanner.h"

namespace {

struct Read {
    int32_t code;
    double value;
    int32_t cursor;
};

class NgcTest : public ::testing::Test {
public:
    void SetUp() override {
        parameters = std::make_unique<NgcParameters>();
        ResetNgcParameters(parameters.get());
    }

    Read Value(const std::string& line) {
        Read read{0, -12345, 0};
        read.code = ReadNgcValue(parameters.get(), line.c_str(), &read.cursor, &read.value);
        return read;
    }

    double Named(const char* name) {
        const int32_t at = FindNgcNamedParameter(parameters.get(), name);
        return at < 0 ? NAN : parameters->named[at].value;
    }

    // Reads every setting of a line of settings, then makes them; the first error of either.
    int32_t SetLine(const std::string& line) {
        int32_t cursor = 0;
        while (line[cursor] != '\0') {
            const int32_t code = ReadNgcSetting(parameters.get(), line.c_str(), &cursor);
            if (code != kNgcOk) return code;
        }
        return CommitNgcSettings(parameters.get());
    }

    std::unique_ptr<NgcParameters> parameters;
};

struct ValueCase {
    const char* line;
    double value;
};

void ExpectValues(NgcTest* test, const ValueCase* cases, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        SCOPED_TRACE(cases[i].line);
        const Read read = test->Value(cases[i].line);
        ASSERT_EQ(read.code, kNgcOk) << NgcErrorText(read.code);
        EXPECT_NEAR(read.value, cases[i].value, 1e-12);
        EXPECT_EQ(read.cursor, static_cast<int32_t>(strlen(cases[i].line)));
    }
}

TEST_F(NgcTest, BinaryOperatorsBindByLevelAndLeftToRightWithinOne) {
    const ValueCase cases[] = {
        {"[1+2*3]", 7},           {"[2*3+1]", 7},         {"[2**3*2]", 16},      {"[2*2**3]", 16},
        {"[2**3**2]", 64},        {"[8-3-2]", 3},         {"[16/4/2]", 2},       {"[7MOD4*2]", 6},
        {"[2*7MOD4]", 2},         {"[2.0/3*1.5-5.5/11.0]", 0.5},                 {"[1+1EQ2]", 1},
        {"[1LT2AND3GT2]", 1},     {"[1OR1AND0]", 0},      {"[1XOR1OR1]", 1},     {"[1+[2*[3+4]]]", 15},
        // A sign belongs to the value after it, so it binds tighter than **.
        {"[-2**2]", 4},           {"[2--3]", 5},          {"-[1+2]", -3},        {"--5", 5},
        {"[3-+1]", 2},            {"[1ANDSIN[90]]", 1},   {"[2*#5220]", 2},
    };
    ExpectValues(this, cases, std::size(cases));
}

TEST_F(NgcTest, NumbersAreThoseOfWordValues) {
    const ValueCase cases[] = {
        {"12", 12}, {"-.5", -0.5}, {"+3.", 3}, {"1.25", 1.25}, {"007", 7}, {"[.5]", 0.5},
    };
    ExpectValues(this, cases, std::size(cases));

    // The same text as a word's number gives the same double, to the bit, on both of its paths.
    const char* texts[] = {"0.1", "-123.456", "3.14159265358979", "1234567890.123456789", "-0.0000000000000000001"};
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        const std::string word = std::string("X") + text;
        int32_t cursor = 0;
        double wordValue = 0;
        ReadWord(word.c_str(), &cursor, &wordValue);
        const Read read = Value(text);
        ASSERT_EQ(read.code, kNgcOk);
        EXPECT_EQ(std::memcmp(&read.value, &wordValue, sizeof(double)), 0) << read.value << " " << wordValue;
    }
}

TEST_F(NgcTest, FunctionsTakeAndGiveDegrees) {
    const ValueCase cases[] = {
        {"SIN[30]", 0.5},        {"COS[60]", 0.5},        {"TAN[45]", 1},         {"SIN[-90]", -1},
        {"ASIN[1]", 90},         {"ACOS[0]", 90},         {"ACOS[-1]", 180},      {"ASIN[-0.5]", -30},
        {"ATAN[1]/[1]", 45},     {"ATAN[1]/[-1]", 135},   {"ATAN[-1]/[-1]", -135}, {"ATAN[-1]/[1]", -45},
        {"ATAN[1]/[0]", 90},     {"ATAN[0]/[-1]", 180},   {"ATAN[-1]/[0]", -90},
        {"ABS[-2.5]", 2.5},      {"ABS[3]", 3},           {"EXP[1]", std::exp(1.0)},
        {"LN[EXP[2]]", 2},       {"SQRT[16]", 4},         {"SQRT[0]", 0},
        {"FIX[2.7]", 2},         {"FIX[-2.3]", -3},       {"FUP[2.1]", 3},        {"FUP[-2.7]", -2},
        {"ROUND[2.5]", 3},       {"ROUND[-2.5]", -3},     {"ROUND[2.4]", 2},      {"ROUND[-2.6]", -3},
        {"sin[30]", 0.5},        {"Atan[1]/[1]", 45},     {"-ABS[-2]", -2},       {"SQRT[[9]]", 3},
    };
    ExpectValues(this, cases, std::size(cases));
}

TEST_F(NgcTest, ModuloIsNeverNegative) {
    const ValueCase cases[] = {
        {"[7MOD3]", 1}, {"[-7MOD3]", 2}, {"[7MOD-3]", 1}, {"[-7MOD-3]", 2}, {"[7.5MOD2]", 1.5},
        {"[6MOD3]", 0}, {"[-6MOD3]", 0}, {"[5mod3]", 2},
        // A tiny negative plus 5 rounds to 5 itself, which is no remainder of 5.
        {"[-.00000000000000000001MOD5]", 0},
    };
    ExpectValues(this, cases, std::size(cases));
}

TEST_F(NgcTest, ComparisonsAndLogicGiveOneOrZero) {
    const ValueCase cases[] = {
        // EQ and NE take values within 0.0001 as equal; the orderings are exact.
        {"[1EQ1.00005]", 1}, {"[1EQ1.001]", 0}, {"[1NE1.00005]", 0}, {"[1NE1.001]", 1},
        {"[2GT1]", 1},       {"[1GT1]", 0},     {"[1GE1]", 1},       {"[0.9GE1]", 0},
        {"[1LT2]", 1},       {"[2LT2]", 0},     {"[2LE2]", 1},       {"[2LE1]", 0},
        {"[2AND-1]", 1},     {"[0AND1]", 0},    {"[0OR0]", 0},       {"[0.5OR0]", 1},
        {"[1XOR0]", 1},      {"[1XOR2]", 0},    {"[0XOR0]", 0},      {"[1and0]", 0},
        {"[3Gt2eQ1]", 1},
    };
    ExpectValues(this, cases, std::size(cases));
}

TEST_F(NgcTest, ParametersAreReadDirectlyIndirectlyAndByComputedNumber) {
    parameters->numbered[1] = 2;
    parameters->numbered[2] = 5;
    parameters->numbered[3] = 7;
    parameters->numbered[5] = 9;
    parameters->numbered[5601] = 4;
    const ValueCase cases[] = {
        {"#2", 5},          {"##1", 5},   {"###1", 9},     {"#[1+2]", 7}, {"#[#1+1]", 7},
        {"#1.00001", 2},    {"#2.99999", 7}, {"#SIN[90]", 2}, {"#5220", 1}, {"#5601", 4},
        {"-#3", -7},        {"[#1*#2]", 10}, {"#[#2*2]", 0},
    };
    ExpectValues(this, cases, std::size(cases));

    // '#' takes one value: "#1+2" is #1 and then an operator the caller sees.
    const Read read = Value("#1+2");
    EXPECT_EQ(read.code, kNgcOk);
    EXPECT_EQ(read.value, 2);
    EXPECT_EQ(read.cursor, 2);
}

TEST_F(NgcTest, AValueEndsWhereItsTextEnds) {
    const struct {
        const char* line;
        double value;
        int32_t cursor;
    } cases[] = {
        {"[1+2]X5", 3, 5}, {"SIN[90]Y1", 1, 7}, {"ATAN[1]/[1]/2", 45, 11}, {"12G1", 12, 2},
        {"[1][2]", 1, 3},  {"-3]", -3, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const Read read = Value(c.line);
        ASSERT_EQ(read.code, kNgcOk);
        EXPECT_NEAR(read.value, c.value, 1e-12);
        EXPECT_EQ(read.cursor, c.cursor);
    }
}

TEST_F(NgcTest, EachFaultHasItsCode) {
    std::string longName = "#<" + std::string(kNgcNameSize, 'a') + ">";
    const struct {
        std::string line;
        int32_t code;
    } cases[] = {
        {"", kNgcSyntaxError},           {"[", kNgcSyntaxError},          {"[1+]", kNgcSyntaxError},
        {"[1+2", kNgcSyntaxError},       {"[]", kNgcSyntaxError},         {"1.2.3", kNgcSyntaxError},
        {".", kNgcSyntaxError},          {"[1 2]", kNgcSyntaxError},      {"SINE[1]", kNgcSyntaxError},
        {"SIN30", kNgcSyntaxError},      {"ATAN[1]", kNgcSyntaxError},    {"ATAN[1]/2", kNgcSyntaxError},
        {"EXISTS[#1]", kNgcSyntaxError}, {"EXISTS[1]", kNgcSyntaxError},  {"EXISTS[#<a>", kNgcSyntaxError},
        {"#<>", kNgcSyntaxError},        {"#<abc", kNgcSyntaxError},      {"[1E5]", kNgcSyntaxError},
        {"]", kNgcSyntaxError},          {"#", kNgcSyntaxError},          {"[1**]", kNgcSyntaxError},
        {"@5", kNgcSyntaxError},         {longName, kNgcSyntaxError},     {"-", kNgcSyntaxError},
        {"[1/0]", kNgcDivisionByZero},   {"[1/[2-2]]", kNgcDivisionByZero}, {"[1MOD0]", kNgcDivisionByZero},
        {"#<nope>", kNgcUnknownName},    {"[1+#<_nope>]", kNgcUnknownName},
        {"#0", kNgcBadParameterNumber},  {"#5602", kNgcBadParameterNumber}, {"#1.5", kNgcBadParameterNumber},
        {"#1.0002", kNgcBadParameterNumber}, {"#-1", kNgcBadParameterNumber},
        {"#99999999999999999999999", kNgcBadParameterNumber},
        {"SQRT[-1]", kNgcDomainError},   {"LN[0]", kNgcDomainError},      {"LN[-1]", kNgcDomainError},
        {"ACOS[1.1]", kNgcDomainError},  {"ASIN[-1.1]", kNgcDomainError}, {"[-8**[1/3]]", kNgcDomainError},
        {"[0**-1]", kNgcDomainError},    {"EXP[1000]", kNgcDomainError},
        {"[[10**308]*10]", kNgcDomainError},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(Value(c.line).code, c.code);
    }
    for (int32_t code = kNgcOk; code <= kNgcCallsTooDeep; ++code) {
        const std::string text = NgcErrorText(code);
        EXPECT_FALSE(text.empty());
        EXPECT_NE(text, NgcErrorText(-1)) << code;
        EXPECT_NE(text.back(), '.');
    }
}

TEST_F(NgcTest, SettingsTakeEffectAfterTheLinesReads) {
    parameters->numbered[1] = 3;
    ASSERT_EQ(SetLine("#1=2#2=#1"), kNgcOk);
    EXPECT_EQ(parameters->numbered[1], 2);
    EXPECT_EQ(parameters->numbered[2], 3);

    // The number a reference names is found as it is read, too; a line's later setting wins.
    ASSERT_EQ(SetLine("#1=5#[#1]=7#4=1#4=8"), kNgcOk);
    EXPECT_EQ(parameters->numbered[2], 7);
    EXPECT_EQ(parameters->numbered[5], 0);
    EXPECT_EQ(parameters->numbered[4], 8);

    // A name first set on a line is not there yet for the line's own reads.
    EXPECT_EQ(SetLine("#<x>=1#<y>=#<x>"), kNgcUnknownName);
    ASSERT_EQ(CommitNgcSettings(parameters.get()), kNgcOk);

    int32_t cursor = 0;
    ASSERT_EQ(ReadNgcSetting(parameters.get(), "#<Dia>=[2+3]G1", &cursor), kNgcOk);
    EXPECT_EQ(cursor, 12);
    EXPECT_TRUE(std::isnan(Named("dia")));
    ASSERT_EQ(CommitNgcSettings(parameters.get()), kNgcOk);
    EXPECT_EQ(Named("dia"), 5);
    EXPECT_EQ(Value("#<DIA>").value, 5);
    EXPECT_EQ(Value("EXISTS[#<dIa>]").value, 1);
    EXPECT_EQ(parameters->settingCount, 0);

    const char* faults[] = {"1=2", "#1", "#1=", "#1:2", "#<a=1", "#0=1", "#[1/0]=1", "#1=#<none>"};
    for (const char* fault : faults) {
        SCOPED_TRACE(fault);
        cursor = 0;
        EXPECT_NE(ReadNgcSetting(parameters.get(), fault, &cursor), kNgcOk);
        EXPECT_EQ(parameters->settingCount, 0);
    }
}

TEST_F(NgcTest, ALineHoldsAtMost64Settings) {
    std::string line;
    for (int32_t i = 0; i < kNgcMostLineSettings; ++i) line += "#" + std::to_string(100 + i) + "=" + std::to_string(i);
    int32_t cursor = 0;
    for (int32_t i = 0; i < kNgcMostLineSettings; ++i) {
        ASSERT_EQ(ReadNgcSetting(parameters.get(), line.c_str(), &cursor), kNgcOk) << i;
    }
    cursor = 0;
    EXPECT_EQ(ReadNgcSetting(parameters.get(), "#1=1", &cursor), kNgcSettingsFull);
    ASSERT_EQ(CommitNgcSettings(parameters.get()), kNgcOk);
    EXPECT_EQ(parameters->numbered[100 + kNgcMostLineSettings - 1], kNgcMostLineSettings - 1);
    EXPECT_EQ(parameters->numbered[1], 0);
}

TEST_F(NgcTest, NamesAreRefusedBeyondTheTable) {
    for (int32_t i = 0; i < kNgcNamedParameters; ++i) {
        const std::string name = "_n" + std::to_string(i);
        ASSERT_EQ(SetNgcNamedParameter(parameters.get(), name.c_str(), -1, i), kNgcOk);
    }
    EXPECT_EQ(SetNgcNamedParameter(parameters.get(), "_n5", -1, 50), kNgcOk);  // an existing one
    EXPECT_EQ(Named("_n5"), 50);
    EXPECT_EQ(SetLine("#<_a>=1#<_b>=2"), kNgcNamesFull);
    EXPECT_EQ(parameters->settingCount, 0);
    EXPECT_EQ(parameters->namedCount, kNgcNamedParameters);
}

TEST_F(NgcTest, LocalsBelongToTheirCallAndGlobalsToAll) {
    ASSERT_EQ(SetLine("#<a>=1#<_g>=2"), kNgcOk);

    ASSERT_EQ(EnterNgcCall(parameters.get(), nullptr, 0), kNgcOk);
    EXPECT_EQ(Value("#<a>").code, kNgcUnknownName);
    EXPECT_EQ(Value("EXISTS[#<a>]").value, 0);
    EXPECT_EQ(Value("#<_G>").value, 2);
    ASSERT_EQ(SetLine("#<a>=5#<_g>=3"), kNgcOk);
    EXPECT_EQ(Value("#<a>").value, 5);

    ASSERT_EQ(EnterNgcCall(parameters.get(), nullptr, 0), kNgcOk);
    EXPECT_EQ(Value("#<a>").code, kNgcUnknownName);
    EXPECT_EQ(Value("#<_g>").value, 3);
    LeaveNgcCall(parameters.get());
    EXPECT_EQ(Value("#<a>").value, 5);

    LeaveNgcCall(parameters.get());
    EXPECT_EQ(parameters->level, 0);
    EXPECT_EQ(Value("#<a>").value, 1);
    EXPECT_EQ(Value("#<_g>").value, 3);

    // The call's locals went with it.
    ASSERT_EQ(EnterNgcCall(parameters.get(), nullptr, 0), kNgcOk);
    EXPECT_EQ(Value("EXISTS[#<a>]").value, 0);
    LeaveNgcCall(parameters.get());
    EXPECT_EQ(parameters->namedCount, 2);

    LeaveNgcCall(parameters.get());  // a return in the main program changes nothing
    EXPECT_EQ(parameters->level, 0);
    EXPECT_EQ(Value("#<a>").value, 1);
}

TEST_F(NgcTest, ACallHasItsOwnArgumentsAndRestoresTheCallers) {
    for (int32_t i = 1; i <= 31; ++i) parameters->numbered[i] = 100 + i;
    const double arguments[] = {10, 20};
    ASSERT_EQ(EnterNgcCall(parameters.get(), arguments, 2), kNgcOk);
    EXPECT_EQ(parameters->numbered[1], 10);
    EXPECT_EQ(parameters->numbered[2], 20);
    EXPECT_EQ(parameters->numbered[3], 103);  // past the arguments a call sees the caller's values
    EXPECT_EQ(parameters->numbered[30], 130);
    EXPECT_EQ(parameters->numbered[31], 131);
    ASSERT_EQ(SetLine("#1=99#31=7"), kNgcOk);
    LeaveNgcCall(parameters.get());
    for (int32_t i = 1; i <= 30; ++i) EXPECT_EQ(parameters->numbered[i], 100 + i) << i;
    EXPECT_EQ(parameters->numbered[31], 7);  // above #30 a call's changes stay

    double many[40];
    for (int32_t i = 0; i < 40; ++i) many[i] = i + 1;
    for (int32_t depth = 0; depth < kNgcMostCallDepth; ++depth) {
        ASSERT_EQ(EnterNgcCall(parameters.get(), many, 40), kNgcOk) << depth;
    }
    EXPECT_EQ(parameters->numbered[30], 30);
    EXPECT_EQ(EnterNgcCall(parameters.get(), many, 1), kNgcCallsTooDeep);
    EXPECT_EQ(parameters->level, kNgcMostCallDepth);
    EXPECT_EQ(parameters->numbered[30], 30);
    for (int32_t depth = 0; depth < kNgcMostCallDepth; ++depth) LeaveNgcCall(parameters.get());
    EXPECT_EQ(parameters->numbered[1], 101);
}

TEST_F(NgcTest, ResetGivesTheDocumentedStart) {
    ASSERT_EQ(SetLine("#5220=3#7=1#<a>=1"), kNgcOk);
    ASSERT_EQ(EnterNgcCall(parameters.get(), nullptr, 0), kNgcOk);
    ResetNgcParameters(parameters.get());
    EXPECT_EQ(parameters->level, 0);
    EXPECT_EQ(parameters->namedCount, 0);
    EXPECT_EQ(parameters->settingCount, 0);
    for (int32_t i = 0; i < kNgcNumberedParameters; ++i) {
        const double expected = i == kNgcCoordinateSystemParameter || i == kNgcDebugOutputParameter ? 1 : 0;
        ASSERT_EQ(parameters->numbered[i], expected) << i;
    }
}

TEST_F(NgcTest, DeepNestingIsRefusedWithoutExhaustingTheStack) {
    auto nested = [](const std::string& open, const std::string& inner, const std::string& close, int32_t n) {
        std::string line;
        for (int32_t i = 0; i < n; ++i) line += open;
        line += inner;
        for (int32_t i = 0; i < n; ++i) line += close;
        return line;
    };
    EXPECT_EQ(Value(nested("[", "1", "]", kNgcMostNesting - 1)).value, 1);
    EXPECT_EQ(Value(nested("[", "1", "]", kNgcMostNesting)).code, kNgcSyntaxError);
    EXPECT_EQ(Value(nested("[", "1", "]", 200000)).code, kNgcSyntaxError);
    EXPECT_EQ(Value(nested("ABS[", "1", "]", 200000)).code, kNgcSyntaxError);
    EXPECT_EQ(Value(nested("#", "1", "", 200000)).code, kNgcSyntaxError);
    EXPECT_EQ(Value(nested("[1+", "1", "]", 200000)).code, kNgcSyntaxError);
    // Signs are no nesting: any run of them is read in one loop.
    EXPECT_EQ(Value(nested("-", "1", "", 200001)).value, -1);
    int32_t cursor = 0;
    EXPECT_EQ(ReadNgcSetting(parameters.get(), nested("#", "1=1", "", 200000).c_str(), &cursor), kNgcSyntaxError);
}

TEST_F(NgcTest, GarbageNeverReadsPastTheLineOrGivesANonFiniteValue) {
    const char* pieces[] = {"[", "]", "#", "<", ">", "_a", "1", ".", "9999999999", "-", "+", "*", "**",
                            "/", "MOD", "EQ", "AND", "XOR", "SIN", "ATAN", "EXISTS", "=", "0", "#<a>",
                            "\x80", "\xff", "e", "G", " ", "FUP", "LN", "A", "N", "O", "R"};
    std::mt19937 random(20240611);
    std::uniform_int_distribution<size_t> piece(0, std::size(pieces) - 1);
    std::uniform_int_distribution<int32_t> length(0, 24);
    ASSERT_EQ(SetLine("#<a>=2"), kNgcOk);
    for (int32_t round = 0; round < 40000; ++round) {
        std::string line;
        for (int32_t n = length(random); n > 0; --n) line += pieces[piece(random)];
        // The line sits in a buffer whose bytes after the NUL would be read as more text.
        std::string buffer = line + '\0' + std::string(64, '9');
        Read read{0, 0, 0};
        read.code = ReadNgcValue(parameters.get(), buffer.c_str(), &read.cursor, &read.value);
        ASSERT_GE(read.cursor, 0) << line;
        ASSERT_LE(read.cursor, static_cast<int32_t>(line.size())) << line;
        if (read.code == kNgcOk) {
            ASSERT_TRUE(std::isfinite(read.value)) << line;
        } else {
            ASSERT_LE(read.code, kNgcCallsTooDeep) << line;
        }
        int32_t cursor = 0;
        const int32_t code = ReadNgcSetting(parameters.get(), buffer.c_str(), &cursor);
        ASSERT_LE(cursor, static_cast<int32_t>(line.size())) << line;
        if (code == kNgcOk) {
            ASSERT_TRUE(std::isfinite(parameters->settings[parameters->settingCount - 1].value)) << line;
        }
        CommitNgcSettings(parameters.get());
        if (parameters->namedCount > kNgcNamedParameters / 2) {
            ResetNgcParameters(parameters.get());
            ASSERT_EQ(SetLine("#<a>=2"), kNgcOk);
        }
    }
}

}  // namespace
