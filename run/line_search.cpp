// SPDX-License-Identifier: MIT
// The listing's find: the lines read through the index, compared without regard to ASCII case.
#include "run/line_search.h"

#include <cctype>
#include <cerrno>
#include <cstring>

#include "platform/clock.h"

namespace {

// The first byte of `text` (lower case) in `line`, or -1.
int32_t FindIn(const char* line, const char* text, int32_t length) {
    for (int32_t at = 0; line[at] != '\0'; ++at) {
        int32_t i = 0;
        // Stopping at the line's terminator keeps the comparison inside the line when the text
        // would run past its end.
        while (i < length && line[at + i] != '\0' &&
               tolower(static_cast<unsigned char>(line[at + i])) == static_cast<unsigned char>(text[i]))
            ++i;
        if (i == length) return at;
    }
    return -1;
}

// The lines of the current phase: [first, last].
void PhaseLines(const LineSearch* search, int32_t* first, int32_t* last) {
    const int32_t lines = search->index->lines;
    const bool later = search->forward ? search->phase == 0 : search->phase == 1;
    *first = later ? search->from + (search->forward ? 1 : 0) : 1;
    *last = later ? lines : search->from - (search->forward ? 0 : 1);
}

int32_t OpenPhase(LineSearch* search) {
    int32_t first, last;
    PhaseLines(search, &first, &last);
    // An empty half, such as forward from the last line, is reported as ERANGE, which the callers
    // take as nothing to read.
    if (first > last) return ERANGE;
    return OpenIndexedLines(&search->lines, *search->index, search->fileName, first);
}

}  // namespace

int32_t BeginLineSearch(LineSearch* search, const LineIndex& index, const char* fileName, const char* text,
                        int32_t from, bool forward) {
    // Set before any return, so that EndLineSearch has a defined handle even after EINVAL. A
    // search still under way must be ended first, or its open file is lost here.
    search->lines.reader.file = kNoFile;
    // Only the pointer is kept, so the index must outlive the search and stay unchanged during it.
    search->index = &index;
    search->fileName = fileName;
    const size_t length = strlen(text);
    if (length == 0 || length >= sizeof search->text) return EINVAL;
    for (size_t i = 0; i <= length; ++i) search->text[i] = static_cast<char>(tolower(static_cast<unsigned char>(text[i])));
    search->length = static_cast<int32_t>(length);
    search->from = from < 0 ? 0 : from > index.lines ? index.lines : from;
    search->forward = forward ? 1 : 0;
    search->phase = 0;
    search->scanned = 0;
    search->hitLine = 0;
    search->hitColumn = 0;
    const int32_t error = OpenPhase(search);
    // With no file open, the first step treats phase 0 as finished and goes round.
    return error == ERANGE ? 0 : error;
}

int32_t StepLineSearch(LineSearch* search, uint32_t milliseconds) {
    const uint32_t t0 = TickCount();
    char line[kLineBufferSize];
    for (;;) {
        int32_t first, last;
        PhaseLines(search, &first, &last);
        const bool open = search->lines.reader.file != kNoFile;
        const int32_t number = open ? NextIndexedLine(&search->lines, line) : 0;
        if (number < 0) {
            EndLineSearch(search);
            return -number;
        }
        // The second phase can stop at `last` with more of the file still unread.
        if (number == 0 || number > last) {
            // The phase is over: a backward search's last hit is the one nearest before; round once.
            EndLineSearch(search);
            if (search->hitLine > 0 || search->phase == 1) return 0;
            search->phase = 1;
            const int32_t error = OpenPhase(search);
            if (error == ERANGE) return 0;
            if (error != 0) return error;
            continue;
        }
        ++search->scanned;
        const int32_t column = FindIn(line, search->text, search->length);
        if (column >= 0) {
            // A backward search reads forwards too, so it keeps overwriting the hit until the
            // phase ends; a forward one stops at its first.
            search->hitLine = number;
            search->hitColumn = column;
            if (search->forward) {
                EndLineSearch(search);
                return 0;
            }
        }
        // The clock is read once per 1024 lines, so even a zero budget makes progress. Returning 1
        // leaves the file open for the next step to continue, and the unsigned difference survives
        // a wrap of the tick count.
        if ((search->scanned & 1023) == 0 && TickCount() - t0 >= milliseconds) return 1;
    }
}

void EndLineSearch(LineSearch* search) { CloseIndexedLines(&search->lines); }
