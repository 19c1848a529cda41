// SPDX-License-Identifier: MIT
// One run's records.
#include "run/run_record.h"

RunRecord::RunRecord() : ahead(MakeReadAhead()) {}

RunRecord::~RunRecord() {
    StopReadAhead(ahead.get());
    FileClose(state.file);
}
