// SPDX-License-Identifier: MIT
// The sparse index of line starts, and lines read from it.
#include "run/line_index.h"

#include <cerrno>
#include <cstring>

#include "input/line_reader.h"

void ClearLineIndex(LineIndex* index, int32_t dialect) {
    index->count = 0;
    index->dialect = dialect;
    index->stride = 1;
    index->lines = 0;
    index->complete = 0;
    index->file = FileIdentity{};
}

void NoteLineStart(LineIndex* index, int32_t lineNumber, uint64_t start) {
    if (lineNumber != index->lines + 1) return;  // only a pass from the file's start is noted
    index->lines = lineNumber;
    if ((lineNumber - 1) % index->stride != 0) return;
    if (index->count == kLineIndexEntries) {
        for (int32_t i = 0; i < kLineIndexEntries / 2; ++i) index->starts[i] = index->starts[2 * i];
        index->count = kLineIndexEntries / 2;
        index->stride *= 2;
        if ((lineNumber - 1) % index->stride != 0) return;
    }
    index->starts[index->count++] = start;
}

void EndLineIndex(LineIndex* index, int32_t lines, FileHandle file) {
    if (lines != index->lines) return;
    index->complete = FileIdentityOf(file, &index->file) == 0 ? 1 : 0;
}

bool LineIndexIsOf(const LineIndex& index, const FileIdentity& file, int32_t dialect) {
    return index.complete && index.dialect == dialect && SameFileIdentity(index.file, file);
}

int32_t OpenIndexedLines(IndexedLines* lines, const LineIndex& index, const char* fileName, int32_t first) {
    CloseIndexedLines(lines);
    lines->reader = LineReader{};
    lines->dialect = index.dialect;
    if (first < 1 || index.count == 0 || first > index.lines + 1) return ERANGE;
    int32_t entry = (first - 1) / index.stride;
    if (entry >= index.count) entry = index.count - 1;
    LineReader* reader = &lines->reader;
    int32_t error = FileOpenRead(fileName, &reader->file);
    if (error != 0) return error;
    error = FileSeek(reader->file, index.starts[entry]);
    if (error != 0) {
        CloseIndexedLines(lines);
        return error;
    }
    reader->bytesRead = index.starts[entry];
    reader->lineNumber = entry * index.stride;
    char text[kLineBufferSize];
    while (reader->lineNumber < first - 1) {
        const int32_t result = NextIndexedLine(lines, text);
        if (result <= 0) {
            CloseIndexedLines(lines);
            return result < 0 ? -result : ERANGE;
        }
    }
    return 0;
}

int32_t NextIndexedLine(IndexedLines* lines, char* text) {
    LineReader* reader = &lines->reader;
    text[0] = '\0';
    if (reader->file == kNoFile) return 0;
    const int32_t result = ReadLineText(reader, text, lines->dialect);
    if (result == kLineRead) return reader->lineNumber;
    if (result == kEndOfFile) return 0;
    return reader->errorCode ? -reader->errorCode : -EIO;
}

void CloseIndexedLines(IndexedLines* lines) {
    FileClose(lines->reader.file);
    lines->reader.file = kNoFile;
}

int32_t ReadIndexedLine(const LineIndex& index, const char* fileName, int32_t lineNumber, char* text, int32_t size) {
    if (size > 0) text[0] = '\0';
    auto lines = std::make_unique<IndexedLines>();
    int32_t error = OpenIndexedLines(lines.get(), index, fileName, lineNumber);
    if (error != 0) return error;
    char line[kLineBufferSize];
    const int32_t got = NextIndexedLine(lines.get(), line);
    CloseIndexedLines(lines.get());
    if (got <= 0) return got < 0 ? -got : ERANGE;
    if (size > 0) {
        strncpy(text, line, static_cast<size_t>(size) - 1);
        text[size - 1] = '\0';
    }
    return 0;
}
