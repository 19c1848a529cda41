// SPDX-License-Identifier: MIT
// The Fanuc and Haas reading's lines for the run.
#include "input/fanuc/fanuc_reading.h"

#include <cassert>

#include "input/ngc/ngc_machine.h"

void FanucReading::BeginPass(const ViewRequest& request, const ModalState& modal, bool insidePercentProgram) {
    NgcReading::BeginPass(request, modal, insidePercentProgram);
    BeginFanucFlow(&fanuc_, request.fileName, request.mostLinesRun);
    fanuc_.blockDelete = request.blockDelete;
    fanuc_.modes.decimalPointOld = request.decimalPointOld;
}

int32_t FanucReading::NextLine(LineReader* reader, int32_t* disposition, bool* stopped) {
    const int32_t stoppedBefore = fanuc_.error;
    const int32_t result = NextFanucLine(&fanuc_, reader, line_, disposition, &follower_, flow_.following);
    if (*disposition == kNgcLineHeld) return result;  // the Fanuc flow gives it again once following
    flow_.used = 1;  // the flow's state (programs, calls, the main program's end) is no checkpoint's
    *stopped = fanuc_.error != 0 && stoppedBefore == 0;
    // A lathe cycle's profile: its lines are gathered by the pass; the line after the program's end
    // inside it cuts it short.
    flow_.profileFrames = fanuc_.profile == kFanucProfileLines ? 1 : 0;
    if (fanuc_.profile != kFanucProfileNone && (fanuc_.ended || fanuc_.error != 0)) fanuc_.profile = kFanucProfileNone;
    return result;
}

// The cycle's block opened its profile, the program's own blocks, as the Fanuc flow read it.
bool FanucReading::CallProfile(LineReader*, const ModernBlockWords&) {
    return fanuc_.profile == kFanucProfileOpened;
}

void FanucReading::Follow(const ModalState& modal) {
    assert(fanuc_.held != 0 && flow_.following == 0);  // lines are held only until the following begins
    follower_ = modal;
    NoteNgcMachine(&flow_.parameters, follower_, true);
    flow_.following = 1;
}

void FanucReading::Abandon() {
    AbandonFanucFlow(&fanuc_);
    NgcReading::Abandon();
}

void FanucReading::EndPass(LineReader* reader) {
    EndFanucFlow(&fanuc_, reader);
    NgcReading::EndPass(reader);
}

// The Fanuc flow's error, or the NGC machine's; an outside program's names its file: "O1234: ...".
ReadingError FanucReading::Error() const {
    if (fanuc_.error == 0) return NgcReading::Error();
    return {fanuc_.errorText, fanuc_.errorLine, fanuc_.errorText[0] == 'O'};
}
