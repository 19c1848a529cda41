// SPDX-License-Identifier: MIT
// The extents of files already measured, so that a redraw of an unchanged file skips the measuring pass.
#pragma once
#include <cstdint>

#include "platform/file.h"
#include "state/program_figures.h"
#include "state/view_state.h"

// What the measuring pass leaves in ViewState for the drawing pass and the status texts.
struct KeptExtents {
    MeasuredExtents extents;
    uint64_t progressBytes;  // the measuring pass's share of the progress
    ProgramFigures figures;  // gathered with the extents
};

constexpr int kExtentsCacheEntries = 4;
constexpr int kReadingLettersSize = 8;

// The request fields that change how blocks are read; zoom, pan, area and orientation do not.
struct ReadingKey {
    char axisLetters[kReadingLettersSize];
    int32_t options;
    int32_t dialect;
};

struct ExtentsCacheEntry {
    int32_t used;
    uint32_t lastUse;  // the entry used longest ago is replaced first
    FileIdentity identity;
    ReadingKey reading;
    KeptExtents extents;
};

// Kept by whoever starts runs of the same files again (the window); runs get it by pointer.
struct ExtentsCache {
    ExtentsCacheEntry entries[kExtentsCacheEntries];
    uint32_t useClock;
};

// The identity of a run's file when it was opened.
struct OpenedFile {
    int32_t known;  // 0 when it could not be had
    FileIdentity identity;
};

// Notes in *opened the identity of the run's freshly opened file and looks it up with the request's
// reading. Returns 1 and fills *extents on a match, else 0.
int32_t FindMeasuredExtents(ExtentsCache* cache, FileHandle file, const ViewRequest* request, OpenedFile* opened,
                            KeptExtents* extents);

// Keeps the state's measured extents and the run's figures for the run's file and the request's
// reading, provided the file is still the one opened at the start of the run and was not written in
// the last 100 ms.
void KeepMeasuredExtents(ExtentsCache* cache, const OpenedFile& opened, const ViewState* state,
                         const ProgramFigures& figures, const ViewRequest* request);

// Puts the kept extents and the measuring pass's share of the progress into the state, and the kept
// figures into *figures.
void RestoreMeasuredExtents(const KeptExtents* extents, ViewState* state, ProgramFigures* figures);

// Forgets every entry.
void ClearExtentsCache(ExtentsCache* cache);
