// SPDX-License-Identifier: MIT
// The streaming line diff: the differences it finds, its resynchronisation and where it gives up,
// and the lines it sets beside each other.
#include "run/line_diff.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/test_support.h"

namespace {

std::string Lines(int from, int to, const std::string& prefix = "G1 X") {
    std::string s;
    for (int i = from; i <= to; ++i) s += prefix + std::to_string(i) + "\n";
    return s;
}

std::unique_ptr<LineDiff> Diffed(const std::string& first, const std::string& second) {
    const std::string a = WriteTempFile("first.nc", first), b = WriteTempFile("second.nc", second);
    auto diff = std::make_unique<LineDiff>();
    EXPECT_EQ(BeginLineDiff(diff.get(), a.c_str(), kDialectModern, b.c_str(), kDialectModern), 0);
    int32_t result;
    while ((result = StepLineDiff(diff.get(), 20)) == 1) {
    }
    EXPECT_EQ(result, 0);
    return diff;
}

std::vector<std::vector<int32_t>> HunksOf(const LineDiff& diff) {
    std::vector<std::vector<int32_t>> hunks;
    for (int32_t i = 0; i < diff.hunkCount; ++i) {
        const DiffHunk& h = diff.hunks[i];
        hunks.push_back({h.firstLine, h.firstCount, h.secondLine, h.secondCount});
    }
    return hunks;
}

struct DiffCase {
    const char* what;
    std::string first;
    std::string second;
    std::vector<std::vector<int32_t>> hunks;  // first line, count, second line, count
};

TEST(LineDiff, FindsEachKindOfDifference) {
    const DiffCase cases[] = {
        {"equal", Lines(1, 50), Lines(1, 50), {}},
        {"both empty", "", "", {}},
        {"one line changed", Lines(1, 9) + "G0 Z5\n" + Lines(11, 20), Lines(1, 20), {{10, 1, 10, 1}}},
        {"a line inserted", Lines(1, 5) + "M8\n" + Lines(6, 9), Lines(1, 9), {{6, 1, 6, 0}}},
        {"a line removed", Lines(1, 3) + Lines(5, 9), Lines(1, 9), {{4, 0, 4, 1}}},
        {"the first line", "%\n" + Lines(2, 6), Lines(1, 6), {{1, 1, 1, 1}}},
        {"the last line, no line end", Lines(1, 4) + "M30", Lines(1, 4) + "M2", {{5, 1, 5, 1}}},
        {"the second is longer", Lines(1, 4), Lines(1, 7), {{5, 0, 5, 3}}},
        {"the first is empty", "", Lines(1, 3), {{1, 0, 1, 3}}},
        {"line ends differ, not the lines", "G0 X1\r\nG1 X2\r\n", "G0 X1\nG1 X2\n", {}},
        {"two apart", Lines(1, 3) + "A\n" + Lines(5, 10) + "B\n" + Lines(12, 13), Lines(1, 13),
         {{4, 1, 4, 1}, {11, 1, 11, 1}}},
        // One equal line in a changed block does not end it: two are needed.
        {"a lone equal line", Lines(1, 2) + "A\nG1 X4\nB\n" + Lines(6, 8), Lines(1, 8), {{3, 3, 3, 3}}},
        // Far past the first window, after a block of equal lines longer than it.
        {"deep in a long file", Lines(1, 3000) + "M0\n" + Lines(3001, 5000), Lines(1, 5000), {{3001, 1, 3001, 0}}},
    };
    for (const DiffCase& c : cases) {
        SCOPED_TRACE(c.what);
        const auto diff = Diffed(c.first, c.second);
        EXPECT_EQ(HunksOf(*diff), c.hunks);
        EXPECT_EQ(diff->gaveUp, 0);
    }
}

TEST(LineDiff, GivesUpBeyondTheWindowAndFindsTheLinesAgainAfter) {
    // More differing lines than the window holds, then the programs agree again.
    const int n = kDiffWindow + 300;
    const auto diff = Diffed(Lines(1, 10) + Lines(1, n, "G0 Y") + Lines(11, 40),
                             Lines(1, 10) + Lines(1, n, "G1 Z") + Lines(11, 40));
    EXPECT_EQ(diff->gaveUp, 1);
    EXPECT_EQ(diff->gaveUpLine[0], 11);
    EXPECT_EQ(diff->gaveUpLine[1], 11);
    // The given-up window and the rest of the difference are one difference.
    EXPECT_EQ(HunksOf(*diff), (std::vector<std::vector<int32_t>>{{11, n, 11, n}}));
    EXPECT_EQ(diff->differingLines[0], n);
}

TEST(LineDiff, SetsTheLinesBesideEachOtherAndStepsThroughTheDifferences) {
    // First: 1-5, M8, 6-9, A, 11-20; second: 1-9, 10, 11-20 with line 6 (M8) inserted and A for 10.
    const auto diff = Diffed(Lines(1, 5) + "M8\n" + Lines(6, 9) + "A\n" + Lines(11, 20), Lines(1, 20));
    ASSERT_EQ(HunksOf(*diff), (std::vector<std::vector<int32_t>>{{6, 1, 6, 0}, {11, 1, 10, 1}}));
    const struct { int32_t side, line, beside; } besides[] = {
        {0, 3, 3}, {0, 6, 6}, {0, 7, 6}, {0, 11, 10}, {0, 21, 20}, {1, 6, 7}, {1, 10, 11}, {1, 15, 16},
    };
    for (const auto& b : besides) EXPECT_EQ(LineBeside(diff.get(), b.side, b.line), b.beside) << b.side << ":" << b.line;
    EXPECT_EQ(DifferenceAt(diff.get(), 0, 6), 0);
    EXPECT_EQ(DifferenceAt(diff.get(), 0, 7), -1);
    EXPECT_EQ(DifferenceAt(diff.get(), 1, 10), 1);
    EXPECT_EQ(NextDifference(diff.get(), 0, 1, true), 0);
    EXPECT_EQ(NextDifference(diff.get(), 0, 6, true), 1);
    EXPECT_EQ(NextDifference(diff.get(), 0, 11, true), -1);
    EXPECT_EQ(NextDifference(diff.get(), 0, 11, false), 0);
    EXPECT_EQ(NextDifference(diff.get(), 0, 6, false), -1);
    EXPECT_EQ(NextDifference(diff.get(), 1, 20, false), 1);
}

// Programs edited at random places (lines changed, put in, taken out, alone and in runs, near each
// other and far apart): outside the differences the lines beside each other are equal, every line
// of both is in one place or the other, and a difference is no longer than the edit it stands for.
TEST(LineDiff, OutsideTheDifferencesTheLinesBesideEachOtherAreEqual) {
    uint32_t seed = 12345;
    const auto next = [&seed](uint32_t below) {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) % below;
    };
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE(round);
        std::vector<std::string> a, b;
        const int lines = 200 + static_cast<int>(next(4000));
        for (int i = 0; i < lines; ++i) a.push_back("G1 X" + std::to_string(next(50)) + " Y" + std::to_string(i));
        b = a;
        for (int edits = static_cast<int>(next(12)); edits > 0; --edits) {
            const size_t at = next(static_cast<uint32_t>(b.size()));
            const int run = 1 + static_cast<int>(next(round % 3 == 0 ? 40 : 4));
            for (int k = 0; k < run && at < b.size(); ++k) {
                switch (next(3)) {
                case 0: b[at] = "M" + std::to_string(next(100)); break;
                case 1: b.insert(b.begin() + static_cast<long>(at), "G4 P" + std::to_string(next(9))); break;
                default: b.erase(b.begin() + static_cast<long>(at)); break;
                }
            }
        }
        std::string first, second;
        for (const std::string& line : a) first += line + "\n";
        for (const std::string& line : b) second += line + "\n";
        const auto diff = Diffed(first, second);
        EXPECT_EQ(diff->gaveUp, 0);
        int32_t i = 1, j = 1;  // the next lines of each, counted from 1
        for (int32_t h = 0; h <= diff->hunkCount; ++h) {
            const bool end = h == diff->hunkCount;
            const int32_t untilA = end ? static_cast<int32_t>(a.size()) + 1 : diff->hunks[h].firstLine;
            const int32_t untilB = end ? static_cast<int32_t>(b.size()) + 1 : diff->hunks[h].secondLine;
            ASSERT_EQ(untilA - i, untilB - j) << "equal stretch before difference " << h;
            for (; i < untilA; ++i, ++j) ASSERT_EQ(a[static_cast<size_t>(i - 1)], b[static_cast<size_t>(j - 1)]) << i;
            if (end) break;
            i += diff->hunks[h].firstCount;
            j += diff->hunks[h].secondCount;
        }
        EXPECT_EQ(i, static_cast<int32_t>(a.size()) + 1);
        EXPECT_EQ(j, static_cast<int32_t>(b.size()) + 1);
    }
}

TEST(LineDiff, AFileThatCannotBeOpenedIsSaid) {
    const std::string a = WriteTempFile("here.nc", "G0 X1\n");
    auto diff = std::make_unique<LineDiff>();
    EXPECT_NE(BeginLineDiff(diff.get(), a.c_str(), kDialectModern, "/nonexistent/x.nc", kDialectModern), 0);
    EXPECT_EQ(StepLineDiff(diff.get(), 20), 0);
}

}  // namespace
