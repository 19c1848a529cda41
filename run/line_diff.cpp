// SPDX-License-Identifier: MIT
// The streaming line diff: rings of line hashes, a resynchronisation by the nearest equal run.
#include "run/line_diff.h"

#include <cstring>
#include <initializer_list>

#include "platform/clock.h"

namespace {

constexpr int32_t kRingMask = kDiffWindow - 1;
constexpr int32_t kSlotMask = 2 * kDiffWindow - 1;

uint64_t LineHash(const char* text) {
    uint64_t h = 1469598103934665603ull;  // FNV-1a
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p) h = (h ^ *p) * 1099511628211ull;
    return h;
}

uint64_t At(const DiffSide& side, int32_t i) { return side.hashes[(side.head + i) & kRingMask]; }

// Reads lines until the ring is full or the file ends; 0, or the errno value of a failed read.
int32_t Fill(DiffSide* side) {
    char line[kLineBufferSize];
    while (!side->ended && side->count < kDiffWindow) {
        const int32_t result = ReadLineText(&side->reader, line, side->dialect);
        if (result < 0) return side->reader.errorCode ? side->reader.errorCode : 5;
        if (result == kEndOfFile) {
            side->ended = 1;
            break;
        }
        side->hashes[(side->head + side->count) & kRingMask] = LineHash(line);
        ++side->count;
    }
    return 0;
}

void Drop(DiffSide* side, int32_t lines) {
    side->head = (side->head + lines) & kRingMask;
    side->count -= lines;
    side->headLine += lines;
}

void AddHunk(LineDiff* diff, int32_t firstCount, int32_t secondCount) {
    const DiffHunk hunk = {diff->sides[0].headLine, firstCount, diff->sides[1].headLine, secondCount};
    diff->differingLines[0] += firstCount;
    diff->differingLines[1] += secondCount;
    DiffHunk* last = diff->hunkCount > 0 ? &diff->hunks[diff->hunkCount - 1] : nullptr;
    if (last && last->firstLine + last->firstCount == hunk.firstLine &&
        last->secondLine + last->secondCount == hunk.secondLine) {
        last->firstCount += firstCount;  // a difference that goes on past a window is one
        last->secondCount += secondCount;
    } else if (diff->hunkCount < kMostDiffHunks) {
        diff->hunks[diff->hunkCount++] = hunk;
    } else {
        ++diff->hunksDropped;
    }
    Drop(&diff->sides[0], firstCount);
    Drop(&diff->sides[1], secondCount);
}

// Whether the runs from i of the first and j of the second are equal for kDiffResyncLines lines, or
// to both files' ends.
bool EqualRun(const DiffSide& a, int32_t i, const DiffSide& b, int32_t j) {
    for (int32_t k = 0; k < kDiffResyncLines; ++k) {
        const bool endA = i + k >= a.count, endB = j + k >= b.count;
        if (endA || endB) return endA && endB && a.ended && b.ended;
        if (At(a, i + k) != At(b, j + k)) return false;
    }
    return true;
}

// The heads differ: the nearest equal run (least i + j) within the rings ends the difference.
void Resynchronise(LineDiff* diff) {
    DiffSide& a = diff->sides[0];
    DiffSide& b = diff->sides[1];
    if (a.count == 0 || b.count == 0) {
        AddHunk(diff, a.count, b.count);  // one program has ended: the other's lines are its own
        return;
    }
    for (int32_t& first : diff->slotFirst) first = -1;
    for (int32_t j = b.count - 1; j >= 0; --j) {
        const int32_t slot = static_cast<int32_t>(At(b, j) & kSlotMask);
        diff->slotNext[j] = diff->slotFirst[slot];
        diff->slotFirst[slot] = j;
    }
    int32_t bestI = -1, bestJ = -1;
    for (int32_t i = 0; i < a.count && (bestI < 0 || i < bestI + bestJ); ++i) {
        for (int32_t j = diff->slotFirst[At(a, i) & kSlotMask]; j >= 0; j = diff->slotNext[j]) {
            if (bestI >= 0 && i + j >= bestI + bestJ) break;
            if (At(a, i) == At(b, j) && EqualRun(a, i, b, j)) {
                bestI = i;
                bestJ = j;
                break;
            }
        }
    }
    if (bestI >= 0) {
        AddHunk(diff, bestI, bestJ);
        return;
    }
    // Whatever is left at the files' ends differs; a full window without equal lines is given up.
    if (a.ended && b.ended && (a.count < kDiffWindow && b.count < kDiffWindow)) {
        AddHunk(diff, a.count, b.count);
        return;
    }
    if (diff->gaveUp++ == 0) {
        diff->gaveUpLine[0] = a.headLine;
        diff->gaveUpLine[1] = b.headLine;
    }
    AddHunk(diff, a.count, b.count);
}

void CloseSides(LineDiff* diff) {
    for (DiffSide& side : diff->sides) {
        FileClose(side.reader.file);
        side.reader.file = kNoFile;
    }
}

// The hunks' index on one side: the last difference that begins at or before `line`, or -1.
int32_t LastStartingBy(const LineDiff* diff, int32_t side, int32_t line) {
    int32_t low = 0, high = diff->hunkCount;  // the first that begins after `line`
    while (low < high) {
        const int32_t mid = (low + high) / 2;
        const DiffHunk& h = diff->hunks[mid];
        if ((side == 0 ? h.firstLine : h.secondLine) <= line) low = mid + 1;
        else high = mid;
    }
    return low - 1;
}

}  // namespace

int32_t BeginLineDiff(LineDiff* diff, const char* firstName, int32_t firstDialect, const char* secondName,
                      int32_t secondDialect) {
    diff->hunkCount = 0;
    diff->hunksDropped = 0;
    diff->differingLines[0] = diff->differingLines[1] = 0;
    diff->gaveUp = 0;
    diff->gaveUpLine[0] = diff->gaveUpLine[1] = 0;
    diff->over = 0;
    const char* names[2] = {firstName, secondName};
    const int32_t dialects[2] = {firstDialect, secondDialect};
    for (int s = 0; s < 2; ++s) {
        DiffSide& side = diff->sides[s];
        memset(&side.reader, 0, sizeof side.reader);
        side.dialect = dialects[s];
        side.ended = 0;
        side.head = 0;
        side.count = 0;
        side.headLine = 1;
    }
    for (int s = 0; s < 2; ++s) {
        const int32_t error = FileOpenRead(names[s], &diff->sides[s].reader.file);
        if (error != 0) {
            diff->sides[s].reader.file = kNoFile;
            CloseSides(diff);
            diff->over = 1;
            return error;
        }
    }
    return 0;
}

int32_t StepLineDiff(LineDiff* diff, uint32_t milliseconds) {
    if (diff->over) return 0;
    DiffSide& a = diff->sides[0];
    DiffSide& b = diff->sides[1];
    const uint32_t t0 = TickCount();
    for (int32_t round = 1;; ++round) {
        if ((round & 63) == 0 && !ElapsedSurelyBelow(t0, milliseconds) && TickCount() - t0 >= milliseconds) return 1;
        for (DiffSide* side : {&a, &b}) {
            const int32_t error = Fill(side);
            if (error != 0) {
                CloseSides(diff);
                diff->over = 1;
                return error;
            }
        }
        if (a.count == 0 && b.count == 0) break;
        // Equal lines pass two by two, the rings refilled only when one runs dry.
        int32_t same = 0;
        const int32_t most = a.count < b.count ? a.count : b.count;
        while (same < most && At(a, same) == At(b, same)) ++same;
        if (same > 0) {
            Drop(&a, same);
            Drop(&b, same);
            if (a.count == 0 || b.count == 0) continue;
        }
        if (a.count > 0 && b.count > 0 && At(a, 0) == At(b, 0)) continue;
        if ((a.count < kDiffWindow && !a.ended) || (b.count < kDiffWindow && !b.ended)) continue;
        Resynchronise(diff);
    }
    CloseSides(diff);
    diff->over = 1;
    return 0;
}

void EndLineDiff(LineDiff* diff) {
    CloseSides(diff);
    diff->over = 1;
}

int32_t LineBeside(const LineDiff* diff, int32_t side, int32_t line) {
    const int32_t other = 1 - side;
    const int32_t h = LastStartingBy(diff, side, line);
    if (h < 0) return line;
    const DiffHunk& d = diff->hunks[h];
    const int32_t start = side == 0 ? d.firstLine : d.secondLine;
    const int32_t count = side == 0 ? d.firstCount : d.secondCount;
    const int32_t otherStart = other == 0 ? d.firstLine : d.secondLine;
    const int32_t otherCount = other == 0 ? d.firstCount : d.secondCount;
    if (line < start + count) {
        const int32_t into = line - start;
        return otherStart + (into < otherCount ? into : otherCount > 0 ? otherCount - 1 : 0);
    }
    return otherStart + otherCount + (line - start - count);
}

int32_t DifferenceAt(const LineDiff* diff, int32_t side, int32_t line) {
    const int32_t h = LastStartingBy(diff, side, line);
    if (h < 0) return -1;
    const DiffHunk& d = diff->hunks[h];
    const int32_t start = side == 0 ? d.firstLine : d.secondLine;
    const int32_t count = side == 0 ? d.firstCount : d.secondCount;
    return line < start + count || (count == 0 && line == start) ? h : -1;
}

int32_t NextDifference(const LineDiff* diff, int32_t side, int32_t line, bool forward) {
    const int32_t h = LastStartingBy(diff, side, line);
    if (forward) return h + 1 < diff->hunkCount ? h + 1 : -1;
    if (h < 0) return -1;
    const DiffHunk& d = diff->hunks[h];
    const int32_t start = side == 0 ? d.firstLine : d.secondLine;
    return start < line ? h : h - 1;
}
