// SPDX-License-Identifier: MIT
// What takes the drawing pass's moves besides the picture: every counted move of the NGC blocks, in
// X Y Z, as the pass makes it (a cut simulation sweeps them). The owner of the run lends one.
#pragma once

#include "input/ngc/modern_interpreter.h"

struct RunRecord;

class MoveSink {
public:
    virtual ~MoveSink() = default;
    // The drawing pass begins: the run's request, figures and tool table are known.
    virtual void BeginMoves(const RunRecord& run) = 0;
    // A straight move or an arc (a cycle's block comes as its pieces, one by one); the run's state
    // holds its line number and its modal state the tool.
    virtual void TakeMove(const RunRecord& run, const ModernMove& move) = 0;
};
