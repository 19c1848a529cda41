// SPDX-License-Identifier: MIT
// The Fanuc and Haas reading as the run drives it: the programs of the file and of its folder, their
// calls and macro B run by the Fanuc flow, each block given as an NGC block to the NGC machine, whose
// reading (the words, the following, the lathe profiles) it keeps.
#pragma once
#include <cstdint>

#include "input/fanuc/fanuc_flow.h"
#include "input/ngc/ngc_reading.h"

class FanucReading final : public NgcReading {
public:
    void BeginPass(const ViewRequest& request, const ModalState& modal, bool insidePercentProgram) override;
    void Follow(const ModalState& modal) override;
    void Abandon() override;
    void EndPass(LineReader* reader) override;
    ReadingError Error() const override;

protected:
    int32_t NextLine(LineReader* reader, int32_t* disposition, bool* stopped) override;
    bool CallProfile(LineReader* reader, const ModernBlockWords& words) override;

private:
    FanucFlow fanuc_;  // the programs, their calls and the macro variables, from the pass's start
};
