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
        memset(&viewState, 0, sizeof viewState);
        memset(&drawContext, 0, sizeof drawContext);
        viewState.layout.progressStrip = {5, 5, 395, 21};
        viewState.layout.dimensionsStrip = {5, 279, 395, 295};
        request.axisLetters = "XY";
    }
    void TearDown() override { drawContext.dc = nullptr; }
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
        viewState.progressText[0] = '\0';
        viewState.progressBytes = c.progressBytes;
        viewState.fileSize = c.fileSize;
        viewState.lineNumber = c.lineNumber;
        ShowProgress(&viewState);
        EXPECT_EQ(viewState.progressText, c.text) << c.progressBytes << "/" << c.fileSize;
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
        viewState.dimensionsText[0] = '\0';
        viewState.pass = c.pass;
        viewState.failed = c.failed;
        viewState.extentFirst = c.extentFirst;
        viewState.extentSecond = c.extentSecond;
        request.axisLetters = c.letters;
        ShowDimensions(&viewState, &request);
        EXPECT_EQ(viewState.dimensionsText, c.text);
    }
}

TEST_F(StatusTexts, LongestAxisLetterTextFits) {
    std::string letters(98, 'X');
    request.axisLetters = letters.c_str();
    viewState.pass = kDrawingPass;
    viewState.extentFirst = -2147483648.0 * 4;
    viewState.extentSecond = -2147483648.0 * 4;
    ShowDimensions(&viewState, &request);
    EXPECT_EQ(strlen(viewState.dimensionsText), 142u);
}

TEST_F(StatusTexts, DrawsOnlyWhenTheTextChanges) {
    RecordingDevice device;
    drawContext.dc = &device;
    viewState.fileSize = 1000;
    ShowProgress(&viewState);
    ShowProgress(&viewState);
    ShowDimensions(&viewState, &request);
    ShowDimensions(&viewState, &request);
    EXPECT_EQ(device.Only(RecordedCall::TEXT).size(), 2u);
    viewState.lineNumber = 1;
    ShowProgress(&viewState);
    EXPECT_EQ(device.Only(RecordedCall::TEXT).size(), 3u);
}

TEST_F(StatusTexts, TextIsDrawnAtTheStripInBlackOnStripColourCutToItsWidth) {
    RecordingDevice device;
    drawContext.dc = &device;
    viewState.layout.progressStrip = {5, 5, 95, 21};  // a 100-pixel area: 11 columns
    viewState.fileSize = 1000;
    viewState.progressBytes = 420;
    viewState.lineNumber = 57;
    ShowProgress(&viewState);
    auto texts = device.Only(RecordedCall::TEXT);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].a, 5);
    EXPECT_EQ(texts[0].b, 5);
    EXPECT_EQ(texts[0].text, "42%      li");
    EXPECT_EQ(drawContext.textColour, 0);
    EXPECT_EQ(drawContext.textBackColour, 5);
    EXPECT_EQ(drawContext.clipLeft, 5);
    EXPECT_EQ(drawContext.clipBottom, 21);
    // 400-pixel strip: 48 columns
    viewState.layout.dimensionsStrip = {5, 279, 395, 295};
    ShowDimensions(&viewState, &request);
    EXPECT_EQ(drawContext.textColumns, 48);
}

}  // namespace
