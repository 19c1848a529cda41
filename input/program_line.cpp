// SPDX-License-Identifier: MIT
// The text of one program line, read from the file's start in slices.
#include "input/program_line.h"

#include <cerrno>
#include <cstring>
#include <memory>

#include "input/line_reader.h"
#include "platform/clock.h"

namespace {

void CopyCut(const char* line, char* text, int32_t size) {
    if (size <= 0) return;
    strncpy(text, line, static_cast<size_t>(size) - 1);
    text[size - 1] = '\0';
}

}  // namespace

int32_t BeginProgramLine(ProgramLineSearch* search, const char* fileName, int32_t lineNumber, int32_t dialect) {
    search->reader = LineReader{};
    search->lineNumber = lineNumber;
    search->dialect = dialect;
    search->open = 0;
    const int32_t error = FileOpenRead(fileName, &search->reader.file);
    if (error != 0) return error;
    search->open = 1;
    return 0;
}

int32_t ReadProgramLineSome(ProgramLineSearch* search, uint32_t milliseconds, char* text, int32_t size) {
    if (size > 0) text[0] = '\0';
    if (!search->open) return EBADF;
    LineReader* reader = &search->reader;
    const uint32_t t0 = TickCount();
    char line[kLineBufferSize];
    int32_t result = kLineRead;
    while (reader->lineNumber < search->lineNumber) {
        result = ReadLineText(reader, line, search->dialect);
        if (result != kLineRead) break;
        // The clock is looked at every few thousand lines: a line costs well under a microsecond.
        if ((reader->lineNumber & 4095) == 0 && reader->lineNumber < search->lineNumber &&
            TickCount() - t0 >= milliseconds)
            return 1;
    }
    EndProgramLine(search);
    if (result != kLineRead) return result == kEndOfFile ? ERANGE : reader->errorCode ? reader->errorCode : EIO;
    if (search->lineNumber <= 0) return ERANGE;
    CopyCut(line, text, size);
    return 0;
}

void EndProgramLine(ProgramLineSearch* search) {
    if (!search->open) return;
    FileClose(search->reader.file);
    search->reader.file = kNoFile;
    search->open = 0;
}

int32_t ReadProgramLine(const char* fileName, int32_t lineNumber, int32_t dialect, char* text, int32_t size) {
    if (size > 0) text[0] = '\0';
    // Off the stack: the search holds a whole read state.
    auto search = std::make_unique<ProgramLineSearch>();
    const int32_t error = BeginProgramLine(search.get(), fileName, lineNumber, dialect);
    if (error != 0) return error;
    int32_t result;
    while ((result = ReadProgramLineSome(search.get(), UINT32_MAX, text, size)) == 1) {
    }
    return result;
}
