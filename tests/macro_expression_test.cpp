// SPDX-License-Identifier: MIT
// Macro B values and variables (Fanuc reading): expressions by the control's order of operations,
// the functions in degrees, vacant variables by Fanuc's null rules, and the variables' ranges.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "input/fanuc/macro_expression.h"
#include "input/fanuc/macro_variables.h"

namespace {

class MacroValues : public ::testing::Test {
protected:
    void SetUp() override {
        ResetMacroVariables(&vars);
        Set(1, 2);
        Set(2, 3);
        Set(100, 10);
        Set(500, 0);  // a 0, not vacant
        // #3 and #101 stay vacant
    }
    void Set(int32_t number, double value) {
        int32_t system = 0, axis = 0;
        ASSERT_EQ(WriteMacroVariable(&vars, number, MacroValue{value, false}, &system, &axis), kMacroOk);
    }
    // The whole text as the right side of "#i=", upper case and blanks out as the reading cleans it.
    int32_t Evaluate(const char* text, MacroValue* value) {
        int32_t cursor = 0;
        const int32_t result = ReadMacroExpression(&vars, text, &cursor, value);
        if (result == kMacroOk && text[cursor] != '\0') return -1;  // stopped before the end
        return result;
    }
    MacroVariables vars;
};

TEST_F(MacroValues, ExpressionsFollowTheControlsOrderAndFunctionsWorkInDegrees) {
    struct Case {
        const char* text;
        double value;
    };
    const Case cases[] = {
        {"#1+#2*4", 14},          {"[#1+#2]*4", 20},         {"#100/4-1", 1.5},       {"-#1+5", 3},
        {"#[#1]", 3},             {"#[#1+98]", 10},          {"##1", 3},              {"12MOD5", 2},
        {"SIN[30]", 0.5},         {"COS[60]*10", 5},         {"TAN[45]", 1},          {"ASIN[1]", 90},
        {"ACOS[0]", 90},          {"ATAN[1]/[1]", 45},       {"ATAN[1,-1]", 135},     {"ATAN[-1]/[-1]", 225},
        {"ATAN[1]", 45},          {"SQRT[16]", 4},           {"ABS[-2.5]", 2.5},      {"ROUND[2.5]", 3},
        {"ROUND[-2.5]", -3},      {"FIX[-2.6]", -2},         {"FUP[2.2]", 3},         {"FUP[-2.2]", -3},
        {"LN[1]", 0},             {"EXP[0]", 1},             {"BIN[18]", 12},         {"BCD[12]", 18},
        {"POW[2,10]", 1024},      {"3AND5", 1},              {"3OR4", 7},             {"6XOR3", 5},
        {"#1GT1", 1},             {"#1LT2", 0},              {"#1LE2", 1},            {"#1GE3", 0},
        {"[#1EQ2]AND[#2NE2]", 1}, {"SQRT[#1*#1+#2*#2]", std::sqrt(13.0)},              {"1.5+.5", 2},
    };
    for (const Case& c : cases) {
        MacroValue value{};
        ASSERT_EQ(Evaluate(c.text, &value), kMacroOk) << c.text;
        EXPECT_NEAR(value.value, c.value, 1e-12) << c.text;
        EXPECT_FALSE(value.vacant) << c.text;
    }
}

// Vacant: an assignment of it stays vacant, arithmetic takes it as 0, EQ and NE tell it from 0,
// the order comparisons take it as 0.
TEST_F(MacroValues, VacantFollowsTheNullRules) {
    struct Case {
        const char* text;
        double value;
        bool vacant;
    };
    const Case cases[] = {
        {"#3", 0, true},        {"#0", 0, true},       {"[#101]", 0, true},   {"#3+#3", 0, false},
        {"#3*5", 0, false},     {"#3+2", 2, false},    {"#3EQ#0", 1, false},  {"#500EQ#0", 0, false},
        {"#3EQ0", 0, false},    {"#3NE0", 1, false},   {"#500NE#0", 1, false}, {"#3LT0", 0, false},
        {"#3GE0", 1, false},    {"#3LE0", 1, false},   {"#3GT-1", 1, false},  {"#101EQ#3", 1, false},
    };
    for (const Case& c : cases) {
        MacroValue value{};
        ASSERT_EQ(Evaluate(c.text, &value), kMacroOk) << c.text;
        EXPECT_EQ(value.value, c.value) << c.text;
        EXPECT_EQ(value.vacant, c.vacant) << c.text;
    }
}

TEST_F(MacroValues, ErrorsAreRefusedByKind) {
    struct Case {
        const char* text;
        int32_t result;
    };
    const Case cases[] = {
        {"#1/0", kMacroDivisionByZero}, {"5MOD#500", kMacroDivisionByZero}, {"SQRT[-1]", kMacroDomain},
        {"LN[0]", kMacroDomain},        {"ASIN[2]", kMacroDomain},          {"#50", kMacroBadVariable},
        {"#[-1]", kMacroBadVariable},   {"[1+2", kMacroSyntax},             {"FOO[1]", kMacroSyntax},
        {"", kMacroSyntax},             {"EXP[1000]", kMacroDomain},        {"1+", kMacroSyntax},
    };
    for (const Case& c : cases) {
        MacroValue value{};
        EXPECT_EQ(Evaluate(c.text, &value), c.result) << c.text;
    }
    // Brackets past the nesting bound are refused, not recursed into without end.
    std::string deep(200, '[');
    deep += "1" + std::string(200, ']');
    MacroValue value{};
    EXPECT_EQ(Evaluate(deep.c_str(), &value), kMacroSyntax);
}

// In an address only a value is read: "X#1+1" is X#1, the "+1" left for the word reader.
TEST_F(MacroValues, AnAddressValueStopsAtItsOperand) {
    int32_t cursor = 0;
    MacroValue value{};
    ASSERT_EQ(ReadMacroValue(&vars, "#1+1", &cursor, &value), kMacroOk);
    EXPECT_EQ(value.value, 2);
    EXPECT_EQ(cursor, 2);
    cursor = 0;
    ASSERT_EQ(ReadMacroValue(&vars, "-[#1*#2]Y", &cursor, &value), kMacroOk);
    EXPECT_EQ(value.value, -6);
    EXPECT_EQ(cursor, 8);
}

TEST_F(MacroValues, LocalsBelongToTheirCallLevelCommonsToAll) {
    ASSERT_EQ(EnterMacroLevel(&vars), kMacroOk);
    MacroValue value{};
    ASSERT_EQ(ReadMacroVariable(&vars, 1, &value), kMacroOk);
    EXPECT_TRUE(value.vacant);  // a new level's locals are vacant
    Set(1, 7);
    Set(100, 11);
    LeaveMacroLevel(&vars);
    ASSERT_EQ(ReadMacroVariable(&vars, 1, &value), kMacroOk);
    EXPECT_EQ(value.value, 2);
    ASSERT_EQ(ReadMacroVariable(&vars, 100, &value), kMacroOk);
    EXPECT_EQ(value.value, 11);
    for (int32_t i = 1; i < kMacroMostLevels; ++i) ASSERT_EQ(EnterMacroLevel(&vars), kMacroOk);
    EXPECT_EQ(EnterMacroLevel(&vars), kMacroCallsTooDeep);
}

TEST_F(MacroValues, SystemVariablesReadTheMachineAndRefuseOrForgetWrites) {
    ModalState machine;
    machine.axisX = 12;
    machine.axisY = -3;
    machine.distanceMode = kDistanceIncremental;
    machine.feedRate = 250;
    machine.coordinateSystem = 2;
    machine.systemOffset[1][0] = 100;
    machine.frameOffset[0] = 100;
    machine.frameMoved = 1;
    vars.machine = &machine;
    struct Case {
        int32_t number;
        double value;
        bool vacant;
    };
    const Case cases[] = {
        {5001, -88, false}, {5002, -3, false}, {5021, 12, false}, {5041, -88, false}, {4003, 91, false},
        {4014, 55, false},  {4109, 250, false}, {5241, 100, false}, {5221, 0, false}, {1000, 0, true},
        {2001, 0, true},    {5061, 0, true},
    };
    for (const Case& c : cases) {
        MacroValue value{};
        ASSERT_EQ(ReadMacroVariable(&vars, c.number, &value), kMacroOk) << c.number;
        EXPECT_EQ(value.value, c.value) << c.number;
        EXPECT_EQ(value.vacant, c.vacant) << c.number;
    }
    int32_t system = -1, axis = -1;
    EXPECT_EQ(WriteMacroVariable(&vars, 0, MacroValue{1, false}, &system, &axis), kMacroReadOnly);
    EXPECT_EQ(WriteMacroVariable(&vars, 4001, MacroValue{1, false}, &system, &axis), kMacroReadOnly);
    EXPECT_EQ(WriteMacroVariable(&vars, 1100, MacroValue{1, false}, &system, &axis), kMacroOk);
    EXPECT_EQ(WriteMacroVariable(&vars, 5242, MacroValue{1, false}, &system, &axis), kMacroWorkOffset);
    EXPECT_EQ(system, 2);
    EXPECT_EQ(axis, 1);
}

}  // namespace
