// SPDX-License-Identifier: MIT
// The flow of an RS-274/NGC program through its O-word lines, followed while the file is read.
#include "input/ngc/ngc_flow.h"

#include <cassert>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "input/line_reader.h"
#include "input/ngc/ngc_expression.h"
#include "platform/file.h"

namespace {

constexpr int32_t kNgcFrameCall = 0;
constexpr int32_t kNgcFrameWhile = 1;
constexpr int32_t kNgcFrameDo = 2;
constexpr int32_t kNgcFrameRepeat = 3;

// The O-word keywords, as bits so that a skip can look for several.
constexpr uint32_t kKeySub = 1u << 0;
constexpr uint32_t kKeyEndsub = 1u << 1;
constexpr uint32_t kKeyCall = 1u << 2;
constexpr uint32_t kKeyReturn = 1u << 3;
constexpr uint32_t kKeyIf = 1u << 4;
constexpr uint32_t kKeyElseif = 1u << 5;
constexpr uint32_t kKeyElse = 1u << 6;
constexpr uint32_t kKeyEndif = 1u << 7;
constexpr uint32_t kKeyWhile = 1u << 8;
constexpr uint32_t kKeyEndwhile = 1u << 9;
constexpr uint32_t kKeyDo = 1u << 10;
constexpr uint32_t kKeyRepeat = 1u << 11;
constexpr uint32_t kKeyEndrepeat = 1u << 12;
constexpr uint32_t kKeyBreak = 1u << 13;
constexpr uint32_t kKeyContinue = 1u << 14;

struct Keyword {
    const char* text;
    uint32_t key;
};
// Longest first where one begins another ("endsub" before "end...", "elseif" before "else").
constexpr Keyword kKeywords[] = {
    {"endrepeat", kKeyEndrepeat}, {"endwhile", kKeyEndwhile}, {"continue", kKeyContinue}, {"endsub", kKeyEndsub},
    {"elseif", kKeyElseif},       {"repeat", kKeyRepeat},     {"return", kKeyReturn},     {"endif", kKeyEndif},
    {"break", kKeyBreak},         {"while", kKeyWhile},       {"else", kKeyElse},         {"call", kKeyCall},
    {"sub", kKeySub},             {"if", kKeyIf},             {"do", kKeyDo},
};

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }

// One O-word line: its name ("100" or "<name>"), its keyword, and where the rest begins.
struct OWord {
    char name[kNgcNameSize];
    uint32_t key;  // 0: an O-word alone, a program number
    int32_t rest;
};

// Reads the O-word at the start of a cleaned line. Returns 0, or kNgcBadOWord.
int32_t ReadOWord(const char* line, OWord* word) {
    int32_t at = 1;
    int32_t length = 0;
    if (line[at] == '<') {
        while (line[at] != '\0' && line[at] != '>' && length < kNgcNameSize - 2) word->name[length++] = Lower(line[at++]);
        if (line[at] != '>') return kNgcBadOWord;
        word->name[length++] = line[at++];
    } else {
        while (line[at] == '0' && line[at + 1] >= '0' && line[at + 1] <= '9') ++at;
        while (line[at] >= '0' && line[at] <= '9' && length < kNgcNameSize - 1) word->name[length++] = line[at++];
        if (length == 0) return kNgcBadOWord;
    }
    word->name[length] = '\0';
    word->key = 0;
    if (line[at] == '\0') {
        word->rest = at;
        return 0;
    }
    for (const Keyword& k : kKeywords) {
        const size_t n = strlen(k.text);
        size_t i = 0;
        while (i < n && Lower(line[at + static_cast<int32_t>(i)]) == k.text[i]) ++i;
        if (i == n) {
            word->key = k.key;
            word->rest = at + static_cast<int32_t>(n);
            return 0;
        }
    }
    return kNgcBadOWord;
}

// Stops the program at `place`, a line of the program's file or of an outside one; `reason` given
// stands for the code's text.
void FailAt(NgcFlow* flow, int32_t code, const NgcPlace& place, const char* reason = nullptr) {
    if (flow->error != kNgcOk) return;
    flow->error = code;
    flow->errorOutside = place.fileDepth > 0 ? 1 : 0;
    flow->errorLine = place.fileDepth > 0 ? flow->outside[0].callLine : place.lineNumber;
    int32_t at = 0;
    if (place.fileDepth > 0) {
        const char* name = flow->outside[place.fileDepth - 1].name;  // "<name>"
        at = snprintf(flow->errorText, sizeof flow->errorText, "%.*s.ngc: ", static_cast<int>(strlen(name) - 2), name + 1);
        if (at < 0 || at >= static_cast<int32_t>(sizeof flow->errorText)) at = 0;
    }
    char* text = flow->errorText + at;
    const size_t room = sizeof flow->errorText - static_cast<size_t>(at);
    if (code == kNgcLoopWithoutEnd)
        snprintf(text, room, "line %d: loop did not end by line %lld", place.lineNumber,
                 static_cast<long long>(flow->mostLinesRun));
    else
        snprintf(text, room, "line %d: %s", place.lineNumber, reason ? reason : NgcFlowErrorText(code));
}

void Fail(NgcFlow* flow, const LineReader* reader, int32_t code) { FailAt(flow, code, ThisLinePlace(flow, reader)); }

NgcFrame* TopFrame(NgcFlow* flow) { return flow->frameCount > 0 ? &flow->frames[flow->frameCount - 1] : nullptr; }

bool PushFrame(NgcFlow* flow, const LineReader* reader, int32_t kind, const char* name, const NgcPlace& place) {
    if (flow->frameCount == kNgcMostFrames) {
        Fail(flow, reader, kNgcTooManyOpen);
        return false;
    }
    NgcFrame* frame = &flow->frames[flow->frameCount++];
    *frame = NgcFrame{};
    frame->kind = kind;
    strcpy(frame->name, name);
    frame->place = place;
    frame->openedAt = reader->lineNumber;
    return true;
}

void Skip(NgcFlow* flow, const LineReader* reader, const char* name, uint32_t until, int32_t acts) {
    flow->skipping = 1;
    strcpy(flow->skipName, name);
    flow->skipUntil = until;
    flow->skipActs = acts;
    flow->skipFrom = ThisLinePlace(flow, reader);
}

const NgcSubroutine* FindSubroutine(const NgcFlow* flow, const char* name) {
    for (int32_t i = 0; i < flow->subroutineCount; ++i)
        if (strcmp(flow->subroutines[i].name, name) == 0) return &flow->subroutines[i];
    return nullptr;
}

// A subroutine the reading can jump to from where it reads: the program's own are noted in its file,
// and a jump from an outside file into the program's would read the wrong file.
const NgcSubroutine* KnownSubroutine(const NgcFlow* flow, const char* name) {
    return flow->fileDepth == 0 ? FindSubroutine(flow, name) : nullptr;
}

void NoteSubroutine(NgcFlow* flow, const LineReader* reader, const char* name) {
    if (FindSubroutine(flow, name) || flow->fileDepth > 0) return;  // an outside file's are read anew each call
    if (flow->subroutineCount == kNgcMostSubroutines) {
        Fail(flow, reader, kNgcTooManyOpen);
        return;
    }
    NgcSubroutine* sub = &flow->subroutines[flow->subroutineCount++];
    strcpy(sub->name, name);
    sub->body = NextLinePlace(flow, reader);
}

// Evaluates the bracketed value at line[*at]; false after an error, which stops the flow.
bool Evaluate(NgcFlow* flow, const LineReader* reader, const char* line, int32_t* at, double* value) {
    const int32_t result = ReadNgcValue(&flow->parameters, line, at, value);
    if (result != kNgcOk) Fail(flow, reader, result);
    return result == kNgcOk;
}

// `from` is the call's line, which its errors name (a subroutine found further on is entered at its "sub" line).
void EnterCall(NgcFlow* flow, const LineReader* reader, const char* name, const NgcPlace& returnTo, int32_t outside,
               const NgcPlace& from) {
    if (!PushFrame(flow, reader, kNgcFrameCall, name, returnTo)) return;
    flow->frames[flow->frameCount - 1].intoOutside = outside;
    const int32_t result = EnterNgcCall(&flow->parameters, flow->callArguments, flow->callArgumentCount);
    if (result != kNgcOk) FailAt(flow, result, from);
}

void Call(NgcFlow* flow, const LineReader* reader, const char* line, const OWord& word) {
    int32_t at = word.rest;
    flow->callArgumentCount = 0;
    while (line[at] == '[') {
        double value = 0;
        if (!Evaluate(flow, reader, line, &at, &value)) return;
        if (flow->callArgumentCount < kNgcSubroutineArguments) flow->callArguments[flow->callArgumentCount++] = value;
    }
    if (line[at] != '\0') {
        Fail(flow, reader, kNgcBadOWord);  // arguments are bracketed values, and nothing follows them
        return;
    }
    flow->callReturn = NextLinePlace(flow, reader);
    const NgcSubroutine* sub = KnownSubroutine(flow, word.name);
    if (sub) {
        EnterCall(flow, reader, word.name, flow->callReturn, 0, ThisLinePlace(flow, reader));
        Jump(flow, sub->body);
        return;
    }
    // Defined further on, or in a file of its own: looked for as the reading goes on.
    Skip(flow, reader, word.name, kKeySub, 1);
    flow->searching = 1;
    flow->searchDepth = flow->fileDepth;
}

void Return(NgcFlow* flow, LineReader* reader) {
    while (flow->frameCount > 0 && TopFrame(flow)->kind != kNgcFrameCall) flow->frameCount -= 1;
    NgcFrame* call = TopFrame(flow);
    if (!call) {
        Fail(flow, reader, kNgcReturnOutsideCall);
        return;
    }
    LeaveNgcCall(&flow->parameters);
    if (call->profile) flow->profileFrames -= 1;
    flow->frameCount -= 1;
    if (call->intoOutside) LeaveOutsideFile(flow, reader);
    Jump(flow, call->place);
}

// The innermost loop of this name, with the frames above it dropped; null (and the flow stopped) if none.
NgcFrame* OpenLoop(NgcFlow* flow, const LineReader* reader, const char* name) {
    for (int32_t i = flow->frameCount - 1; i >= 0 && flow->frames[i].kind != kNgcFrameCall; --i) {
        if (strcmp(flow->frames[i].name, name) != 0) continue;
        flow->frameCount = i + 1;
        return &flow->frames[i];
    }
    Fail(flow, reader, kNgcLoopMismatch);
    return nullptr;
}

bool IsTopLoop(NgcFlow* flow, int32_t kind, const char* name) {
    const NgcFrame* top = TopFrame(flow);
    return top && top->kind == kind && strcmp(top->name, name) == 0;
}

void While(NgcFlow* flow, LineReader* reader, const char* line, const OWord& word) {
    double condition = 0;
    int32_t at = word.rest;
    if (!Evaluate(flow, reader, line, &at, &condition)) return;
    if (IsTopLoop(flow, kNgcFrameDo, word.name)) {
        // The end of a do loop: back to its body while the condition holds.
        if (condition != 0) Jump(flow, TopFrame(flow)->place);
        else flow->frameCount -= 1;
        return;
    }
    if (condition == 0) Skip(flow, reader, word.name, kKeyEndwhile, 0);
    else PushFrame(flow, reader, kNgcFrameWhile, word.name, ThisLinePlace(flow, reader));
}

void EndRepeat(NgcFlow* flow, const LineReader* reader, const OWord& word) {
    NgcFrame* loop = OpenLoop(flow, reader, word.name);
    if (!loop) return;
    loop->repeatsLeft -= 1;
    if (loop->repeatsLeft >= 1) Jump(flow, loop->place);
    else flow->frameCount -= 1;
}

void Break(NgcFlow* flow, const LineReader* reader, const OWord& word) {
    NgcFrame* loop = OpenLoop(flow, reader, word.name);
    if (!loop) return;
    const int32_t kind = loop->kind;
    flow->frameCount -= 1;
    const uint32_t end = kind == kNgcFrameWhile ? kKeyEndwhile : kind == kNgcFrameRepeat ? kKeyEndrepeat : kKeyWhile;
    Skip(flow, reader, word.name, end, 0);
}

void Continue(NgcFlow* flow, const LineReader* reader, const OWord& word) {
    NgcFrame* loop = OpenLoop(flow, reader, word.name);
    if (!loop) return;
    if (loop->kind == kNgcFrameWhile) {
        flow->frameCount -= 1;
        Jump(flow, loop->place);
    } else if (loop->kind == kNgcFrameRepeat) {
        loop->repeatsLeft -= 1;
        if (loop->repeatsLeft >= 1) {
            Jump(flow, loop->place);
        } else {
            flow->frameCount -= 1;
            Skip(flow, reader, word.name, kKeyEndrepeat, 0);
        }
    } else {
        Skip(flow, reader, word.name, kKeyWhile, 1);  // the do loop's while decides
    }
}

void If(NgcFlow* flow, const LineReader* reader, const char* line, const OWord& word) {
    double condition = 0;
    int32_t at = word.rest;
    if (!Evaluate(flow, reader, line, &at, &condition)) return;
    if (condition == 0) Skip(flow, reader, word.name, kKeyElseif | kKeyElse | kKeyEndif, 1);
}

void Act(NgcFlow* flow, LineReader* reader, const char* line, const OWord& word) {
    switch (word.key) {
    case 0: return;  // a program number
    case kKeySub:
        NoteSubroutine(flow, reader, word.name);
        Skip(flow, reader, word.name, kKeyEndsub, 0);
        return;
    case kKeyEndsub:
    case kKeyReturn: {
        // "return [value]" gives the caller #<_value>.
        int32_t at = word.rest;
        double value = 0;
        const bool given = line[at] == '[';
        if (given && !Evaluate(flow, reader, line, &at, &value)) return;
        flow->parameters.machine.value = given ? value : 0.0;
        flow->parameters.machine.valueReturned = given ? 1 : 0;
        Return(flow, reader);
        return;
    }
    case kKeyCall: Call(flow, reader, line, word); return;
    case kKeyIf: If(flow, reader, line, word); return;
    case kKeyElseif:
    case kKeyElse: Skip(flow, reader, word.name, kKeyEndif, 0); return;  // a branch before it was taken
    case kKeyEndif: return;
    case kKeyWhile: While(flow, reader, line, word); return;
    case kKeyEndwhile: {
        NgcFrame* loop = OpenLoop(flow, reader, word.name);
        if (!loop) return;
        flow->frameCount -= 1;
        Jump(flow, loop->place);
        return;
    }
    case kKeyDo: PushFrame(flow, reader, kNgcFrameDo, word.name, NextLinePlace(flow, reader)); return;
    case kKeyRepeat: {
        double count = 0;
        int32_t at = word.rest;
        if (!Evaluate(flow, reader, line, &at, &count)) return;
        if (count >= 1 && PushFrame(flow, reader, kNgcFrameRepeat, word.name, NextLinePlace(flow, reader)))
            TopFrame(flow)->repeatsLeft = count;
        else if (count < 1) Skip(flow, reader, word.name, kKeyEndrepeat, 0);
        return;
    }
    case kKeyEndrepeat: EndRepeat(flow, reader, word); return;
    case kKeyBreak: Break(flow, reader, word); return;
    case kKeyContinue: Continue(flow, reader, word); return;
    default: return;
    }
}

// The O-word line a skip was looking for: the skip ends, and the line may act.
void Arrive(NgcFlow* flow, LineReader* reader, const char* line, const OWord& word) {
    flow->skipping = 0;
    if (flow->searching) {
        flow->searching = 0;
        NoteSubroutine(flow, reader, word.name);
        EnterCall(flow, reader, word.name, flow->callReturn, flow->fileDepth > flow->searchDepth ? 1 : 0, flow->skipFrom);
        return;
    }
    if (!flow->skipActs) return;
    if (word.key == kKeyElseif) {
        OWord asIf = word;
        asIf.key = kKeyIf;
        If(flow, reader, line, asIf);
    } else if (word.key == kKeyWhile) {
        While(flow, reader, line, word);
    }
}

// Where outside subroutine files are looked for: the program's folder, then the user's. Returns 0
// and the file, ENOENT if there is none, or why the first one found could not be opened.
int32_t OpenOutsideFile(NgcFlow* flow, const char* name, FileHandle* file) {
    // "<name>": a file name, never a path.
    const size_t length = strlen(name);
    if (length < 3 || name[0] != '<' || strchr(name, '/') || name[1] == '.') return ENOENT;
    char path[kNgcFolderSize + kNgcNameSize + 8];
    const char* folders = flow->subroutineFolders;
    const char* folder = flow->folder;
    size_t folderLength = strlen(flow->folder);
    int32_t firstError = ENOENT;
    for (;;) {
        snprintf(path, sizeof path, "%.*s%s%.*s.ngc", static_cast<int>(folderLength), folder,
                 folderLength > 0 && folder[folderLength - 1] != '/' ? "/" : "", static_cast<int>(length - 2), name + 1);
        const int32_t error = FileOpenRead(path, file);
        if (error == 0) return 0;
        if (firstError == ENOENT && error != ENOTDIR) firstError = error;
        if (*folders == '\0') return firstError;
        folder = folders;
        const char* colon = strchr(folders, ':');
        folderLength = colon ? static_cast<size_t>(colon - folders) : strlen(folders);
        folders = colon ? colon + 1 : folders + folderLength;
    }
}

// Opens the searched subroutine's own file: 1, or 0 if there is none. Past the table it stops the
// program with the calls' depth error (each outside file open is a call open).
int32_t EnterOutsideFile(NgcFlow* flow, LineReader* reader) {
    static_assert(kNgcMostOutsideFiles >= kNgcMostCallDepth);
    if (flow->fileDepth == kNgcMostOutsideFiles) {
        FailAt(flow, kNgcCallsTooDeep, flow->skipFrom);
        return 0;
    }
    // A subroutine called again while its file is open (a recursion) reads the same open file:
    // each level seeks where it reads, so one read-ahead block serves them all.
    FileHandle file = kNoFile;
    int32_t ownsFile = 1;
    for (int32_t i = 0; i < flow->fileDepth && ownsFile; ++i) {
        if (strcmp(flow->outside[i].name, flow->skipName) != 0) continue;
        file = flow->outside[i].file;
        ownsFile = 0;
    }
    if (ownsFile) {
        const int32_t error = OpenOutsideFile(flow, flow->skipName, &file);
        if (error == ENOENT) return 0;
        if (error != 0) {
            // It is there but cannot be read (no free file, no permission): said so, not "missing".
            char reason[kNgcNameSize + 80];
            const char* name = flow->skipName;
            snprintf(reason, sizeof reason, "cannot open %.*s.ngc: %s", static_cast<int>(strlen(name) - 2), name + 1,
                     FileErrorText(error));
            FailAt(flow, kNgcOutsideFileUnread, flow->skipFrom, reason);
            return 0;
        }
    } else if (FileSeek(file, 0) != 0) {
        return 0;
    }
    assert(flow->fileDepth < kNgcMostOutsideFiles);  // each outside file open belongs to a call open
    // A call from an outside file passes on the program's line that led into it.
    NgcOutsideFile* outside =
        EnterOutsideLevel(flow, reader, file, ownsFile, flow->callReturn.lineNumber - 1, reader->lineStart);
    strcpy(outside->name, flow->skipName);
    return 1;
}

// The end of the file the reader reads: of an outside one, its subroutine's end; of the
// program's, the end, unless a skip or a search was still looking.
int32_t AtEnd(NgcFlow* flow, LineReader* reader) {
    if (flow->skipping && flow->searching && flow->fileDepth == flow->searchDepth && EnterOutsideFile(flow, reader))
        return 1;
    // The error names the line the block began at; the reading's own count stays as it is.
    if (flow->skipping) {
        FailAt(flow, flow->searching ? kNgcMissingSubroutine : kNgcUnclosedBlock, flow->skipFrom);
        return 0;
    }
    if (flow->fileDepth > 0) {
        Return(flow, reader);
        return 1;
    }
    if (flow->frameCount > 0) FailAt(flow, kNgcUnclosedBlock, NgcPlace{0, TopFrame(flow)->openedAt, 0});
    return 0;
}

// The line an endless loop is named by: its innermost open loop's, else the line just read.
void StopEndlessLoop(NgcFlow* flow, const LineReader* reader) {
    if (flow->frameCount > 0 && flow->fileDepth == 0) FailAt(flow, kNgcLoopWithoutEnd, NgcPlace{0, TopFrame(flow)->openedAt, 0});
    else Fail(flow, reader, kNgcLoopWithoutEnd);
}

// After an error: back in the program's file, after the furthest line read, to read on from there.
void LeaveAfterError(NgcFlow* flow, LineReader* reader) {
    flow->errorHandled = 1;
    flow->skipping = 0;
    flow->frameCount = 0;
    flow->profileFrames = 0;
    ReadOnAfterFurthest(flow, reader);
}

}  // namespace

void BeginNgcFlow(NgcFlow* flow, const char* programFile, const char* subroutineFolders, int64_t mostLinesRun) {
    flow->mostLinesRun = mostLinesRun > 0 ? mostLinesRun : kNgcMostLinesRun;
    ResetNgcParameters(&flow->parameters);
    flow->subroutineCount = 0;
    flow->frameCount = 0;
    flow->profileFrames = 0;
    flow->skipping = 0;
    flow->searching = 0;
    flow->jumpPending = 0;
    flow->fileDepth = 0;
    flow->linesRun = 0;
    flow->furthestLine = 0;
    flow->furthestProgress = 0;
    flow->used = 0;
    flow->percentOpened = 0;
    flow->ended = 0;
    flow->following = 0;
    flow->held = 0;
    flow->heldUncounted = 0;
    flow->error = kNgcOk;
    flow->errorHandled = 0;
    flow->errorLine = 0;
    flow->errorOutside = 0;
    flow->searchDepth = 0;
    flow->furthestNext = NgcPlace{};
    flow->errorText[0] = '\0';
    flow->folder[0] = '\0';
    const char* slash = programFile ? strrchr(programFile, '/') : nullptr;
    if (slash && slash - programFile + 1 < kNgcFolderSize) {
        memcpy(flow->folder, programFile, static_cast<size_t>(slash - programFile + 1));
        flow->folder[slash - programFile + 1] = '\0';
    }
    snprintf(flow->subroutineFolders, sizeof flow->subroutineFolders, "%s", subroutineFolders ? subroutineFolders : "");
}

int32_t NextNgcLine(NgcFlow* flow, LineReader* reader, char* line, int32_t* disposition) {
    *disposition = kNgcLinePassedOver;
    // The usual line first: read on in the program's own file, no jump, no hold, no skip, no error,
    // and no O-word; any other is handed to the whole path below as a held line not yet counted.
    if ((flow->held | flow->jumpPending | flow->fileDepth | flow->skipping | flow->error | flow->ended) == 0) {
        int32_t tooLong = 0;
        const int32_t result = ReadModernLine(reader, line, &tooLong);
        if (result == kLineRead && line[0] != 'o' && line[0] != 'O' && line[0] != '%' && line[0] != '*' &&
            reader->lineNumber > flow->furthestLine) {
            flow->furthestLine = reader->lineNumber;
            flow->furthestProgress = reader->progressBytes;
            *disposition = tooLong ? kNgcLineTooLong : kNgcLineWords;
            return result;
        }
        flow->held = 1;
        flow->heldResult = result;
        flow->heldTooLong = tooLong;
        flow->heldUncounted = 1;
    }
    for (;;) {
        if (!flow->held) line[0] = '\0';  // a held line is still there, to be given again
        if ((flow->error != kNgcOk || flow->ended) && !flow->errorHandled) LeaveAfterError(flow, reader);
        if (TakeJump(flow, reader) != 0) return -1;
        int32_t tooLong = 0;
        int32_t result;
        const bool again = flow->held != 0;
        const bool uncounted = again && flow->heldUncounted != 0;
        if (again) {
            flow->held = 0;
            flow->heldUncounted = 0;
            result = flow->heldResult;
            tooLong = flow->heldTooLong;
        } else {
            if (flow->fileDepth > 0) reader->lineNumber = flow->outside[flow->fileDepth - 1].lineNumber;
            result = ReadModernLine(reader, line, &tooLong);
        }
        if (result < 0) return result;
        if (result == kEndOfFile) {
            if (flow->fileDepth > 0) reader->lineNumber = flow->outside[flow->fileDepth - 1].callLine;
            if (flow->error == kNgcOk && !flow->ended && AtEnd(flow, reader)) continue;
            if ((flow->error != kNgcOk || flow->ended) && !flow->errorHandled) {
                // Stopped at the program's own end (a block left open there): nothing is left to pass
                // over, and reading the end again would count a line more. Else read on to the end.
                if (flow->fileDepth == 0 && reader->lineNumber > flow->furthestLine) {
                    flow->errorHandled = 1;
                    return result;
                }
                continue;
            }
            return result;
        }
        if (flow->error != kNgcOk || flow->ended) return result;
        if (!again || uncounted) CountProgress(flow, reader);
        // The line rules' sections, in the program's own file: the "%" after the one that began
        // the program ends it, as a controller stops there.
        if (line[0] == '*' && flow->fileDepth == 0) flow->percentOpened = 0;
        if (line[0] == '%' && flow->fileDepth == 0 && !flow->skipping) {
            if (flow->percentOpened) EndNgcProgram(flow);
            flow->percentOpened = 1;
        }
        if (flow->linesRun > flow->mostLinesRun) {
            StopEndlessLoop(flow, reader);
            return kLineRead;
        }
        const bool oWord = line[0] == 'o' || line[0] == 'O';
        if (!oWord) {
            if (!flow->skipping) *disposition = tooLong ? kNgcLineTooLong : kNgcLineWords;
            return result;
        }
        OWord word;
        if (ReadOWord(line, &word) != 0) {
            if (!flow->skipping) Fail(flow, reader, kNgcBadOWord);
            return result;
        }
        if (word.key == 0) return result;  // a program number: nothing to follow
        flow->used = 1;
        if (!flow->following) {
            flow->held = 1;
            flow->heldResult = result;
            flow->heldTooLong = tooLong;
            *disposition = kNgcLineHeld;
            return result;
        }
        if (flow->skipping) {
            if ((word.key & flow->skipUntil) != 0 && strcmp(word.name, flow->skipName) == 0) Arrive(flow, reader, line, word);
            else if (flow->searching && word.key == kKeySub) NoteSubroutine(flow, reader, word.name);
            return result;
        }
        Act(flow, reader, line, word);
        return result;
    }
}

bool CallNgcProfile(NgcFlow* flow, const LineReader* reader, double number) {
    if (!(number >= 0 && number < 1e9) || std::fabs(number - std::round(number)) > 1e-4) return false;
    char name[kNgcNameSize];
    snprintf(name, sizeof name, "%ld", std::lround(number));
    const NgcSubroutine* sub = KnownSubroutine(flow, name);
    if (!sub || flow->error != kNgcOk) return false;
    flow->callArgumentCount = 0;
    EnterCall(flow, reader, name, NextLinePlace(flow, reader), 0, ThisLinePlace(flow, reader));
    if (flow->error != kNgcOk) return false;
    flow->frames[flow->frameCount - 1].profile = 1;
    flow->profileFrames += 1;
    Jump(flow, sub->body);
    return true;
}

void HoldNgcLine(NgcFlow* flow, int32_t result) {
    flow->held = 1;
    flow->heldResult = result;
    flow->heldTooLong = 0;
}

void StopNgcFlow(NgcFlow* flow, const LineReader* reader, int32_t code) { Fail(flow, reader, code); }

void AbandonNgcFlow(NgcFlow* flow) {
    if (flow->error == kNgcOk) flow->error = kNgcStoppedByPass;
}

void EndNgcProgram(NgcFlow* flow) {
    flow->ended = 1;
    flow->used = 1;
}

void EndNgcFlow(NgcFlow* flow, LineReader* reader) {
    while (flow->fileDepth > 0) LeaveOutsideFile(flow, reader);
}

const char* NgcFlowErrorText(int32_t code) {
    switch (code) {
    case kNgcMissingSubroutine: return "call to a missing subroutine";
    case kNgcReturnOutsideCall: return "return outside a subroutine";
    case kNgcLoopWithoutEnd: return "loop did not end";
    case kNgcUnclosedBlock: return "the file ends before the end of this O-word block";
    case kNgcBadOWord: return "bad O-word";
    case kNgcTooManyOpen: return "too many subroutines, calls or loops";
    case kNgcOutsideFileUnread: return "the subroutine's file cannot be opened";
    case kNgcLoopMismatch: return "end, break or continue of no open loop of this name";
    case kNgcStoppedByPass: return "stopped";
    default: return NgcErrorText(code);
    }
}
