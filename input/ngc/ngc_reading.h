// SPDX-License-Identifier: MIT
// The RS-274/NGC reading as the run drives it: the lines the program's flow reaches, their values
// evaluated; from the first line that needs the machine's state on (a value that reads it, a probe,
// a lathe cycle), the machine followed block by block on a modal state of the reading's own.
#pragma once
#include <cstdint>

#include "input/ngc/modern_interpreter.h"
#include "input/ngc/ngc_flow.h"
#include "input/reading.h"
#include "state/lathe_profile.h"

class NgcReading : public Reading {
public:
    int32_t Blocks() const override { return kNgcBlocks; }
    void BeginPass(const ViewRequest& request, const ModalState& modal, bool insidePercentProgram) override;
    bool ReadBlock(LineReader* reader, uint32_t slot, ReadingLine* out) override;
    void Follow(const ModalState& modal) override;
    void Abandon() override;
    void EndPass(LineReader* reader) override;
    ReadingError Error() const override;

protected:
    // The next line the program's flow reaches, into line_, as NextNgcLine gives it (*disposition
    // kNgcLineWords, kNgcLinePassedOver, kNgcLineTooLong or kNgcLineHeld); *stopped when the program
    // stopped at it with an error of the line source's own. A reading that runs its programs another
    // way (the Fanuc one) gives its lines here and keeps the rest of the NGC reading.
    virtual int32_t NextLine(LineReader* reader, int32_t* disposition, bool* stopped);
    // Runs the profile of the lathe cycle just read, whose lines come next: its Q subroutine here.
    // False: it has none, and the cycle's block is passed over.
    virtual bool CallProfile(LineReader* reader, const ModernBlockWords& words);

    NgcFlow flow_;         // the parameters and the O-word flow, followed from the pass's start
    ModalState follower_;  // the machine's modal state, as the pass will have it, once following
    LatheProfile lathe_;   // the follower's: where a lathe cycle leaves the tool
    char line_[kLineBufferSize];

private:
    // The words of a line the flow reached (false: held until the machine is followed).
    bool ReadWords(LineReader* reader, ModernBlockWords* words, ReadingLine* out, int32_t returnedFrom);

    ModernBlockWords words_[kReadingSlots];
};
