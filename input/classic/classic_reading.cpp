// SPDX-License-Identifier: MIT
// The classic reading's lines for the run.
#include "input/classic/classic_reading.h"

#include "input/word_scanner.h"

void ClassicReading::BeginPass(const ViewRequest& request, const ModalState& modal, bool insidePercentProgram) {
    (void)modal;
    (void)insidePercentProgram;
    request_ = request;
    axisLetters_[0] = request.axisLetters ? request.axisLetters[0] : 'X';
    axisLetters_[1] = request.axisLetters ? request.axisLetters[1] : 'Y';
    request_.axisLetters = axisLetters_;
    request_.fileName = nullptr;
}

bool ClassicReading::ReadBlock(LineReader* reader, uint32_t slot, ReadingLine* out) {
    ClassicBlockWords* words = &words_[slot % kReadingSlots];
    ClaimForWriting(&words_[(slot + kSlotsClaimedAhead) % kReadingSlots], sizeof *words);
    out->result = ReadNextLine(reader, line_);
    CleanClassicLine(line_);
    out->first = line_[0];
    // The line rules empty a "%" line before it is interpreted.
    ScanClassicBlock(line_[0] == '%' ? "" : line_, &request_, words);
    out->classic = words;
    out->modern = nullptr;
    out->empty = words->empty;
    out->parametric = false;
    out->programError = false;
    out->profile = false;
    out->profileEnd = false;
    out->profileCut = false;
    return true;
}
