// SPDX-License-Identifier: MIT
// The RS-274/NGC reading's lines for the run: the flow, the lines held until the machine is
// followed, the lathe cycles' profiles and the modes a return gives back.
#include "input/ngc/ngc_reading.h"

#include <cassert>

#include "input/ngc/lathe_cycles.h"
#include "input/ngc/ngc_machine.h"

void NgcReading::BeginPass(const ViewRequest& request, const ModalState& modal, bool insidePercentProgram) {
    BeginNgcFlow(&flow_, request.fileName, request.subroutineFolders, request.mostLinesRun);
    flow_.percentOpened = insidePercentProgram ? 1 : 0;
    follower_ = modal;
    lathe_.cycle = 0;
    lathe_.count = 0;
}

bool NgcReading::ReadBlock(LineReader* reader, uint32_t slot, ReadingLine* out) {
    NgcFlow* flow = &flow_;
    ModernBlockWords* words = &words_[slot % kReadingSlots];
    ClaimForWriting(&words_[(slot + kSlotsClaimedAhead) % kReadingSlots], sizeof *words);
    const int32_t stoppedBefore = flow->error;
    int32_t disposition = kNgcLinePassedOver;
    const int32_t profilesBefore = flow->profileFrames;
    const int32_t levelBefore = flow->parameters.level;
    bool stopped = false;
    out->result = NextLine(reader, &disposition, &stopped);
    if (disposition == kNgcLineHeld) return false;
    out->classic = nullptr;
    out->modern = words;
    if (stopped) {
        out->profile = out->profileEnd = out->profileCut = false;  // the stop ends the program, not the profile
        out->empty = true;
        out->parametric = true;
        out->programError = true;
        return true;
    }
    // A return gives back the modes its call saved with M73: the pass is told on this line.
    const int32_t returnedFrom = flow->parameters.level < levelBefore ? levelBefore : 0;
    out->profile = flow->profileFrames > 0;
    out->profileEnd = flow->profileFrames < profilesBefore;
    // An error, or an M2 in it, drops the profile's frames with the rest: the program ended there,
    // not the profile.
    out->profileCut = out->profileEnd && (flow->error != 0 || flow->ended != 0);
    // The cycle leaves the tool at the profile's end, as the pass does (EndLatheCycle).
    if (out->profileEnd && flow->following) {
        EndLatheCycle(&lathe_, &follower_);
        NoteNgcMachine(&flow->parameters, follower_, false);
    }
    if (disposition != kNgcLineWords) line_[0] = '\0';
    out->first = line_[0];
    if (disposition == kNgcLineTooLong) {
        // Counted as a line passed over, as the pass counts a control line.
        ReadModernBlockWords("", words, nullptr);
        words->controlLine = true;
        out->empty = false;
        out->parametric = flow->used != 0;
        out->programError = false;
        return true;
    }
    // The line rules empty a "%" line before it is interpreted.
    out->empty = line_[0] == '\0' || line_[0] == '%';
    if (out->empty && returnedFrom != 0) {
        ReadModernBlockWords("", words, nullptr);
        words->callLevel = static_cast<int16_t>(flow->parameters.level);
        words->returnedFrom = static_cast<int16_t>(returnedFrom);
        out->empty = false;
        if (flow->following) FollowNgcBlock(&flow->parameters, &follower_, &lathe_, *words);
    } else if (!out->empty && !ReadWords(reader, words, out, returnedFrom)) {
        return false;
    }
    if (!out->empty && words->programEnd) EndNgcProgram(flow);  // M2, M30: the lines after it do not run
    out->parametric = flow->used != 0;
    out->programError = flow->error != 0 && stoppedBefore == 0;
    return true;
}

int32_t NgcReading::NextLine(LineReader* reader, int32_t* disposition, bool* stopped) {
    (void)stopped;  // the NGC flow's errors stop the program through flow_.error
    return NextNgcLine(&flow_, reader, line_, disposition);
}

bool NgcReading::CallProfile(LineReader* reader, const ModernBlockWords& words) {
    return words.qSeen && CallNgcProfile(&flow_, reader, words.q);
}

bool NgcReading::ReadWords(LineReader* reader, ModernBlockWords* words, ReadingLine* out, int32_t returnedFrom) {
    NgcFlow* flow = &flow_;
    // Read as plain words first, at the plain cost: a line they cannot value is read again with the
    // parameters (the plain reading has no effects to undo).
    ReadModernBlockWords(line_, words, nullptr);
    const bool evaluates = words->unevaluable;
    if ((evaluates || words->probe != 0) && !flow->following) {
        // Values may read the machine's state, and a probe move sets it: followed from here on.
        HoldNgcLine(flow, out->result);
        return false;
    }
    if (evaluates) {
        flow->used = 1;
        flow->parameters.machine.lineNumber = reader->lineNumber;
        ReadModernBlockWords(line_, words, &flow->parameters);
    }
    words->callLevel = static_cast<int16_t>(flow->parameters.level);
    words->returnedFrom = static_cast<int16_t>(returnedFrom);
    if (words->error != 0) {
        StopNgcFlow(flow, reader, words->error);
        out->empty = true;
    } else if (IsLatheCycle(words->cycle)) {
        // The cycle's profile is its Q subroutine, run next; without one the block is passed over.
        if (!flow->following) {
            HoldNgcLine(flow, out->result);
            return false;
        }
        if (CallProfile(reader, *words)) {
            flow->used = 1;
            FollowNgcBlock(&flow->parameters, &follower_, &lathe_, *words);
        } else {
            words->passedOverCode = true;
        }
    } else if (flow->following) {
        FollowNgcBlock(&flow->parameters, &follower_, &lathe_, *words);
    }
    return true;
}

void NgcReading::Follow(const ModalState& modal) {
    assert(flow_.held != 0 && flow_.following == 0);  // lines are held only until the following begins
    follower_ = modal;
    NoteNgcMachine(&flow_.parameters, follower_, true);
    flow_.following = 1;
}

void NgcReading::Abandon() { AbandonNgcFlow(&flow_); }

void NgcReading::EndPass(LineReader* reader) { EndNgcFlow(&flow_, reader); }

ReadingError NgcReading::Error() const { return {flow_.errorText, flow_.errorLine, flow_.errorOutside != 0}; }
