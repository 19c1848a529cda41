// SPDX-License-Identifier: MIT
// A few measured extents, keyed by the file's identity and the reading, replaced least recently used first.
#include "run/extents_cache.h"

#include <cstring>

namespace {

// 0 when the request's reading cannot be kept (axis letters too long for the key, a tool table).
int32_t MakeReadingKey(const ViewRequest* request, ReadingKey* key) {
    memset(key, 0, sizeof *key);
    if (request->toolTableFile != nullptr) return 0;  // the table may change under the same program
    const char* letters = request->axisLetters ? request->axisLetters : "";
    size_t length = strlen(letters);
    if (length >= sizeof key->axisLetters) return 0;
    memcpy(key->axisLetters, letters, length);
    key->options = request->options & ~kOptionMeasureOnly;  // a run that ends after measuring reads as any
    key->dialect = request->dialect;
    return 1;
}

bool SameReading(const ReadingKey& a, const ReadingKey& b) {
    return memcmp(a.axisLetters, b.axisLetters, sizeof a.axisLetters) == 0 && a.options == b.options &&
           a.dialect == b.dialect;
}

KeptExtents Kept(const ViewState* state, const ProgramFigures& figures) {
    return {state->extents, state->progressBytes, figures};
}

}  // namespace

int32_t FindMeasuredExtents(ExtentsCache* cache, FileHandle file, const ViewRequest* request, OpenedFile* opened,
                            KeptExtents* extents) {
    opened->known = FileIdentityOf(file, &opened->identity) == 0;
    ReadingKey reading;
    if (!opened->known || !MakeReadingKey(request, &reading)) return 0;
    for (ExtentsCacheEntry& entry : cache->entries) {
        if (!entry.used || !SameFileIdentity(entry.identity, opened->identity) || !SameReading(entry.reading, reading))
            continue;
        entry.lastUse = ++cache->useClock;
        *extents = entry.extents;
        return 1;
    }
    return 0;
}

void KeepMeasuredExtents(ExtentsCache* cache, const OpenedFile& opened, const ViewState* state,
                         const ProgramFigures& figures, const ViewRequest* request) {
    FileIdentity now;
    ReadingKey reading;
    // A file written while it was measured may have given extents of neither version, and one
    // written just now may be written again without a new identity.
    if (!opened.known || FileIdentityOf(state->file, &now) != 0 || !SameFileIdentity(now, opened.identity) ||
        FileChangedLately(&now) || !MakeReadingKey(request, &reading))
        return;
    ExtentsCacheEntry* slot = &cache->entries[0];
    for (ExtentsCacheEntry& entry : cache->entries) {
        if (entry.used && SameFileIdentity(entry.identity, now) && SameReading(entry.reading, reading)) {
            slot = &entry;
            break;
        }
        if (!entry.used || (slot->used && entry.lastUse < slot->lastUse)) slot = &entry;
    }
    slot->used = 1;
    slot->lastUse = ++cache->useClock;
    slot->identity = now;
    slot->reading = reading;
    slot->extents = Kept(state, figures);
}

void RestoreMeasuredExtents(const KeptExtents* extents, ViewState* state, ProgramFigures* figures) {
    state->extents = extents->extents;
    state->progressBytes = extents->progressBytes;
    *figures = extents->figures;
}

void ClearExtentsCache(ExtentsCache* cache) { memset(cache, 0, sizeof *cache); }
