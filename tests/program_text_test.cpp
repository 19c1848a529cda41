// SPDX-License-Identifier: MIT
// The test of a file's first bytes: empty, text, or not text, at the tenth of control bytes that
// parts them; read from a file, only its first 4 KiB count, and the run reads on from its start.
#include "input/program_text.h"

#include <gtest/gtest.h>

#include <string>

#include "state/view_state.h"
#include "tests/support/test_support.h"

namespace {

int32_t KindOf(const std::string& bytes) {
    return ProgramTextKind(reinterpret_cast<const uint8_t*>(bytes.data()), static_cast<uint32_t>(bytes.size()));
}

// `controls` control bytes among `length` bytes of a program's text.
std::string WithControls(size_t length, size_t controls) {
    std::string bytes(length, 'X');
    for (size_t i = 0; i < controls; ++i) bytes[i * (length / controls)] = '\x01';
    return bytes;
}

std::string Binary() {
    std::string bytes("\x7F" "ELF\x02\x01\x01", 7);
    for (int i = 0; i < 1000; ++i) bytes += std::string("\x00\x00\x10\x00G1X", 7) + static_cast<char>(i);
    return bytes;
}

TEST(ProgramText, TellsEmptyTextAndNotTextByTheShareOfControlBytes) {
    const struct Case {
        const char* what;
        std::string bytes;
        int32_t kind;
    } cases[] = {
        {"empty", "", kProgramEmpty},
        {"text", "%\nG0 X0 Y0\nG1 X10 Y5 F200\nM30\n", kProgramText},
        {"CRLF text", "G0 X0 Y0\r\nG1 X10\r\n\tG1 Y10\r\n", kProgramText},
        {"form feeds between pages", "G1 X1\n\f\f\f\fG1 X2\n\f\f\f", kProgramText},
        {"a binary", Binary(), kProgramNotText},
        {"a zero byte alone", std::string(1, '\0'), kProgramNotText},
        {"UTF-8 text with accents", "(Poche d\xC3\xA9gag\xC3\xA9\x65, \xC3\xA0 \xC3\xA9paulement)\nG1 X1\n",
         kProgramText},
        {"Latin-1 text with accents", "(Poche d\xE9gag\xE9\x65)\nG1 X1\n", kProgramText},
        {"exactly a tenth of control bytes", WithControls(1000, 100), kProgramText},
        {"one control byte more", WithControls(1000, 101), kProgramNotText},
        {"DEL counts as a control byte", std::string(10, '\x7F'), kProgramNotText},
    };
    for (const Case& c : cases) EXPECT_EQ(KindOf(c.bytes), c.kind) << c.what;
}

int32_t KindOfFile(const std::string& bytes, std::string* firstRead) {
    const std::string path = WriteTempFile("program_text.nc", bytes);
    FileHandle file = kNoFile;
    EXPECT_EQ(FileOpenRead(path.c_str(), &file), 0);
    const int32_t kind = ReadProgramTextKind(file);
    char start[16] = {};
    uint32_t got = 0;
    EXPECT_EQ(FileRead(file, start, sizeof start - 1, &got), 0);
    *firstRead = std::string(start, got);
    FileClose(file);
    return kind;
}

TEST(ProgramText, LooksAtTheFirst4KiBOfTheFileAndLeavesItAtItsStart) {
    const std::string text(kTextTestBytes, 'G');
    const struct Case {
        const char* what;
        std::string bytes;
        int32_t kind;
    } cases[] = {
        {"empty", "", kProgramEmpty},
        {"a binary", Binary(), kProgramNotText},
        {"control bytes only after the first 4 KiB", text + std::string(4000, '\0'), kProgramText},
        {"control bytes in most of the first 4 KiB", std::string(kTextTestBytes - 400, '\0') + text, kProgramNotText},
    };
    for (const Case& c : cases) {
        std::string start;
        EXPECT_EQ(KindOfFile(c.bytes, &start), c.kind) << c.what;
        EXPECT_EQ(start, c.bytes.substr(0, 15)) << c.what << ": the file is read on from its start";
    }
}

}  // namespace
