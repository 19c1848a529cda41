// SPDX-License-Identifier: MIT
// Lines of the NC program through a line reader's 512-byte read buffer.
#include "input/line_reader.h"

#include <cassert>
#include <climits>
#include <cstring>

#include "input/firmware_commands.h"
#include "input/slicer_marks.h"
#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "input/modern_cleaner.h"
#include "platform/file.h"
#include "state/view_request.h"
#include "state/view_state.h"

namespace {

constexpr int32_t kEndOfData = -1;
constexpr int32_t kReadFailed = -2;
constexpr int8_t kFailedReadStatus = -1;

// The next byte (0..255) without taking it, reading the next block when the buffer
// is used up; kEndOfData at the end of the file, kReadFailed after a failed read.
int32_t LookAtNext(LineReader* reader) {
    if (reader->bufferPos < reader->bufferCount) return reader->readBuffer[reader->bufferPos];

    uint32_t got = 0;
    int32_t error = FileRead(reader->file, reader->readBuffer, kReadBlockSize, &got);
    reader->bufferCount = static_cast<uint16_t>(got);
    reader->bufferPos = 0;
    reader->bytesRead += got;
    // Truncated per read: 512 bytes at a share of 0.2 add 102.
    reader->progressBytes += static_cast<uint64_t>(static_cast<double>(got) * reader->progressShare);
    if (error != 0) {
        reader->readStatus = kFailedReadStatus;
        reader->errorCode = error;
        return kReadFailed;
    }
    if (got == 0) return kEndOfData;
    reader->readStatus = 1;
    return reader->readBuffer[0];
}

bool IsLineEnd(int32_t c) { return c == '\r' || c == '\n'; }

// Index of the first CR or LF in buffer[pos .. limit), or limit. Sixteen bytes a step where
// SSE2 is there (every x86-64): lines of NC programs are some 20 to 40 bytes long.
uint32_t FindLineEnd(const uint8_t* buffer, uint32_t pos, uint32_t limit) {
#ifdef __SSE2__
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i lf = _mm_set1_epi8('\n');
    while (pos + 16 <= limit) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(buffer + pos));
        const int ends = _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(bytes, cr), _mm_cmpeq_epi8(bytes, lf)));
        if (ends != 0) return pos + static_cast<uint32_t>(__builtin_ctz(static_cast<unsigned>(ends)));
        pos += 16;
    }
#endif
    while (pos < limit && !IsLineEnd(buffer[pos])) ++pos;
    return pos;
}

// How a line's buffered run ended (ReadOn).
constexpr int32_t kRunAtLineEnd = 0;   // its line end taken, or the end of the file after text
constexpr int32_t kRunAtEnd = 1;       // the end of the file, and no text
constexpr int32_t kRunFailed = 2;      // a failed read
constexpr int32_t kRunFull = 3;        // kLongestLine characters, and more of the line to come

// Counts a new line and takes its first byte. Returns kLineRead to read on, or kEndOfFile or a
// failed read's status.
inline int32_t BeginLine(LineReader* reader, char* line, int32_t* length) {
    reader->lineNumber += 1;
    assert(reader->bufferPos <= reader->bufferCount);
    reader->lineStart = reader->bytesRead - (reader->bufferCount - reader->bufferPos);
    line[0] = '\0';
    reader->lineLength = 0;

    // One CR or LF at the start is the second half of the previous line end.
    int32_t c = LookAtNext(reader);
    if (c == kEndOfData) return kEndOfFile;
    if (c == kReadFailed) return reader->readStatus;
    reader->bufferPos += 1;
    *length = 0;
    if (!IsLineEnd(c)) {
        line[0] = static_cast<char>(c);
        *length = 1;
    }
    return kLineRead;
}

// Reads on into line + *length up to a line end, the end of the file or the longest line.
inline int32_t ReadOn(LineReader* reader, char* line, int32_t* length) {
    for (;;) {
        // Take the buffered run up to a line end or the longest line in one go.
        const uint8_t* buffer = reader->readBuffer;
        const uint32_t count = reader->bufferCount;
        const uint32_t start = reader->bufferPos;
        const uint32_t room = static_cast<uint32_t>(kLongestLine - *length);
        const uint32_t limit = count - start < room ? count : start + room;
        const uint32_t pos = FindLineEnd(buffer, start, limit);
        memcpy(line + *length, buffer + start, pos - start);
        *length += static_cast<int32_t>(pos - start);
        reader->bufferPos = static_cast<uint16_t>(pos);
        if (pos < count) {
            // A line end is taken even by a full line.
            if (!IsLineEnd(buffer[pos])) return kRunFull;
            reader->bufferPos = static_cast<uint16_t>(pos + 1);
            return kRunAtLineEnd;
        }
        const int32_t c = LookAtNext(reader);
        if (c == kReadFailed) return kRunFailed;
        if (c == kEndOfData) return *length == 0 ? kRunAtEnd : kRunAtLineEnd;
    }
}

// The modern reading counts lines as an editor does: a CR LF pair is one line end, taken whole with
// the line, so that a line beginning with a line end is an empty line (the classic reading takes a
// lone CR or LF at a line's start as the second half of the last line end).
void TakePairedLineFeed(LineReader* reader) {
    if (reader->bufferPos == 0 || reader->readBuffer[reader->bufferPos - 1] != '\r') return;
    if (LookAtNext(reader) == '\n') reader->bufferPos += 1;
}

// BeginLine for the modern reading: kLineRead to read on, an empty line delivered at once (kRunEmptyLine),
// or kEndOfFile or a failed read's status.
constexpr int32_t kRunEmptyLine = 100;
inline int32_t BeginModernLine(LineReader* reader, char* line, int32_t* length) {
    reader->lineNumber += 1;
    reader->lineStart = reader->bytesRead - (reader->bufferCount - reader->bufferPos);
    line[0] = '\0';
    reader->lineLength = 0;
    const int32_t c = LookAtNext(reader);
    if (c == kEndOfData) return kEndOfFile;
    if (c == kReadFailed) return reader->readStatus;
    reader->bufferPos += 1;
    *length = 0;
    if (IsLineEnd(c)) {
        TakePairedLineFeed(reader);
        return kRunEmptyLine;
    }
    line[0] = static_cast<char>(c);
    *length = 1;
    return kLineRead;
}

inline int32_t DeliverLine(LineReader* reader, char* line, int32_t length, int32_t lineLength) {
    reader->lineLength = lineLength;
    line[length] = '\0';
    if (reader->readStatus == 1) reader->readStatus = 0;
    return kLineRead;
}

int32_t FailLine(LineReader* reader, char* line, int32_t lineLength) {
    line[0] = '\0';
    reader->lineLength = lineLength;
    return reader->readStatus;
}

int32_t AddLength(int32_t length, uint32_t more) {
    return more > static_cast<uint32_t>(INT32_MAX - length) ? INT32_MAX : length + static_cast<int32_t>(more);
}

// Reads the rest of a line past its first kLongestLine characters, through its line end, cleaning
// it into `cleaning` (or only counting it when cleaning is null). Returns kRunAtLineEnd or
// kRunFailed; *lineLength counts the bytes.
int32_t PassRestOfLine(LineReader* reader, char* line, ModernCleaning* cleaning, int32_t* lineLength) {
    for (;;) {
        const uint8_t* buffer = reader->readBuffer;
        const uint32_t count = reader->bufferCount;
        const uint32_t start = reader->bufferPos;
        const uint32_t pos = FindLineEnd(buffer, start, count);
        if (cleaning && cleaning->inside != ';')
            CleanModernPiece(cleaning, reinterpret_cast<const char*>(buffer + start), pos - start, line, kLongestLine);
        *lineLength = AddLength(*lineLength, pos - start);
        reader->bufferPos = static_cast<uint16_t>(pos);
        if (pos < count) {
            reader->bufferPos = static_cast<uint16_t>(pos + 1);
            return kRunAtLineEnd;
        }
        const int32_t c = LookAtNext(reader);
        if (c == kReadFailed) return kRunFailed;
        if (c == kEndOfData) return kRunAtLineEnd;
    }
}

// The rest of ReadModernLine past ReadOn's run, apart from the usual line: a failed read, the end
// of the file, and a line longer than the buffer, whose first part is cleaned in place and the rest
// piece by piece as it comes. Out of line, so that the usual line's path stays short.
__attribute__((noinline)) int32_t EndModernLine(LineReader* reader, char* line, int32_t run, int32_t length,
                                                int32_t* passedOver) {
    if (run == kRunFailed) return FailLine(reader, line, length);
    if (run == kRunAtEnd) return kEndOfFile;
    ModernCleaning cleaning{};
    CleanModernPiece(&cleaning, line, static_cast<uint32_t>(length), line, kLongestLine);
    int32_t lineLength = length;
    if (PassRestOfLine(reader, line, &cleaning, &lineLength) == kRunFailed) return FailLine(reader, line, lineLength);
    TakePairedLineFeed(reader);
    if (cleaning.overflowed) {
        *passedOver = 1;
        cleaning.length = 0;
    }
    return DeliverLine(reader, line, cleaning.length, lineLength);
}

}  // namespace

int32_t ReadNextLine(LineReader* reader, char* line) {
    int32_t length = 0;
    const int32_t begun = BeginLine(reader, line, &length);
    if (begun != kLineRead) return begun;
    // A full line ends there: any other character begins the next line.
    const int32_t run = ReadOn(reader, line, &length);
    if (run == kRunFailed) return FailLine(reader, line, length);
    if (run == kRunAtEnd) return kEndOfFile;
    return DeliverLine(reader, line, length, length);
}

int32_t ReadModernLine(LineReader* reader, char* line, int32_t* passedOver, const ModernLineCleaner* cleaner) {
    *passedOver = 0;
    int32_t length = 0;
    const int32_t begun = BeginModernLine(reader, line, &length);
    if (begun == kRunEmptyLine) {
        const int32_t result = DeliverLine(reader, line, 0, 0);
        if (cleaner) cleaner->clean(line, cleaner->context);
        return result;
    }
    if (begun != kLineRead) return begun;
    const int32_t run = ReadOn(reader, line, &length);
    if (run != kRunAtLineEnd) {
        const int32_t result = EndModernLine(reader, line, run, length, passedOver);
        if (cleaner && result == kLineRead) cleaner->clean(line, cleaner->context);  // cleans nothing more
        return result;
    }
    // The usual line: read whole in the buffer's sweep, cleaned as one string.
    TakePairedLineFeed(reader);
    DeliverLine(reader, line, length, length);
    if (line[0] == ';') {
        const int16_t mark = SlicerMarkOf(line);
        if (mark != kNoSlicerMark) reader->slicerMark = mark;
    } else if (MayNameFirmwareCommand(line)) {
        TakeFirmwareCommand(line);
    }
    if (cleaner) cleaner->clean(line, cleaner->context);
    else CleanModernLine(line);
    return kLineRead;
}

int32_t ReadLineText(LineReader* reader, char* line, int32_t dialect) {
    if (!DialectMakesNgcBlocks(dialect)) return ReadNextLine(reader, line);
    int32_t length = 0;
    const int32_t begun = BeginModernLine(reader, line, &length);
    if (begun == kRunEmptyLine) return DeliverLine(reader, line, 0, 0);
    if (begun != kLineRead) return begun;
    const int32_t run = ReadOn(reader, line, &length);
    if (run == kRunFailed) return FailLine(reader, line, length);
    if (run == kRunAtEnd) return kEndOfFile;
    int32_t lineLength = length;
    if (run == kRunFull && PassRestOfLine(reader, line, nullptr, &lineLength) == kRunFailed)
        return FailLine(reader, line, lineLength);
    TakePairedLineFeed(reader);
    return DeliverLine(reader, line, length, lineLength);
}
