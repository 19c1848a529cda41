// SPDX-License-Identifier: MIT
// The flow of a Fanuc or Haas program, followed while its file is read.
#include "input/fanuc/fanuc_flow.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "input/fanuc/lathe_form.h"
#include "input/fanuc/macro_expression.h"
#include "platform/file.h"
#include "state/lathe_profile.h"

namespace {

constexpr int32_t kFrameCall = 0;
constexpr int32_t kFrameLoop = 1;

constexpr int32_t kSearchNone = 0;
constexpr int32_t kSearchProgram = 1;   // an O line of this number
constexpr int32_t kSearchSequence = 2;  // a line of this N number in the running program

bool Digit(char c) { return c >= '0' && c <= '9'; }

// Blanks and comments out, letters in upper case; ";" ends the block, and double-quoted texts are
// passed over as the other readings pass them. The first comment's text is kept for an alarm's
// message. Returns whether the block reads the machine's state, which must be followed then: a
// macro's values, or the system in force that G68 turns and G69 gives back.
// The first comment of the line just read, from its raw text read again (the cleaned line has
// none): an alarm's message. The reader is left as it was.
void LineComment(const FanucFlow* flow, LineReader* reader, char* message, size_t size) {
    message[0] = '\0';
    const LineReader saved = *reader;
    const uint64_t offset = flow->fileDepth > 0 ? flow->outside[flow->fileDepth - 1].lineStart : reader->lineStart;
    reader->bufferCount = reader->bufferPos = 0;
    reader->bytesRead = offset;
    char raw[kLineBufferSize];
    if (FileSeek(reader->file, offset) == 0 && ReadLineText(reader, raw, kDialectModern) == kLineRead) {
        const char* open = strchr(raw, '(');
        if (open) {
            const char* close = strchr(open, ')');
            const size_t n = close ? static_cast<size_t>(close - open - 1) : strlen(open + 1);
            snprintf(message, size, "%.*s", static_cast<int>(n), open + 1);
        }
    }
    *reader = saved;
    FileSeek(reader->file, reader->bytesRead);
}

// The program number of an "O1234" or ":1234" line, or -1.
int32_t ProgramNumberOf(const char* text) {
    if (text[0] != 'O' && text[0] != ':') return -1;
    if (!Digit(text[1])) return -1;
    int32_t number = 0;
    for (int32_t i = 1; Digit(text[i]); ++i) number = number < 100000000 ? number * 10 + (text[i] - '0') : number;
    return number;
}

// Where a block begins after a block delete and its sequence number; *sequence the N number or -1.
int32_t BlockStart(const char* text, int32_t* sequence) {
    int32_t at = 0;
    if (text[at] == '/') at += Digit(text[at + 1]) ? 2 : 1;
    *sequence = -1;
    if (text[at] == 'N' && Digit(text[at + 1])) {
        int32_t number = 0;
        at += 1;
        // Digits past the ninth are read over, the number kept at its first nine.
        for (; Digit(text[at]); ++at) number = number < 100000000 ? number * 10 + (text[at] - '0') : number;
        if (text[at] == '.') {  // N10.5: a decimal point a sequence number never has
            ++at;
            while (Digit(text[at])) ++at;
        }
        *sequence = number;
    }
    return at;
}

bool Starts(const char* text, int32_t at, const char* word) { return strncmp(text + at, word, strlen(word)) == 0; }

void FailAt(FanucFlow* flow, int32_t code, const FanucPlace& place, const char* reason) {
    if (flow->error != 0) return;
    flow->error = code;
    flow->errorLine = place.fileDepth > 0 ? flow->outside[0].callLine : place.lineNumber;
    if (place.fileDepth > 0)
        snprintf(flow->errorText, sizeof flow->errorText, "O%04d: line %d: %s", flow->outside[place.fileDepth - 1].number,
                 place.lineNumber, reason);
    else
        snprintf(flow->errorText, sizeof flow->errorText, "line %d: %s", place.lineNumber, reason);
}

void Fail(FanucFlow* flow, const LineReader* reader, int32_t code, const char* reason) {
    FailAt(flow, code, ThisLinePlace(flow, reader), reason);
}

void FailMacro(FanucFlow* flow, const LineReader* reader, int32_t code) {
    Fail(flow, reader, code, MacroErrorText(code));
}

const FanucProgram* KnownProgram(const FanucFlow* flow, int32_t number) {
    for (int32_t i = 0; i < flow->programCount; ++i)
        if (flow->programs[i].number == number) return &flow->programs[i];
    return nullptr;
}

void NoteProgram(FanucFlow* flow, const LineReader* reader, int32_t number) {
    if (KnownProgram(flow, number) || flow->programCount == kFanucMostPrograms) return;
    flow->programs[flow->programCount++] = FanucProgram{number, NextLinePlace(flow, reader)};
}

bool SamePlace(const FanucPlace& a, const FanucPlace& b) { return a.offset == b.offset && a.fileDepth == b.fileDepth; }

const FanucLabel* KnownLabel(const FanucFlow* flow, int32_t number) {
    for (int32_t i = 0; i < flow->labelCount; ++i) {
        const FanucLabel& label = flow->labels[i];
        if (label.number == number && SamePlace(label.programStart, flow->programStart)) return &label;
    }
    return nullptr;
}

void NoteLabel(FanucFlow* flow, int32_t number, const FanucPlace& place) {
    if (KnownLabel(flow, number)) return;
    int32_t at = flow->labelCount;
    if (at == kFanucMostLabels) {
        at = flow->labelNext;
        flow->labelNext = (flow->labelNext + 1) % kFanucMostLabels;
    } else {
        flow->labelCount += 1;
    }
    flow->labels[at] = FanucLabel{number, flow->programStart, place};
}

FanucFrame* TopFrame(FanucFlow* flow) { return flow->frameCount > 0 ? &flow->frames[flow->frameCount - 1] : nullptr; }

FanucFrame* PushFrame(FanucFlow* flow, const LineReader* reader, int32_t kind) {
    if (flow->frameCount == kFanucMostFrames || (kind == kFrameCall && flow->callDepth == kFanucMostCallDepth)) {
        Fail(flow, reader, kFanucTooDeep, "calls or loops nested too deep");
        return nullptr;
    }
    FanucFrame* frame = &flow->frames[flow->frameCount++];
    *frame = FanucFrame{};
    frame->kind = kind;
    frame->openedAt = ThisLinePlace(flow, reader).lineNumber;
    frame->returnSequence = -1;
    if (kind == kFrameCall) flow->callDepth += 1;
    return frame;
}

// A jump to sequence `number` of the running program: known, or looked for from here on to the
// program's end and then from its start.
void GoToSequence(FanucFlow* flow, const LineReader* reader, int32_t number, const FanucPlace& from) {
    flow->used = 1;
    const FanucLabel* label = KnownLabel(flow, number);
    if (label) {
        Jump(flow, label->place);
        return;
    }
    flow->search = kSearchSequence;
    flow->searchNumber = number;
    flow->searchWrapped = 0;
    flow->searchFrom = from;
    flow->searchDepth = flow->fileDepth;
    (void)reader;
}

// Loops of the running call are left by a jump out of them.
void DropLoops(FanucFlow* flow) {
    while (flow->frameCount > 0 && TopFrame(flow)->kind == kFrameLoop) flow->frameCount -= 1;
}

void EnterProgramBody(FanucFlow* flow, int32_t number, const FanucPlace& body) {
    flow->programStart = body;
    flow->programNumber = number;
    flow->variables.words.program = number;
    flow->begun = 1;
    FanucFrame* call = TopFrame(flow);
    if (call && call->kind == kFrameCall && call->body.lineNumber == 0) call->body = body;
}

// A call of program `number` (M98, G65, G66's): its frame is open; the program is entered at once
// when known, else looked for as the reading goes on.
void CallProgram(FanucFlow* flow, const LineReader* reader, int32_t number) {
    const FanucProgram* program = KnownProgram(flow, number);
    if (program) {
        EnterProgramBody(flow, number, program->body);
        Jump(flow, program->body);
        return;
    }
    flow->search = kSearchProgram;
    flow->searchNumber = number;
    flow->searchFrom = ThisLinePlace(flow, reader);
    flow->searchDepth = flow->fileDepth;
}

// Opens the frame of a call made by the block just read; false (the flow stopped) past the tables.
FanucFrame* OpenCall(FanucFlow* flow, const LineReader* reader, double repeats, bool macro) {
    FanucFrame* frame = PushFrame(flow, reader, kFrameCall);
    if (!frame) return nullptr;
    flow->used = 1;
    frame->place = NextLinePlace(flow, reader);
    frame->repeatsLeft = repeats >= 1 && repeats < 1e6 ? static_cast<int32_t>(std::lround(repeats)) : 1;
    frame->callerStart = flow->programStart;
    frame->callerNumber = flow->programNumber;
    if (macro) {
        const int32_t result = EnterMacroLevel(&flow->variables);
        if (result != kMacroOk) {
            flow->frameCount -= 1;
            flow->callDepth -= 1;
            FailMacro(flow, reader, result);
            return nullptr;
        }
        frame->macroLevel = 1;
    }
    if (repeats < 1 && repeats > -1e6 && std::lround(repeats) == 0) frame->repeatsLeft = 0;
    return frame;
}

int32_t WholeNumber(double value) { return value >= 0 && value < 1e9 ? static_cast<int32_t>(std::lround(value)) : -1; }

void MacroCall(FanucFlow* flow, const LineReader* reader, double program, double repeats, const MacroValue* arguments) {
    FanucFrame* frame = OpenCall(flow, reader, repeats, true);
    if (!frame) return;
    for (int32_t i = 0; i < kMacroLocalCount; ++i) flow->variables.locals[flow->variables.level][i] = arguments[i];
    if (frame->repeatsLeft == 0) {
        flow->frameCount -= 1;
        flow->callDepth -= 1;
        LeaveMacroLevel(&flow->variables);
        return;
    }
    CallProgram(flow, reader, WholeNumber(program));
}

// M99 and a program's end in a call: back after the call, or to its first line again while
// repeats are left.
void Return(FanucFlow* flow, LineReader* reader, int32_t sequence) {
    DropLoops(flow);
    FanucFrame* call = TopFrame(flow);
    if (!call) {
        // The main program's M99: a control would start it again; the drawing ends it.
        if (sequence >= 0) GoToSequence(flow, reader, sequence, ThisLinePlace(flow, reader));
        else flow->ended = 1;
        return;
    }
    if (call->repeatsLeft > 1 && sequence < 0) {
        call->repeatsLeft -= 1;
        // A program of a file of its own begins again at the file's start, before its O line.
        flow->begun = call->body.offset == 0 && call->body.fileDepth > 0 ? 0 : 1;
        Jump(flow, call->body);
        return;
    }
    if (call->macroLevel) LeaveMacroLevel(&flow->variables);
    flow->frameCount -= 1;
    flow->callDepth -= 1;
    if (call->intoOutside) LeaveOutsideFile(flow, reader);
    flow->programStart = call->callerStart;
    flow->programNumber = call->callerNumber;
    flow->variables.words.program = call->callerNumber;
    flow->begun = 1;
    Jump(flow, call->place);
    if (sequence >= 0) {
        // The caller goes on from the sequence, looked for from the return's line on.
        const FanucLabel* label = KnownLabel(flow, sequence);
        if (label) {
            Jump(flow, label->place);
        } else {
            flow->search = kSearchSequence;
            flow->searchNumber = sequence;
            flow->searchWrapped = 0;
            flow->searchFrom = call->place;
            flow->searchDepth = flow->fileDepth;
        }
    }
}

// A program of the folder by its number: O1234, O1234.nc, 1234.nc, in either case, four digits
// or as written.
int32_t OpenProgramFile(const FanucFlow* flow, int32_t number, FileHandle* file) {
    static constexpr const char* kForms[] = {"O%04d", "o%04d", "O%04d.nc", "o%04d.nc", "O%04d.NC", "o%04d.NC",
                                             "%04d.nc", "%04d.NC", "O%d", "o%d", "O%d.nc", "o%d.nc",
                                             "O%d.NC", "%d.nc", "%d.NC", "O%05d", "O%05d.nc", "o%05d.nc"};
    char name[32];
    char path[kFanucFolderSize + 40];
    for (const char* form : kForms) {
        snprintf(name, sizeof name, form, number);
        snprintf(path, sizeof path, "%s%s", flow->folder, name);
        if (FileOpenRead(path, file) == 0) return 0;
    }
    return ENOENT;
}

// The searched program in a file of its own: 1 when it is opened and entered.
int32_t EnterOutsideFile(FanucFlow* flow, LineReader* reader) {
    if (flow->fileDepth == kFanucMostOutsideFiles || flow->searchNumber < 0) return 0;
    FileHandle file = kNoFile;
    if (OpenProgramFile(flow, flow->searchNumber, &file) != 0) return 0;
    FanucOutsideFile* outside =
        EnterOutsideLevel(flow, reader, file, 1, flow->searchFrom.lineNumber, flow->searchFrom.offset);
    outside->number = flow->searchNumber;
    FanucFrame* call = TopFrame(flow);
    if (call) call->intoOutside = 1;
    // The file's own O line and % lines are its header; its first line is the program's.
    flow->search = kSearchNone;
    EnterProgramBody(flow, outside->number, FanucPlace{0, 1, flow->fileDepth});
    flow->begun = 0;
    return 1;
}

// The end of the file being read.
int32_t AtEnd(FanucFlow* flow, LineReader* reader) {
    if (flow->search == kSearchProgram && flow->fileDepth == flow->searchDepth && EnterOutsideFile(flow, reader)) return 1;
    if (flow->search == kSearchProgram) {
        char reason[64];
        snprintf(reason, sizeof reason, "program O%04d not found", flow->searchNumber);
        FailAt(flow, kFanucMissingProgram, flow->searchFrom, reason);
        return 0;
    }
    if (flow->search == kSearchSequence && !flow->searchWrapped) {
        flow->searchWrapped = 1;
        Jump(flow, flow->programStart);
        return 1;
    }
    if (flow->search == kSearchSequence) {
        char reason[64];
        snprintf(reason, sizeof reason, "sequence number N%d not found", flow->searchNumber);
        FailAt(flow, kFanucMissingSequence, flow->searchFrom, reason);
        return 0;
    }
    if (flow->skipLoop) {
        FailAt(flow, kFanucLoopMismatch, flow->skipFrom, "the file ends before the loop's END");
        return 0;
    }
    if (flow->fileDepth > 0 && !flow->ended) {
        Return(flow, reader, -1);
        return 1;
    }
    return 0;
}

// After an error or the main program's end: the rest of the program's file read on, passed over,
// from after the furthest line read.
void LeaveForTheRest(FanucFlow* flow, LineReader* reader) {
    flow->errorHandled = 1;
    flow->search = kSearchNone;
    flow->skipLoop = 0;
    flow->frameCount = 0;
    flow->callDepth = 0;
    flow->blockCount = flow->blockNext = 0;
    ReadOnAfterFurthest(flow, reader);
}

// "#i=expression" statements at text[at], one after another.
void Assign(FanucFlow* flow, LineReader* reader, const char* text, int32_t at) {
    flow->used = 1;
    while (text[at] == '#') {
        at += 1;
        int32_t number = 0;
        int32_t result = ReadMacroVariableNumber(&flow->variables, text, &at, &number);
        if (result == kMacroOk && text[at] != '=') result = kMacroSyntax;
        MacroValue value{};
        if (result == kMacroOk) {
            at += 1;
            result = ReadMacroExpression(&flow->variables, text, &at, &value);
        }
        if (result != kMacroOk) {
            FailMacro(flow, reader, result);
            return;
        }
        if (number == 3000) {
            char message[120];
            LineComment(flow, reader, message, sizeof message);
            char reason[sizeof flow->errorText];
            snprintf(reason, sizeof reason, "alarm %d: %s", WholeNumber(value.value), message);
            Fail(flow, reader, kFanucAlarm, reason);
            return;
        }
        if (number == 3006) continue;  // a stop with a message: the program goes on at cycle start
        int32_t system = 0, axis = 0;
        result = WriteMacroVariable(&flow->variables, number, value, &system, &axis);
        if (result == kMacroWorkOffset) {
            // Set through the machine, as G10 L2 sets it.
            if (axis >= 0 && system >= 1 && !value.vacant && flow->blockCount < kFanucMostBlocks) {
                char number_text[48];
                FormatMacroNumber(value.value, number_text);
                snprintf(flow->blocks[flow->blockCount++], kLineBufferSize, "G10L2P%d%c%s", system, "XYZ"[axis], number_text);
            }
            continue;
        }
        if (result != kMacroOk) {
            FailMacro(flow, reader, result);
            return;
        }
    }
    if (text[at] != '\0') FailMacro(flow, reader, kMacroSyntax);
}

// A lathe cycle of sequence numbers: its profile's first block is looked for, and the lines from it on
// are the profile's.
void OpenProfile(FanucFlow* flow, const LineReader* reader, const FanucProfileCall& call) {
    if (flow->profile != kFanucProfileNone) {
        Fail(flow, reader, kFanucBadStatement, "a lathe cycle inside a cycle's profile");
        return;
    }
    flow->profile = kFanucProfileOpened;
    flow->profileCall = call;
    flow->profileReturn = NextLinePlace(flow, reader);
    flow->profileLine = ThisLinePlace(flow, reader).lineNumber;
    flow->profileEndBlock = -1;
    flow->profileBlocks = 0;
    GoToSequence(flow, reader, call.from, ThisLinePlace(flow, reader));
}

// The profile's last block was read: the roughing feed is set again, an empty block ends it, the tool
// goes back to the cycle's start, and the program goes on after the cycle's block (G70, or a profile
// before the cycle) or here.
void EndProfile(FanucFlow* flow, const LineReader* reader) {
    if (flow->blockCount > kFanucMostBlocks - 4) flow->blockCount = kFanucMostBlocks - 4;
    if (flow->profileCall.feed[0] != '\0') strcpy(flow->blocks[flow->blockCount++], flow->profileCall.feed);
    flow->profileEndBlock = flow->blockCount;
    flow->blocks[flow->blockCount++][0] = '\0';
    strcpy(flow->blocks[flow->blockCount++], flow->profileCall.back);
    if (flow->profileCall.motion[0] != '\0') strcpy(flow->blocks[flow->blockCount++], flow->profileCall.motion);
    flow->modes.motion = flow->profileCall.motionBefore;
    if (flow->profileCall.finishing || ThisLinePlace(flow, reader).lineNumber < flow->profileLine)
        Jump(flow, flow->profileReturn);
}

void ActBlock(FanucFlow* flow, LineReader* reader, const char* text, int32_t sequence);

// A statement of macro B at text[at]; false when the line is an NC block instead.
bool ActStatement(FanucFlow* flow, LineReader* reader, const char* text, int32_t at, int32_t sequence) {
    // The usual block begins with a letter and a number, which no statement does.
    if (text[at] != '#' && Digit(text[at + 1])) return false;
    if (text[at] == '#') {
        Assign(flow, reader, text, at);
        return true;
    }
    if (Starts(text, at, "IF[")) {
        flow->used = 1;
        at += 2;
        // Read as a whole expression, so that conditions joined outside one bracket,
        // IF[#1EQ1]AND[#2EQ2]GOTO5, hold as they do in one: the GOTO or THEN ends it.
        MacroValue condition{};
        int32_t result = ReadMacroExpression(&flow->variables, text, &at, &condition);
        if (result != kMacroOk) {
            FailMacro(flow, reader, result);
            return true;
        }
        const bool holds = condition.value != 0;
        if (Starts(text, at, "GOTO")) {
            at += 4;
            MacroValue target{};
            result = ReadMacroValue(&flow->variables, text, &at, &target);
            if (result != kMacroOk || text[at] != '\0') {
                FailMacro(flow, reader, result != kMacroOk ? result : kMacroSyntax);
                return true;
            }
            if (holds) {
                DropLoops(flow);
                GoToSequence(flow, reader, WholeNumber(target.value), ThisLinePlace(flow, reader));
            }
            return true;
        }
        if (Starts(text, at, "THEN")) {
            at += 4;
            if (holds && !ActStatement(flow, reader, text, at, sequence)) ActBlock(flow, reader, text + at, sequence);
            return true;
        }
        Fail(flow, reader, kFanucBadStatement, "IF without GOTO or THEN");
        return true;
    }
    if (Starts(text, at, "WHILE[")) {
        flow->used = 1;
        at += 5;
        MacroValue condition{};
        const int32_t result = ReadMacroValue(&flow->variables, text, &at, &condition);
        if (result != kMacroOk) {
            FailMacro(flow, reader, result);
            return true;
        }
        if (!Starts(text, at, "DO") || !Digit(text[at + 2])) {
            Fail(flow, reader, kFanucBadStatement, "WHILE without DO");
            return true;
        }
        const int32_t loop = text[at + 2] - '0';
        if (condition.value != 0) {
            FanucFrame* frame = PushFrame(flow, reader, kFrameLoop);
            if (frame) {
                frame->loop = loop;
                frame->place = ThisLinePlace(flow, reader);
            }
        } else {
            flow->skipLoop = loop;
            flow->skipFrom = ThisLinePlace(flow, reader);
        }
        return true;
    }
    if (Starts(text, at, "DO") && Digit(text[at + 2])) {
        flow->used = 1;
        FanucFrame* frame = PushFrame(flow, reader, kFrameLoop);
        if (frame) {
            frame->loop = text[at + 2] - '0';
            frame->bare = 1;
            frame->place = NextLinePlace(flow, reader);
        }
        return true;
    }
    if (Starts(text, at, "END") && Digit(text[at + 3])) {
        const int32_t loop = text[at + 3] - '0';
        FanucFrame* top = TopFrame(flow);
        if (!top || top->kind != kFrameLoop || top->loop != loop) {
            Fail(flow, reader, kFanucLoopMismatch, "END of no open DO of this number");
            return true;
        }
        // WHILE: its line again, which tests once more; DO alone: its body again.
        const FanucPlace place = top->place;
        if (!top->bare) flow->frameCount -= 1;
        Jump(flow, place);
        return true;
    }
    if (Starts(text, at, "GOTO")) {
        flow->used = 1;
        at += 4;
        MacroValue target{};
        const int32_t result = ReadMacroValue(&flow->variables, text, &at, &target);
        if (result != kMacroOk || text[at] != '\0') {
            FailMacro(flow, reader, result != kMacroOk ? result : kMacroSyntax);
            return true;
        }
        DropLoops(flow);
        GoToSequence(flow, reader, WholeNumber(target.value), ThisLinePlace(flow, reader));
        return true;
    }
    // External output: nothing a drawing shows.
    return Starts(text, at, "POPEN") || Starts(text, at, "PCLOS") || Starts(text, at, "DPRNT") ||
           Starts(text, at, "BPRNT") || Starts(text, at, "SETVN");
}

// An NC block: its NGC blocks queued, then what it asks of the flow.
void ActBlock(FanucFlow* flow, LineReader* reader, const char* text, int32_t sequence) {
    FanucBlockActions actions;
    int32_t count = 0;
    if (flow->modes.lathe && !flow->modes.latheBegun && flow->blockCount < kFanucMostBlocks) {
        strcpy(flow->blocks[flow->blockCount++], "G18G7");  // X a diameter in ZX, from the first block on
        flow->modes.latheBegun = 1;
    }
    const int32_t queued = flow->blockCount;
    const int32_t result =
        TranslateFanucBlock(&flow->modes, &flow->variables, text, flow->marks, flow->blocks + queued, &count, &actions);
    if (result != kMacroOk) {
        FailMacro(flow, reader, result);
        return;
    }
    if (actions.plain) {
        if (queued == 0) flow->plainBlock = text;
        else if (queued < kFanucMostBlocks) strcpy(flow->blocks[queued], text);
        else count = 0;
    }
    if (queued + count > kFanucMostBlocks) count = kFanucMostBlocks - queued;
    flow->blockCount = queued + count;
    if (sequence >= 0) flow->variables.words.n = sequence;
    if (actions.profile.from >= 0) {
        flow->used = 1;
        OpenProfile(flow, reader, actions.profile);
        return;
    }
    const double p = actions.p;
    const double repeats = actions.lSeen ? actions.l : 1;
    switch (actions.call) {
    case kFanucCallSubprogram: {
        // M98 P31234: three calls of O1234, the repeats in the digits above the program's four.
        int32_t number = WholeNumber(p);
        double times = repeats;
        if (!actions.lSeen && number > 9999) {
            times = number / 10000;
            number %= 10000;
        }
        if (!actions.pSeen || number < 0) {
            Fail(flow, reader, kFanucBadStatement, "M98 without a program number");
            return;
        }
        FanucFrame* frame = OpenCall(flow, reader, times, false);
        if (!frame) return;
        if (frame->repeatsLeft == 0) {
            flow->frameCount -= 1;
            flow->callDepth -= 1;
            return;
        }
        CallProgram(flow, reader, number);
        return;
    }
    case kFanucCallLocal: {
        FanucFrame* frame = OpenCall(flow, reader, repeats, false);
        if (!frame) return;
        if (frame->repeatsLeft == 0) {
            flow->frameCount -= 1;
            flow->callDepth -= 1;
            return;
        }
        // The same program, from its sequence P; the frame's body is that line once found.
        const FanucLabel* label = KnownLabel(flow, WholeNumber(p));
        if (label) {
            frame->body = label->place;
            Jump(flow, label->place);
        } else {
            GoToSequence(flow, reader, WholeNumber(p), ThisLinePlace(flow, reader));
        }
        return;
    }
    case kFanucCallMacro: MacroCall(flow, reader, p, repeats, actions.arguments); return;
    case kFanucModalCallOn:
        flow->used = 1;
        flow->modalCall = 1;
        flow->modalCallDepth = flow->callDepth;
        flow->modalProgram = p;
        flow->modalRepeats = repeats;
        memcpy(flow->modalArguments, actions.arguments, sizeof flow->modalArguments);
        return;
    case kFanucModalCallOff: flow->modalCall = 0; return;
    default: break;
    }
    if (actions.moves && flow->modalCall && flow->callDepth == flow->modalCallDepth) {
        MacroCall(flow, reader, flow->modalProgram, flow->modalRepeats, flow->modalArguments);
        return;
    }
    if (actions.returns) {
        Return(flow, reader, actions.pSeen ? WholeNumber(p) : -1);
        return;
    }
    if (actions.ends) flow->ended = 1;
}

// A line the flow reaches, not searched or skipped over.
void ActLine(FanucFlow* flow, LineReader* reader, const char* text, int32_t at, int32_t sequence) {
    if (!ActStatement(flow, reader, text, at, sequence)) ActBlock(flow, reader, text + at, sequence);
}

// One line read: passed over by a search or a skip, or acted on. An O or % line of the running
// program ends it.
void Take(FanucFlow* flow, LineReader* reader, const char* text) {
    const int32_t number = ProgramNumberOf(text);
    const bool tape = text[0] == '%';
    if (number >= 0) NoteProgram(flow, reader, number);
    if (flow->search == kSearchProgram) {
        if (number == flow->searchNumber) {
            flow->search = kSearchNone;
            EnterProgramBody(flow, number, NextLinePlace(flow, reader));
        }
        return;
    }
    if (number >= 0 || tape) {
        if (!flow->begun) {
            if (number >= 0) {
                flow->programNumber = number;
                flow->variables.words.program = number;
                flow->programStart = NextLinePlace(flow, reader);
            }
            return;
        }
        if (flow->search == kSearchSequence) {
            // The program's end: the search goes on from its start.
            if (!flow->searchWrapped) {
                flow->searchWrapped = 1;
                Jump(flow, flow->programStart);
                return;
            }
            char reason[64];
            snprintf(reason, sizeof reason, "sequence number N%d not found", flow->searchNumber);
            FailAt(flow, kFanucMissingSequence, flow->searchFrom, reason);
            return;
        }
        if (flow->skipLoop) return;
        if (flow->callDepth > 0) Return(flow, reader, -1);
        else flow->ended = 1;
        return;
    }
    if (flow->profile == kFanucProfileOpened) flow->profile = kFanucProfileLines;
    if (text[0] == '\0') return;
    flow->begun = 1;
    int32_t sequence = -1;
    const int32_t at = BlockStart(text, &sequence);
    if (flow->search == kSearchSequence) {
        if (sequence != flow->searchNumber) {
            if (flow->searchWrapped && ThisLinePlace(flow, reader).lineNumber >= flow->searchFrom.lineNumber &&
                flow->fileDepth == flow->searchFrom.fileDepth) {
                char reason[64];
                snprintf(reason, sizeof reason, "sequence number N%d not found", flow->searchNumber);
                FailAt(flow, kFanucMissingSequence, flow->searchFrom, reason);
            }
            return;
        }
        flow->search = kSearchNone;
        NoteLabel(flow, sequence, ThisLinePlace(flow, reader));
        FanucFrame* call = TopFrame(flow);
        if (call && call->kind == kFrameCall && call->body.lineNumber == 0) call->body = ThisLinePlace(flow, reader);
    }
    if (flow->skipLoop) {
        if (Starts(text, at, "END") && text[at + 3] - '0' == flow->skipLoop) flow->skipLoop = 0;
        return;
    }
    if (flow->blockDelete && text[0] == '/') return;  // skipped; its sequence number is still a jump's target
    ActLine(flow, reader, text, at, sequence);
    if (flow->profile != kFanucProfileLines || flow->error != 0) return;
    // A profile's blocks are kept for its passes: a longer one than they hold (a Q never reached) stops.
    flow->profileBlocks += flow->blockCount;
    if (flow->profileBlocks > kLatheMostSegments) {
        char reason[80];
        snprintf(reason, sizeof reason, "lathe cycle's profile of more than %d blocks", kLatheMostSegments);
        Fail(flow, reader, kFanucTooDeep, reason);
        return;
    }
    if (sequence >= 0 && sequence == flow->profileCall.to) EndProfile(flow, reader);
}

// A plain block of the running program, which goes to the NGC machine as it is: its sequence number noted.
void TakePlainLine(FanucFlow* flow, const char* line) {
    flow->begun = 1;
    if (line[0] == 'N') {
        int32_t sequence = -1;
        BlockStart(line, &sequence);
        flow->variables.words.n = sequence;
    }
}

}  // namespace

void BeginFanucFlow(FanucFlow* flow, const char* programFile, int64_t mostLinesRun) {
    ResetMacroVariables(&flow->variables);
    flow->modes = FanucModes{};
    flow->modes.lathe = FanucLatheFile(programFile) ? 1 : 0;
    flow->programCount = 0;
    flow->labelCount = 0;
    flow->labelNext = 0;
    flow->frameCount = 0;
    flow->callDepth = 0;
    flow->programStart = FanucPlace{0, 1, 0};
    flow->programNumber = 0;
    flow->begun = 0;
    flow->ended = 0;
    flow->search = kSearchNone;
    flow->skipLoop = 0;
    flow->jumpPending = 0;
    flow->blockCount = flow->blockNext = 0;
    flow->plainBlock = nullptr;
    flow->modalCall = 0;
    flow->profile = kFanucProfileNone;
    flow->profileEndBlock = -1;
    flow->fileDepth = 0;
    flow->linesRun = 0;
    flow->mostLinesRun = mostLinesRun > 0 ? mostLinesRun : kNgcMostLinesRun;
    flow->furthestLine = 0;
    flow->furthestProgress = 0;
    flow->furthestNext = FanucPlace{};
    flow->used = 0;
    flow->held = 0;
    flow->error = 0;
    flow->errorHandled = 0;
    flow->errorLine = 0;
    flow->errorText[0] = '\0';
    flow->folder[0] = '\0';
    const char* slash = programFile ? strrchr(programFile, '/') : nullptr;
    if (slash && slash - programFile + 1 < kFanucFolderSize) {
        memcpy(flow->folder, programFile, static_cast<size_t>(slash - programFile + 1));
        flow->folder[slash - programFile + 1] = '\0';
    }
}

int32_t NextFanucLine(FanucFlow* flow, LineReader* reader, char* line, int32_t* disposition, const ModalState* machine,
                      int32_t following) {
    *disposition = kNgcLinePassedOver;
    flow->variables.machine = machine;
    if (flow->blockNext < flow->blockCount && flow->error == 0) {
        if (flow->blockNext == flow->profileEndBlock) flow->profile = kFanucProfileNone;
        strcpy(line, flow->blocks[flow->blockNext++]);
        *disposition = kNgcLineWords;
        return kLineRead;
    }
    flow->blockCount = flow->blockNext = 0;
    flow->profileEndBlock = -1;
    const ModernLineCleaner cleaner{CleanFanucLine, &flow->marks};
    // The usual line first: a plain block read on in the program's own file, nothing pending, no
    // search, skip, hold or error. Any other line read here goes the whole way below, read already.
    bool readAlready = false;
    int32_t readResult = kLineRead, readTooLong = 0;
    if ((flow->held | flow->jumpPending | flow->fileDepth | flow->error | flow->errorHandled | flow->ended |
         flow->search | flow->skipLoop | flow->modalCall) == 0 &&
        FanucModesPlain(flow->modes)) {
        readResult = ReadModernLine(reader, line, &readTooLong, &cleaner);
        if (readResult == kLineRead && !readTooLong && reader->lineNumber > flow->furthestLine &&
            (flow->marks.marks & kFanucMarkOther) == 0 && line[0] != '\0' &&
            PlainFanucBlock(&flow->modes, line, flow->marks)) {
            flow->furthestLine = reader->lineNumber;  // CountProgress's new line
            flow->furthestProgress = reader->progressBytes;
            TakePlainLine(flow, line);
            *disposition = kNgcLineWords;
            return readResult;
        }
        readAlready = true;
    }
    for (;;) {
        if (!flow->held && !readAlready) line[0] = '\0';  // a held line is still there, to be read again
        if ((flow->error != 0 || flow->ended) && !flow->errorHandled) LeaveForTheRest(flow, reader);
        if (TakeJump(flow, reader) != 0) return -1;
        int32_t result = kLineRead;
        if (flow->held) {
            flow->held = 0;
            result = flow->heldResult;
        } else {
            if (flow->fileDepth > 0) reader->lineNumber = flow->outside[flow->fileDepth - 1].lineNumber;
            int32_t tooLong = 0;
            if (readAlready) {
                result = readResult;
                tooLong = readTooLong;
                readAlready = false;
            } else {
                result = ReadModernLine(reader, line, &tooLong, &cleaner);
            }
            if (result < 0) return result;
            if (result == kEndOfFile) {
                if (flow->fileDepth > 0) reader->lineNumber = flow->outside[flow->fileDepth - 1].callLine;
                // A jump from here (a search going back to the program's start) leaves the file's end
                // as the place to read the rest from after an error.
                else flow->furthestNext = FanucPlace{reader->bytesRead, reader->lineNumber, 0};
                if (flow->error == 0 && !flow->ended && AtEnd(flow, reader)) continue;
                // Stopped or ended at the program's own end: nothing is left to pass over (reading the
                // end again would count a line more); in a file of its own, the program's rest is.
                if ((flow->error != 0 || flow->ended) && !flow->errorHandled) {
                    if (flow->fileDepth == 0 && reader->lineNumber > flow->furthestLine) {
                        flow->errorHandled = 1;
                        return result;
                    }
                    continue;
                }
                return result;
            }
            CountProgress(flow, reader);
            if (flow->error != 0 || flow->errorHandled) {
                line[0] = '\0';
                return result;
            }
            const uint32_t marks = flow->marks.marks;
            if (tooLong) {
                line[0] = '\0';
                *disposition = kNgcLineTooLong;  // counted as passed over
                return result;
            }
            if (flow->linesRun > flow->mostLinesRun) {
                char reason[80];
                snprintf(reason, sizeof reason, "loop did not end by line %lld", static_cast<long long>(flow->mostLinesRun));
                Fail(flow, reader, kFanucLoopWithoutEnd, reason);
                line[0] = '\0';
                return result;
            }
            const bool acting = flow->search == kSearchNone && flow->skipLoop == 0;
            // The usual line, a plain block of the running program, goes as it is.
            if (acting && (marks & kFanucMarkOther) == 0 && line[0] != '\0' && !flow->modalCall &&
                FanucModesPlain(flow->modes) &&
                PlainFanucBlock(&flow->modes, line, flow->marks)) {
                TakePlainLine(flow, line);
                *disposition = kNgcLineWords;
                return result;
            }
            // The machine's state is followed from the first line that reads it: a macro's values,
            // or the system in force that G68 turns and G69 give back, or G51 scales about; and a
            // lathe's every line: its steps, cycles and returns are written from where the tool stands.
            const bool reads = (marks & kFanucMarkValue) != 0 || flow->modes.lathe ||
                               ((marks & kFanucMarkSix) != 0 && (strstr(line, "G68") || strstr(line, "G69"))) ||
                               ((marks & kFanucMarkFive) != 0 && strstr(line, "G51"));
            if (acting && !following && reads) {
                flow->held = 1;
                flow->heldResult = result;
                flow->used = 1;
                *disposition = kNgcLineHeld;
                return result;
            }
        }
        // The line's text stays in `line` while the flow reads it; its first block then takes its place.
        flow->plainBlock = nullptr;
        Take(flow, reader, line);
        if (flow->error != 0 || flow->blockCount == 0) {
            line[0] = '\0';
        } else {
            if (flow->profileEndBlock == 0) flow->profile = kFanucProfileNone;
            if (!flow->plainBlock) strcpy(line, flow->blocks[0]);
            else if (flow->plainBlock != line) memmove(line, flow->plainBlock, strlen(flow->plainBlock) + 1);
            flow->blockNext = 1;
            *disposition = kNgcLineWords;
        }
        return result;
    }
}

void AbandonFanucFlow(FanucFlow* flow) {
    if (flow->error == 0) flow->error = kFanucStoppedByPass;
}

void EndFanucFlow(FanucFlow* flow, LineReader* reader) {
    while (flow->fileDepth > 0) LeaveOutsideFile(flow, reader);
}
