// SPDX-License-Identifier: MIT
// Line reader: line ends in every combination, block boundaries, long lines, progress, read failures.
#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "input/line_reader.h"
#include "input/modern_cleaner.h"
#include "platform/file.h"
#include "state/view_request.h"
#include "state/view_state.h"
#include "tests/support/test_support.h"

namespace {

class LineReaderTest : public ::testing::Test {
protected:
    void TearDown() override {
        fileFaults.beforeRead = nullptr;
        FileClose(state.file);
    }

    void Open(const std::string& bytes, double progressShare = 0.2) {
        FileClose(state.file);
        state = LineReader{};
        std::string path = WriteTempFile("program.nc", bytes);
        ASSERT_EQ(FileOpenRead(path.c_str(), &state.file), 0);
        state.progressShare = progressShare;
    }

    // Reads until the end of the file; fails the test if it never comes.
    std::vector<std::string> ReadAll() {
        std::vector<std::string> lines;
        for (int call = 0; call < 1000; ++call) {
            int32_t result = ReadNextLine(&state, line);
            if (result == 1) {
                EXPECT_EQ(line[0], '\0');
                return lines;
            }
            EXPECT_EQ(result, 0);
            if (result != 0) return lines;
            // Holds only for lines without a NUL byte, where strlen would stop early; the test
            // with a NUL reads without ReadAll.
            EXPECT_EQ(static_cast<size_t>(state.lineLength), strlen(line));
            lines.emplace_back(line);
        }
        ADD_FAILURE() << "no end of file after 1000 lines";
        return lines;
    }

    LineReader state{};
    char line[kLineBufferSize];
};

struct LineCase {
    const char* name;
    std::string bytes;
    std::vector<std::string> lines;
};

TEST_F(LineReaderTest, SplitsLinesAtEveryKindOfLineEnd) {
    // A second CR or LF straight after the first belongs to the same line end. In "A\n\n\nB" two
    // LFs end A, the third ends an empty line, and B follows.
    const LineCase cases[] = {
        {"empty file", "", {}},
        {"single LF", "\n", {}},
        {"CR LF only", "\r\n", {""}},
        {"CR LF ends", "A\r\nB\r\n", {"A", "B"}},
        {"LF ends, last line open", "A\nB", {"A", "B"}},
        {"CR LF twice is an empty line", "A\r\n\r\nB", {"A", "", "B"}},
        {"second LF is half a line end", "A\n\nB", {"A", "B"}},
        {"third LF is an empty line", "A\n\n\nB", {"A", "", "B"}},
        {"CR alone", "A\rB", {"A", "B"}},
        {"CR LF at the start", "\r\nX", {"", "X"}},
        {"LF CR is one line end", "AB\n\rCD\r\n", {"AB", "CD"}},
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.name);
        Open(c.bytes);
        EXPECT_EQ(ReadAll(), c.lines);
        // The call that meets the end of the file counts too.
        EXPECT_EQ(state.lineNumber, static_cast<int32_t>(c.lines.size()) + 1);
    }
}

TEST_F(LineReaderTest, CopiesNulAndHighBytesUnchanged) {
    // The length 4 is given because a string made from the bare literal would stop at the NUL
    // after G.
    Open(std::string("G\0\xB5\xFF", 4) + "\n");
    ASSERT_EQ(ReadNextLine(&state, line), 0);
    ASSERT_EQ(state.lineLength, 4);
    EXPECT_EQ(memcmp(line, "G\0\xB5\xFF\0", 5), 0);
}

TEST_F(LineReaderTest, LineEndAtBlockBoundaryEndsTheLine) {
    // The reader takes 512 bytes at a time. With 511 letters before it, CR is the last byte of one
    // block and its LF the first of the next, yet no empty line may come between.
    const LineCase cases[] = {
        {"CR first byte of the second block", std::string(512, 'A') + "\rB", {std::string(512, 'A'), "B"}},
        {"LF first byte of the second block", std::string(512, 'A') + "\nB", {std::string(512, 'A'), "B"}},
        {"CR LF split over the blocks", std::string(511, 'A') + "\r\nB", {std::string(511, 'A'), "B"}},
        {"line begins in the second block", std::string(511, 'A') + "\nBC\n", {std::string(511, 'A'), "BC"}},
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.name);
        Open(c.bytes);
        EXPECT_EQ(ReadAll(), c.lines);
    }
}

TEST_F(LineReaderTest, LongLinesComeInPiecesOf998) {
    // A piece that is exactly full must not bring an empty line after it, whether a line end
    // follows or the file stops there.
    const LineCase cases[] = {
        {"998 characters fit whole", std::string(998, 'x') + "\r\nB\r\n", {std::string(998, 'x'), "B"}},
        {"1200 characters", std::string(998, 'x') + std::string(202, 'y') + "\n",
         {std::string(998, 'x'), std::string(202, 'y')}},
        {"1996 characters and no line end", std::string(998, 'x') + std::string(998, 'y'),
         {std::string(998, 'x'), std::string(998, 'y')}},
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.name);
        Open(c.bytes);
        EXPECT_EQ(ReadAll(), c.lines);
    }
}

TEST_F(LineReaderTest, ProgressCountsEachReadsShareAndTruncates) {
    // 100 lines of 10 bytes: reads of 512, 488 and 0 bytes.
    std::string bytes;
    for (int i = 0; i < 100; ++i) bytes += "G1X12345\r\n";
    ASSERT_EQ(bytes.size(), 1000u);

    struct {
        double share;
        uint64_t progress;
    } const cases[] = {{0.2, 102 + 97}, {0.8, 409 + 390}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.share);
        Open(bytes, c.share);
        state.progressBytes = 5;  // the reader adds to what is there
        EXPECT_EQ(ReadAll().size(), 100u);
        EXPECT_EQ(state.progressBytes, 5 + c.progress);
    }
}

int32_t readsBeforeFault = 0;

// Returning 0 lets the read go ahead. The counter stays at zero once used up, so every later read
// fails too.
int32_t FailAfterSomeReads(FileHandle) {
    if (readsBeforeFault == 0) return EIO;
    --readsBeforeFault;
    return 0;
}

TEST_F(LineReaderTest, FailedReadEmptiesTheLineAndKeepsItsError) {
    // Lines of 100 bytes: the sixth runs over the block boundary at 512.
    std::string bytes;
    for (int i = 0; i < 12; ++i) bytes += std::string(99, 'A' + i) + "\n";
    Open(bytes);
    readsBeforeFault = 1;
    fileFaults.beforeRead = FailAfterSomeReads;

    for (int i = 0; i < 5; ++i) ASSERT_EQ(ReadNextLine(&state, line), 0);
    EXPECT_EQ(state.readStatus, 0);

    memset(line, 'Z', sizeof line);
    int32_t result = ReadNextLine(&state, line);
    EXPECT_LT(result, 0);
    EXPECT_LT(state.readStatus, 0);
    EXPECT_EQ(line[0], '\0');
    EXPECT_EQ(state.errorCode, EIO);
    EXPECT_EQ(state.lineNumber, 6);
}

TEST_F(LineReaderTest, FailedFirstReadOfALine) {
    Open("G1\nG2\n");
    fileFaults.beforeRead = FailAfterSomeReads;
    readsBeforeFault = 0;
    line[0] = 'Z';
    EXPECT_LT(ReadNextLine(&state, line), 0);
    EXPECT_EQ(line[0], '\0');
    EXPECT_LT(state.readStatus, 0);
    EXPECT_EQ(state.lineNumber, 1);
    EXPECT_EQ(state.progressBytes, 0u);
}

// Lines of the modern reading past the 998-character buffer, with comments and words on both sides
// of the cut: each is one line, cleaned as a whole line would be; a line whose cleaned text cannot
// fit is passed over whole. The raw text for the listing keeps the line's first 998 characters.
TEST_F(LineReaderTest, ModernLinesRunToTheirLineEndsWhateverTheirLength) {
    std::string nul = "G1 X2" + std::string(1, '\0') + std::string(2000, 'Y');
    const std::string bodies[] = {
        ";" + std::string(21000, 'k') + "G1 X300 Y-200",                 // a slicer's configuration line
        "G1 X5 ; " + std::string(20000, 'c'),
        "G1 X1 (" + std::string(1500, 'c') + ") Y2",                     // a comment across the cut
        std::string(995, ' ') + "G1 X7 Y8",                              // a word across the cut
        "G1 \"" + std::string(5000, 'q') + "\" X9",
        "(" + std::string(100000, 'u'),                                  // never closed
        "(" + std::string(1200, 'a') + ";)G0 Z1",                        // a ";" inside a comment
        "G1X1" + std::string(995, ' '),                                  // 999 characters
        std::string(998, 'X') + " ;" + std::string(100, 'c'),            // cleaned to 998: still read
        std::string(999, 'X'),                                           // one too many: passed over
        "G1" + [] { std::string s; for (int i = 0; i < 600; ++i) s += "X1"; return s; }(),
        nul,
        "",  // an empty line: one line, as an editor counts it
        "G1 X3 (" + std::string(509, 'p') + ")" + std::string(511, ' ') + "(" + std::string(3000, 'p') + ") Y4",
    };
    for (const char* end : {"\n", "\r\n", "\r"}) {
        SCOPED_TRACE(end[1] ? "CR LF" : end[0] == '\n' ? "LF" : "CR");
        std::string bytes;
        struct Expected {
            std::string raw;
            uint64_t start;
        };
        std::vector<Expected> lines;
        const auto add = [&](const std::string& text) {
            // A line begins after the whole line end before it, as in an editor.
            lines.push_back({text, bytes.size()});
            bytes += text + end;
        };
        for (const std::string& body : bodies) {
            add("G1 X" + std::to_string(lines.size()));
            add(body);
        }
        add("M2");

        for (int32_t way = 0; way < 2; ++way) {
            Open(bytes);
            for (size_t n = 0; n < lines.size(); ++n) {
                SCOPED_TRACE(n + 1);
                const std::string& raw = lines[n].raw;
                int32_t passedOver = -1;
                const int32_t result = way == 0 ? ReadModernLine(&state, line, &passedOver)
                                                : ReadLineText(&state, line, kDialectModern);
                ASSERT_EQ(result, kLineRead);
                EXPECT_EQ(state.lineNumber, static_cast<int32_t>(n + 1));
                EXPECT_EQ(state.lineStart, lines[n].start);
                EXPECT_EQ(state.lineLength, static_cast<int32_t>(raw.size()));
                if (way == 1) {
                    EXPECT_EQ(std::string(line), raw.substr(0, std::min<size_t>(raw.size(), kLongestLine)).c_str());
                    continue;
                }
                std::vector<char> whole(raw.begin(), raw.end());
                whole.push_back('\0');
                const int32_t cleaned = CleanModernLine(whole.data());
                EXPECT_EQ(passedOver, cleaned > kLongestLine ? 1 : 0);
                EXPECT_STREQ(line, cleaned > kLongestLine ? "" : whole.data());
            }
            int32_t passedOver = 0;
            EXPECT_EQ(way == 0 ? ReadModernLine(&state, line, &passedOver) : ReadLineText(&state, line, kDialectModern),
                      kEndOfFile);
            EXPECT_EQ(state.bytesRead, bytes.size());
        }
    }
}

TEST_F(LineReaderTest, FailedReadInTheRestOfALongModernLine) {
    Open("G1 X1 ;" + std::string(3000, 'c') + "\nG1 X2\n");
    readsBeforeFault = 3;  // the fault comes at the fourth block, in the comment after the cut
    fileFaults.beforeRead = FailAfterSomeReads;
    int32_t passedOver = 0;
    memset(line, 'Z', sizeof line);
    EXPECT_LT(ReadModernLine(&state, line, &passedOver), 0);
    EXPECT_EQ(line[0], '\0');
    EXPECT_LT(state.readStatus, 0);
    EXPECT_EQ(state.errorCode, EIO);
    EXPECT_EQ(state.lineNumber, 1);
}

}  // namespace
