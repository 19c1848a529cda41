// SPDX-License-Identifier: MIT
// The index of line starts: made by the measuring pass, it finds every line as the passes read it,
// whatever the line ends, lengths and the program's size; a kept index lets a redraw skip measuring.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <iterator>
#include <fcntl.h>
#include <sys/stat.h>
#include <string>
#include <vector>

#include "input/line_reader.h"
#include "input/program_line.h"
#include "run/line_index.h"
#include "run/line_search.h"
#include "run/run_control.h"
#include "support/test_support.h"

namespace {

// Every line as a pass of the reading reads the file from its start.
std::vector<std::string> LinesFromStart(const std::string& path, int32_t dialect = kDialectClassic) {
    auto reader = std::make_unique<LineReader>();
    EXPECT_EQ(FileOpenRead(path.c_str(), &reader->file), 0);
    std::vector<std::string> lines;
    char line[kLineBufferSize];
    while (ReadLineText(reader.get(), line, dialect) == kLineRead) lines.emplace_back(line);
    FileClose(reader->file);
    return lines;
}

struct IndexedRun : RunTest {
    std::unique_ptr<LineIndex> index = std::make_unique<LineIndex>();
    void Measure(const std::string& path, int32_t dialect = kDialectClassic) {
        run->lineIndex = index.get();
        ViewRequest request = MakeRequest(path.c_str());
        request.dialect = dialect;
        run.Complete(request);
    }
};

std::string Program(int lines, const char* end) {
    std::string text;
    for (int i = 1; i <= lines; ++i) text += "N" + std::to_string(i) + "G01X" + std::to_string(i % 97) + end;
    return text;
}

TEST_F(IndexedRun, FindsEveryLineAsThePassesReadIt) {
    const std::string longLine(2500, 'X');
    const struct {
        const char* name;
        std::string bytes;
    } programs[] = {
        {"lf.nc", "%\nG01X1(comment)\n\n\nY2\n*\n"},
        {"crlf.nc", "G01X1\r\n(a comment; with ; and ( )\r\nY2\r\n\r\nX3"},
        {"cr.nc", "G01X1\rY2\r\rX3\r"},
        {"long.nc", "G01X1\n" + longLine + "Y5\n;" + longLine + "\nX2\n"},
        {"empty.nc", ""},
        {"many.nc", Program(70000, "\r\n")},  // the index fills and thins out twice
    };
    for (const auto& program : programs) {
        SCOPED_TRACE(program.name);
        const std::string path = WriteTempFile(program.name, program.bytes);
        for (int32_t dialect : {kDialectClassic, kDialectModern}) {
            Measure(path, dialect);
            const std::vector<std::string> expected = LinesFromStart(path, dialect);
            ASSERT_EQ(index->lines, static_cast<int32_t>(expected.size()));
            EXPECT_TRUE(index->complete);
            const int32_t step = expected.size() > 1000 ? 61 : 1;
            for (int32_t n = 1; n <= index->lines; n += step) {
                char text[kLineBufferSize];
                ASSERT_EQ(ReadIndexedLine(*index, path.c_str(), n, text, sizeof text), 0) << n;
                EXPECT_EQ(text, expected[n - 1]) << n;
            }
            char text[kLineBufferSize];
            EXPECT_EQ(ReadIndexedLine(*index, path.c_str(), index->lines + 1, text, sizeof text), ERANGE);
        }
    }
}

TEST_F(IndexedRun, StaysOfFixedSizeAndReadsOnFromAnyLine) {
    const std::string path = WriteTempFile("big.nc", Program(200000, "\n"));
    Measure(path);
    EXPECT_EQ(index->lines, 200000);
    EXPECT_LE(index->count, kLineIndexEntries);
    EXPECT_EQ(index->stride, 16);
    auto lines = std::make_unique<IndexedLines>();
    ASSERT_EQ(OpenIndexedLines(lines.get(), *index, path.c_str(), 123457), 0);
    char text[kLineBufferSize];
    for (int32_t n = 123457; n < 123500; ++n) {
        ASSERT_EQ(NextIndexedLine(lines.get(), text), n);
        EXPECT_EQ(text, "N" + std::to_string(n) + "G01X" + std::to_string(n % 97));
    }
    CloseIndexedLines(lines.get());
}

TEST_F(IndexedRun, AKeptIndexOfTheFileLetsARedrawSkipMeasuringAndAnotherFileDoesNot) {
    const std::string a = WriteTempFile("a.nc", "G01X1\nY2\n");
    const std::string b = WriteTempFile("b.nc", "G01X5\nY7\nX9\n");
    struct timespec times[2] = {{0, UTIME_OMIT}, {1600000000, 0}};  // settled long ago: the extents are kept
    for (const std::string& path : {a, b}) ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
    Measure(a);
    Measure(b);
    EXPECT_EQ(index->lines, 3);
    // a's extents are kept, but the index is of b: the run measures a again, and indexes it.
    Measure(a);
    EXPECT_EQ(index->lines, 2);
    EXPECT_TRUE(index->complete);
    run->lineIndex = index.get();
    ViewRequest request = MakeRequest(a.c_str());
    BeginRun(run.record.get(), &request);
    StepRun(run.record.get());  // opens the file: a kept index and extents go straight to drawing
    EXPECT_EQ(run.State().pass, kDrawingPass);
}

}  // namespace

namespace {

// The find: forward from a line and round the end, backward and round the start, any ASCII case,
// none at all; a search in slices ends as one at once.
TEST_F(IndexedRun, FindsTextForwardBackwardAndRoundTheFile) {
    const std::string path = WriteTempFile("find.nc", "G0 X0\ng2 x1 (arc)\nG1 X2\nG2 X3\nG1 X4\n");
    Measure(path);
    const struct {
        const char* text;
        int32_t from;
        bool forward;
        int32_t line, column;
    } cases[] = {
        {"G2", 0, true, 2, 0},   {"G2", 2, true, 4, 0},  {"G2", 4, true, 2, 0},  // round the end
        {"g2", 4, false, 2, 0},  {"G2", 2, false, 4, 0}, {"(ARC", 5, true, 2, 6}, {"G3", 1, true, 0, 0},
        {"X", 5, false, 4, 3},   {"(arc", 1, false, 2, 6},  // round the start
    };
    auto search = std::make_unique<LineSearch>();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.text << " from " << c.from << (c.forward ? " on" : " back"));
        ASSERT_EQ(BeginLineSearch(search.get(), *index, path.c_str(), c.text, c.from, c.forward), 0);
        int32_t result;
        while ((result = StepLineSearch(search.get(), 0)) == 1) {
        }
        EXPECT_EQ(result, 0);
        EXPECT_EQ(search->hitLine, c.line);
        if (c.line) {
            EXPECT_EQ(search->hitColumn, c.column);
        }
    }
    EXPECT_EQ(BeginLineSearch(search.get(), *index, path.c_str(), "", 1, true), EINVAL);
}

// In the modern reading a line is one line whatever its length: the measuring pass's index, the
// drawing pass, the listing's and the find's reading through the index, and the text of a line
// found by its number count the same lines from the same starts. The classic reading's index of
// the same file (which cuts long lines) is not taken for the modern reading's.
TEST_F(IndexedRun, LongModernLinesAreOneLineToEveryReader) {
    for (const char* end : {"\n", "\r\n", "\r"}) {
        SCOPED_TRACE(end[1] ? "CR LF" : end[0] == '\n' ? "LF" : "CR");
        const std::string lines[] = {
            "G21 G90",
            ";" + std::string(21000, 'k') + " G0 X500 Y500",
            "G1 X1 Y1",
            "(" + std::string(3000, 'c') + ") G1 X2",
            "G1 X3 Y3 ; target",
            std::string(2500, 'X'),  // too long to interpret: passed over
            "G1 X4 Y4",
        };
        std::string bytes;
        std::vector<uint64_t> starts;
        for (const std::string& line : lines) {
            starts.push_back(bytes.size());
            bytes += line + end;
        }
        const int32_t count = static_cast<int32_t>(std::size(lines));
        const std::string path = WriteTempFile("long-modern.nc", bytes);

        run->watch.lineNumber = count;
        Measure(path, kDialectModern);
        run->watch.lineNumber = 0;
        ASSERT_EQ(index->lines, count);
        ASSERT_EQ(index->stride, 1);
        for (int32_t n = 1; n <= count; ++n) {
            SCOPED_TRACE(n);
            EXPECT_EQ(index->starts[n - 1], starts[n - 1]);
            const std::string raw = lines[n - 1].substr(0, kLongestLine);
            char text[kLineBufferSize];
            ASSERT_EQ(ReadIndexedLine(*index, path.c_str(), n, text, sizeof text), 0);
            EXPECT_EQ(text, raw);
            ASSERT_EQ(ReadProgramLine(path.c_str(), n, kDialectModern, text, sizeof text), 0);
            EXPECT_EQ(text, raw);
        }
        // The drawing pass's last line is the file's last line.
        EXPECT_EQ(run->watch.seen, 1);
        EXPECT_EQ(run->watch.after.x, 4.0);
        EXPECT_EQ(run.State().unevaluatedLines, 1);

        auto search = std::make_unique<LineSearch>();
        ASSERT_EQ(BeginLineSearch(search.get(), *index, path.c_str(), "target", 0, true), 0);
        while (StepLineSearch(search.get(), 0) == 1) {
        }
        EXPECT_EQ(search->hitLine, 5);

        FileIdentity identity{};
        FileHandle file = kNoFile;
        ASSERT_EQ(FileOpenRead(path.c_str(), &file), 0);
        ASSERT_EQ(FileIdentityOf(file, &identity), 0);
        FileClose(file);
        EXPECT_TRUE(LineIndexIsOf(*index, identity, kDialectModern));
        Measure(path, kDialectClassic);
        EXPECT_GT(index->lines, count);
        EXPECT_FALSE(LineIndexIsOf(*index, identity, kDialectModern));
    }
}

}  // namespace
