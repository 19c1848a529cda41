// SPDX-License-Identifier: MIT
// The progress and dimensions texts, and that each is drawn only when it changes.
#include "status/status_texts.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "render/drawing_surface.h"
#include "render/recording_device.h"
#include "state/view_state.h"

namespace {

const std::string kTail(27, ' ');

class StatusTexts : public ::testing::Test {
protected:
    void SetUp() override {
        state.layout.progressStrip = {5, 5, 395, 21};
        state.layout.dimensionsStrip = {5, 279, 395, 295};
        request.axisLetters = "XY";
    }
    ViewState state{};
    ProgramFigures figures{};
    DrawContext context{};  // no device unless a test gives one
    ViewRequest request{};
};

struct ProgressCase {
    uint64_t progressBytes, fileSize;
    int32_t lineNumber;
    std::string text;
};

TEST_F(StatusTexts, ProgressTextShowsPercentAndLineOrCompletion) {
    const ProgressCase cases[] = {
        {420, 1000, 57, "42%      line 57" + kTail},
        {0, 1000, 0, "0%      line 0" + kTail},
        {1000, 1000, 9, "viewing completed" + kTail},
        {0, 0, 3, "0%      line 3" + kTail},  // an empty file never completes
        {50000000, 100000000, 1, "50%      line 1" + kTail},
        {1100, 1000, 2, "110%      line 2" + kTail},  // only exactly 100 reads as completed
        {999, 1000, 2, "99%      line 2" + kTail},
        {5000000000ull, 10000000000ull, 7, "50%      line 7" + kTail},  // beyond 4 GiB
        {0, UINT64_MAX, 0, "0%      line 0" + kTail},  // size of a file that failed to open
    };
    for (const ProgressCase& c : cases) {
        state.progressText[0] = '\0';
        state.progressBytes = c.progressBytes;
        state.fileSize = c.fileSize;
        state.lineNumber = c.lineNumber;
        ShowProgress(&context, &state);
        EXPECT_EQ(state.progressText, c.text) << c.progressBytes << "/" << c.fileSize;
    }
}

struct DimensionsCase {
    int32_t pass, failed;
    double extentFirst, extentSecond;
    const char* letters;
    std::string text;
};

TEST_F(StatusTexts, DimensionsTextShowsExtentsAxesOrError) {
    const DimensionsCase cases[] = {
        {0, 0, 0, 0, "XY", "  Axes:XY"},
        {0, 0, 0, 0, "XZ", "  Axes:XZ"},
        {1, 0, 119.5, 80.49, "XY", "Dimensions:120x80     Axes:XY"},
        {1, 0, 0, 0, "XY", "Dimensions:0x0     Axes:XY"},
        {1, 1, 10, 10, "XY", "Error Axes:XY"},
        {0, 1, 0, 0, "XZ", "Error Axes:XZ"},
        {1, 0, 3e9, 1.0 / 0.0, "XY", "Dimensions:-2147483648x-2147483648     Axes:XY"},
        {1, 0, 0.0 / 0.0, 2147483646.6, "XY", "Dimensions:-2147483648x2147483647     Axes:XY"},
        {1, 0, 2147483646.4, 1, "XY", "Dimensions:2147483646x1     Axes:XY"},
    };
    for (const DimensionsCase& c : cases) {
        state.dimensionsText[0] = '\0';
        state.pass = c.pass;
        state.failed = c.failed;
        state.extents.extentFirst = c.extentFirst;
        state.extents.extentSecond = c.extentSecond;
        request.axisLetters = c.letters;
        ShowDimensions(&context, &state, figures, &request);
        EXPECT_EQ(state.dimensionsText, c.text);
    }
}

TEST_F(StatusTexts, LongestAxisLetterTextFits) {
    std::string letters(98, 'X');
    request.axisLetters = letters.c_str();
    state.pass = kDrawingPass;
    state.extents.extentFirst = -2147483648.0 * 4;
    state.extents.extentSecond = -2147483648.0 * 4;
    ShowDimensions(&context, &state, figures, &request);
    EXPECT_EQ(strlen(state.dimensionsText), 142u);
}

TEST_F(StatusTexts, DrawsOnlyWhenTheTextChanges) {
    RecordingDevice device;
    context.dc = &device;
    state.fileSize = 1000;
    ShowProgress(&context, &state);
    ShowProgress(&context, &state);
    ShowDimensions(&context, &state, figures, &request);
    ShowDimensions(&context, &state, figures, &request);
    EXPECT_EQ(device.Only(RecordedCall::TEXT).size(), 2u);
    state.lineNumber = 1;
    ShowProgress(&context, &state);
    EXPECT_EQ(device.Only(RecordedCall::TEXT).size(), 3u);
}

// A text is drawn opaque over its own width: "Error" after the dimensions must cover all of them.
TEST_F(StatusTexts, AShorterTextIsDrawnOverAllOfTheOneItReplaces) {
    RecordingDevice device;
    context.dc = &device;
    state.pass = kDrawingPass;
    state.extents.extentFirst = 120;
    state.extents.extentSecond = 80;
    ShowDimensions(&context, &state, figures, &request);
    state.failed = 1;
    ShowDimensions(&context, &state, figures, &request);
    const auto texts = device.Only(RecordedCall::TEXT);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(state.dimensionsText, std::string("Error Axes:XY"));
    EXPECT_EQ(texts[1].text, "Error Axes:XY" + std::string(texts[0].text.size() - 13, ' '));
}

TEST_F(StatusTexts, TextIsDrawnAtTheStripInBlackOnStripColourCutToItsWidth) {
    RecordingDevice device;
    context.dc = &device;
    state.layout.progressStrip = {5, 5, 95, 21};  // a 100-pixel area: 11 columns
    state.fileSize = 1000;
    state.progressBytes = 420;
    state.lineNumber = 57;
    ShowProgress(&context, &state);
    auto texts = device.Only(RecordedCall::TEXT);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].a, 5);
    EXPECT_EQ(texts[0].b, 5);
    EXPECT_EQ(texts[0].text, "42%      li");
    EXPECT_EQ(context.textColour, 0);
    EXPECT_EQ(context.textBackColour, 5);
    EXPECT_EQ(context.clipLeft, 5);
    EXPECT_EQ(context.clipBottom, 21);
    // 400-pixel strip: 48 columns
    state.layout.dimensionsStrip = {5, 279, 395, 295};
    ShowDimensions(&context, &state, figures, &request);
    EXPECT_EQ(context.textColumns, 48);
}

}  // namespace
