// SPDX-License-Identifier: MIT
// Lines of the NC program through the run's 512-byte read buffer.
#include "input/line_reader.h"

#include <cstring>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "platform/file.h"
#include "state/view_state.h"

namespace {

constexpr int32_t kEndOfData = -1;
constexpr int32_t kReadFailed = -2;
constexpr int8_t kFailedReadStatus = -1;

// Weights of the two passes: together they count each byte of the file about once.
constexpr double kMeasuringWeight = 0.2;
constexpr double kDrawingWeight = 0.8;

// The next byte (0..255) without taking it, reading the next block when the buffer
// is used up; kEndOfData at the end of the file, kReadFailed after a failed read.
int32_t LookAtNext(ViewState* state) {
    if (state->bufferPos < state->bufferCount) return state->readBuffer[state->bufferPos];

    uint32_t got = 0;
    int32_t error = FileRead(state->file, state->readBuffer, kReadBlockSize, &got);
    state->bufferCount = static_cast<uint16_t>(got);
    state->bufferPos = 0;
    state->bytesRead += got;
    double weight = state->pass == kMeasuringPass ? kMeasuringWeight : kDrawingWeight;
    // Truncated per read: 512 bytes add 102 while measuring and 409 while drawing.
    state->progressBytes += static_cast<uint64_t>(static_cast<double>(got) * weight);
    if (error != 0) {
        state->readStatus = kFailedReadStatus;
        state->finished = 1;
        state->errorCode = error;
        return kReadFailed;
    }
    if (got == 0) return kEndOfData;
    state->readStatus = 1;
    return state->readBuffer[0];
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

}  // namespace

int32_t ReadNextLine(ViewState* state, char* line) {
    state->lineNumber += 1;
    state->lineStart = state->bytesRead - (state->bufferCount - state->bufferPos);
    line[0] = '\0';
    state->lineLength = 0;

    // One CR or LF at the start is the second half of the previous line end.
    int32_t c = LookAtNext(state);
    if (c == kEndOfData) return kEndOfFile;
    if (c == kReadFailed) return state->readStatus;
    state->bufferPos += 1;
    int32_t length = 0;
    if (!IsLineEnd(c)) {
        line[0] = static_cast<char>(c);
        length = 1;
    }

    for (;;) {
        // Take the buffered run up to a line end or the longest line in one go.
        const uint8_t* buffer = state->readBuffer;
        const uint32_t count = state->bufferCount;
        const uint32_t start = state->bufferPos;
        const uint32_t room = static_cast<uint32_t>(kLongestLine - length);
        const uint32_t limit = count - start < room ? count : start + room;
        const uint32_t pos = FindLineEnd(buffer, start, limit);
        memcpy(line + length, buffer + start, pos - start);
        length += static_cast<int32_t>(pos - start);
        state->bufferPos = static_cast<uint16_t>(pos);
        if (pos < count) {
            // A line end is taken even by a full line; any other character begins the next line.
            if (IsLineEnd(buffer[pos])) state->bufferPos = static_cast<uint16_t>(pos + 1);
            break;
        }
        c = LookAtNext(state);
        if (c == kReadFailed) {
            line[0] = '\0';
            state->lineLength = length;
            return state->readStatus;
        }
        if (c == kEndOfData) {
            if (length == 0) return kEndOfFile;
            break;
        }
    }

    state->lineLength = length;
    line[length] = '\0';
    if (state->readStatus == 1) state->readStatus = 0;
    return kLineRead;
}
