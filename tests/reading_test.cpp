// SPDX-License-Identifier: MIT
// The readings as the run's reader drives them: each line's words stay in its slot while the reader
// reads on, and the NGC reading holds a line that reads the machine's state until it is given the
// pass's modal state.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "input/classic/block_interpreter.h"
#include "input/ngc/modern_interpreter.h"
#include "run/reading_choice.h"
#include "tests/support/test_support.h"

namespace {

class ReadingTest : public ::testing::Test {
protected:
    void TearDown() override { End(); }

    void End() {
        if (reading) reading->EndPass(&reader);
        FileClose(reader.file);
        reader.file = kNoFile;
    }

    // Begins a pass of the dialect's reading over `program` from its first line.
    void Begin(int32_t dialect, const std::string& program) {
        End();
        path = WriteTempFile("reading.nc", program);
        reader = LineReader{};
        ASSERT_EQ(FileOpenRead(path.c_str(), &reader.file), 0);
        reader.progressShare = 1.0;
        request = MakeRequest(path.c_str());
        request.dialect = dialect;
        reading = readings.Of(dialect);
        reading->BeginPass(request, ModalState{}, false);
    }

    Readings readings;
    Reading* reading = nullptr;
    LineReader reader{};
    ViewRequest request{};
    std::string path;
};

// The value of the first axis word in the line's words.
double FirstAxis(int32_t dialect, const ReadingLine& line) {
    return dialect == kDialectModern ? line.modern->axis[0] : line.classic->first;
}

// The figures, layers, colours and oblique view key on DialectMakesNgcBlocks; the run's passes on
// the reading's own block kind. Both must say the same of each dialect, and the line must carry the
// words of that kind.
TEST_F(ReadingTest, EachDialectsReadingMakesTheBlocksItsDialectIsKeyedOn) {
    for (const int32_t dialect : {kDialectClassic, kDialectModern}) {
        SCOPED_TRACE(dialect);
        const bool ngc = DialectMakesNgcBlocks(dialect);
        EXPECT_EQ(readings.Of(dialect)->Blocks(), ngc ? kNgcBlocks : kClassicBlocks);
        Begin(dialect, "G1 X1 Y2\n");
        ReadingLine line{};
        ASSERT_TRUE(reading->ReadBlock(&reader, 0, &line));
        EXPECT_EQ(line.modern != nullptr, ngc);
        EXPECT_EQ(line.classic != nullptr, !ngc);
    }
    EXPECT_FALSE(DialectMakesNgcBlocks(kDialectAuto));  // chosen before a run: no reading of its own
}

TEST_F(ReadingTest, EachLineKeepsItsWordsUntilTheRingComesRoundToItsSlot) {
    for (const int32_t dialect : {kDialectClassic, kDialectModern}) {
        SCOPED_TRACE(dialect);
        std::string program;
        for (uint32_t i = 0; i < kReadingSlots; ++i) program += "G1 X" + std::to_string(i) + " Y1\n";
        Begin(dialect, program);
        std::vector<ReadingLine> lines(kReadingSlots);
        for (uint32_t i = 0; i < kReadingSlots; ++i) {
            ASSERT_TRUE(reading->ReadBlock(&reader, i, &lines[i]));
            ASSERT_EQ(lines[i].result, kLineRead);
        }
        for (uint32_t i = 0; i < kReadingSlots; ++i) {
            ASSERT_FALSE(lines[i].empty) << "line " << i;
            EXPECT_EQ(FirstAxis(dialect, lines[i]), static_cast<double>(i)) << "line " << i;
        }
        // The next pass's slot numbers go on from where the run's ring stands: slot 5 first.
        Begin(dialect, "G1 X7\n");
        ReadingLine line{};
        ASSERT_TRUE(reading->ReadBlock(&reader, kReadingSlots + 5, &line));
        EXPECT_EQ(FirstAxis(dialect, line), 7.0);
        EXPECT_EQ(FirstAxis(dialect, lines[5]), 7.0);  // the same slot's words, read again
    }
}

TEST_F(ReadingTest, NgcLineThatReadsTheMachineWaitsForThePassModalState) {
    Begin(kDialectModern, "G0 X5\nG0 Y[#5420 + 1]\nG0 Y[#5420 + 2]\n");
    ReadingLine line{};
    ASSERT_TRUE(reading->ReadBlock(&reader, 0, &line));
    EXPECT_FALSE(line.parametric);
    EXPECT_FALSE(reading->ReadBlock(&reader, 1, &line));  // held: X is the pass's, not yet given
    ModalState pass{};
    pass.axisX = 5.0;  // where the pass's interpretation of the first line left the tool
    reading->Follow(pass);
    ASSERT_TRUE(reading->ReadBlock(&reader, 1, &line));
    EXPECT_EQ(reader.lineNumber, 2);
    EXPECT_TRUE(line.parametric);
    EXPECT_EQ(line.modern->axis[1], 6.0);
    // From here on the reading follows the machine itself.
    ASSERT_TRUE(reading->ReadBlock(&reader, 2, &line));
    EXPECT_EQ(line.modern->axis[1], 7.0);
}

TEST_F(ReadingTest, NgcProgramStoppedByThePassPassesTheRestOver) {
    Begin(kDialectModern, "G0 X1\nG0 X2\nG0 X3\n");
    ReadingLine line{};
    ASSERT_TRUE(reading->ReadBlock(&reader, 0, &line));
    EXPECT_FALSE(line.empty);
    reading->Abandon();
    for (uint32_t slot = 1; slot < 3; ++slot) {
        ASSERT_TRUE(reading->ReadBlock(&reader, slot, &line));
        EXPECT_EQ(line.result, kLineRead);
        EXPECT_TRUE(line.empty) << "line " << slot + 1;
        EXPECT_FALSE(line.programError);  // the pass names the line it stopped at
    }
    ASSERT_TRUE(reading->ReadBlock(&reader, 3, &line));
    EXPECT_EQ(line.result, kEndOfFile);
    EXPECT_EQ(reader.lineNumber, 4);
}

// A block left open at the file's end stops the program there: the end is counted once, as the
// end of any other program is.
TEST_F(ReadingTest, NgcBlockOpenAtTheEndCountsTheEndOnce) {
    for (const char* program : {"G0 X1\no1 repeat [2]\nG0 X2\n", "o1 while [1]\nG0 X2\n"}) {
        SCOPED_TRACE(program);
        Begin(kDialectModern, program);
        ReadingLine line{};
        uint32_t slot = 0;
        for (; slot < 10; ++slot) {
            if (!reading->ReadBlock(&reader, slot, &line)) {
                reading->Follow(ModalState{});
                ASSERT_TRUE(reading->ReadBlock(&reader, slot, &line));
            }
            if (line.result != kLineRead) break;
        }
        EXPECT_EQ(line.result, kEndOfFile);
        const int32_t lines = program[0] == 'G' ? 3 : 2;
        EXPECT_EQ(reader.lineNumber, lines + 1);
        EXPECT_EQ(slot, static_cast<uint32_t>(lines));
        EXPECT_STRNE(reading->Error().text, "");
    }
}

}  // namespace
