// SPDX-License-Identifier: MIT
// The stream side of a program's flow, for the flows that read their file as a stream and jump by
// seeks (the NGC flow, the Fanuc flow): where a line begins, the seek to it, the program's progress
// counted once, outside files entered and left. A flow's record names what these read alike:
// fileDepth, outside[] (file, callerFile, ownsFile, lineNumber, lineStart, callLine, callStart,
// callProgress), furthestLine, furthestProgress, furthestNext, linesRun, jumpPending, jumpTo.
#pragma once
#include <cassert>
#include <cstdint>

#include "input/line_reader.h"

// Where a line begins, and its number, in the file it belongs to.
struct FlowPlace {
    uint64_t offset;
    int32_t lineNumber;
    int32_t fileDepth;  // 0 the program's file; 1 and up an outside file's
};

template <typename Flow>
FlowPlace NextLinePlace(const Flow* flow, const LineReader* reader) {
    FlowPlace place;
    place.offset = reader->bytesRead - (reader->bufferCount - reader->bufferPos);
    place.lineNumber = reader->lineNumber + 1;
    place.fileDepth = flow->fileDepth;
    if (flow->fileDepth > 0) place.lineNumber = flow->outside[flow->fileDepth - 1].lineNumber + 1;
    return place;
}

template <typename Flow>
FlowPlace ThisLinePlace(const Flow* flow, const LineReader* reader) {
    FlowPlace place;
    place.offset = reader->lineStart;
    place.lineNumber = reader->lineNumber;
    place.fileDepth = flow->fileDepth;
    if (flow->fileDepth > 0) {
        place.lineNumber = flow->outside[flow->fileDepth - 1].lineNumber;
        place.offset = flow->outside[flow->fileDepth - 1].lineStart;
    }
    return place;
}

template <typename Flow>
void Jump(Flow* flow, const FlowPlace& place) {
    flow->jumpPending = 1;
    flow->jumpTo = place;
}

// Notes where the program's reading goes on from its furthest line, as a jump or a call leaves it.
template <typename Flow>
void NoteLeavingFurthest(Flow* flow, const LineReader* reader) {
    if (flow->fileDepth == 0 && reader->lineNumber == flow->furthestLine) flow->furthestNext = NextLinePlace(flow, reader);
}

template <typename Flow>
int32_t SeekTo(Flow* flow, LineReader* reader, const FlowPlace& place) {
    NoteLeavingFurthest(flow, reader);
    if (place.fileDepth > 0) flow->outside[place.fileDepth - 1].lineNumber = place.lineNumber - 1;
    else reader->lineNumber = place.lineNumber - 1;
    // A short loop jumps back within the block in the buffer: no seek, no read.
    const uint64_t bufferStart = reader->bytesRead - reader->bufferCount;
    if (reader->bufferCount > 0 && place.offset >= bufferStart && place.offset <= reader->bytesRead) {
        reader->bufferPos = static_cast<uint16_t>(place.offset - bufferStart);
        return 0;
    }
    reader->bufferCount = reader->bufferPos = 0;
    reader->bytesRead = place.offset;
    return FileSeek(reader->file, place.offset);
}

// The jump the last line asked for, taken: 0, or -1 with the reader's error set.
template <typename Flow>
int32_t TakeJump(Flow* flow, LineReader* reader) {
    if (!flow->jumpPending) return 0;
    flow->jumpPending = 0;
    const int32_t error = SeekTo(flow, reader, flow->jumpTo);
    if (error == 0) return 0;
    reader->errorCode = error;
    reader->readStatus = -1;
    return -1;
}

// Progress counts the program's bytes once: lines read again, and an outside file's, add nothing.
template <typename Flow>
void CountProgress(Flow* flow, LineReader* reader) {
    if (flow->fileDepth > 0) {
        auto* outside = &flow->outside[flow->fileDepth - 1];
        reader->progressBytes = outside->callProgress;
        outside->lineNumber += 1;
        outside->lineStart = reader->lineStart;
        reader->lineNumber = outside->callLine;
        reader->lineStart = outside->callStart;
        flow->linesRun += 1;
        return;
    }
    if (reader->lineNumber <= flow->furthestLine) {
        reader->progressBytes = flow->furthestProgress;
        flow->linesRun += 1;
        return;
    }
    flow->furthestLine = reader->lineNumber;
    flow->furthestProgress = reader->progressBytes;
}

// Gives the reader `file` as an outside level's, from its start. Its lines carry the number and
// start of the program's line that led into the outside files (callLine, callStart, from a call in
// the program's file), so the passes' count of the program's own lines is left alone.
template <typename Flow>
auto* EnterOutsideLevel(Flow* flow, LineReader* reader, FileHandle file, int32_t ownsFile, int32_t callLine,
                        uint64_t callStart) {
    NoteLeavingFurthest(flow, reader);
    const auto* caller = flow->fileDepth > 0 ? &flow->outside[flow->fileDepth - 1] : nullptr;
    auto* outside = &flow->outside[flow->fileDepth++];
    outside->file = file;
    outside->ownsFile = ownsFile;
    outside->callerFile = reader->file;
    outside->lineNumber = 0;
    outside->lineStart = 0;
    outside->callLine = caller ? caller->callLine : callLine;
    outside->callStart = caller ? caller->callStart : callStart;
    outside->callProgress = caller ? caller->callProgress : reader->progressBytes;
    reader->file = file;
    reader->bufferCount = reader->bufferPos = 0;
    reader->bytesRead = 0;
    return outside;
}

// Closes the outside file the innermost level opened, and gives the caller's file back to the reader.
template <typename Flow>
void LeaveOutsideFile(Flow* flow, LineReader* reader) {
    assert(flow->fileDepth > 0);
    auto* outside = &flow->outside[flow->fileDepth - 1];
    if (outside->ownsFile) FileClose(outside->file);
    reader->file = outside->callerFile;
    reader->bufferCount = reader->bufferPos = 0;  // the buffer held the outside file's bytes
    reader->lineNumber = outside->callLine;
    reader->progressBytes = outside->callProgress;
    flow->fileDepth -= 1;
}

// After an error or the program's end: back in the program's file, after the furthest line read,
// to read the rest on from there.
template <typename Flow>
void ReadOnAfterFurthest(Flow* flow, LineReader* reader) {
    if (flow->fileDepth == 0 && reader->lineNumber >= flow->furthestLine) {
        flow->jumpPending = 0;  // the reading stands after the furthest line already
        return;
    }
    while (flow->fileDepth > 0) LeaveOutsideFile(flow, reader);
    if (flow->furthestLine > 0) Jump(flow, flow->furthestNext);
}
