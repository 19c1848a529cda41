// SPDX-License-Identifier: MIT
// Timing the drawing pass's blocks with the figures' rules.
#include "run/machine_clock.h"

#include "input/ngc/canned_cycles.h"
#include "run/program_figures.h"

namespace {

void ClockPiece(MachineClock* clock, const ModernMove& move, const ModalState& modal) {
    if (move.kind == kRapid) {
        clock->rapidLength += ModernMoveLength(move);
        return;
    }
    const double seconds = FeedMoveSeconds(move, modal);
    if (seconds >= 0) clock->feedSeconds += seconds;
    else clock->untimedMoves += 1;
}

}  // namespace

void ClockDwell(MachineClock* clock, const ModernBlockWords& words) { clock->feedSeconds += DwellSeconds(words); }

void ClockMove(MachineClock* clock, const ModernMove& move, const ModalState& modal) {
    if (move.kind < kRapid) return;
    if (move.cycleOut == kNoCycle) {
        ClockPiece(clock, move, modal);
        return;
    }
    // As the figures walk it: a piece that moves nothing takes no time.
    CycleWalk walk;
    BeginCycleWalk(move, &walk);
    ModernMove piece;
    bool atHole = false;
    while (NextCyclePiece(&walk, &piece, &atHole))
        if (ModernMoveLength(piece) > 0) ClockPiece(clock, piece, modal);
}

double PlainSeconds(const MachineClock& clock, double rapidRate) {
    const double rapid = rapidRate > 0 ? clock.rapidLength / rapidRate * 60.0 : 0.0;
    return clock.feedSeconds + rapid;
}

double ElapsedSeconds(const MachineClock& clock, const ProgramFigures& figures, double rapidRate) {
    const double plain = PlainSeconds(clock, rapidRate);
    if (!figures.print.active) return plain;
    const MachineClock whole{figures.feedSeconds + figures.dwellSeconds, figures.rapidLength, 0};
    const double plainWhole = PlainSeconds(whole, rapidRate);
    if (!(plainWhole > 0)) return 0;
    return plain / plainWhole * EstimatedSeconds(figures, rapidRate);
}

double PlainSecondsAt(const ProgramFigures& figures, double rapidRate, double elapsed) {
    if (!figures.print.active) return elapsed;
    const MachineClock whole{figures.feedSeconds + figures.dwellSeconds, figures.rapidLength, 0};
    const double planned = EstimatedSeconds(figures, rapidRate);
    return planned > 0 ? elapsed / planned * PlainSeconds(whole, rapidRate) : elapsed;
}

double RemainingSeconds(const ProgramFigures& figures, double rapidRate, double elapsed) {
    const double left = EstimatedSeconds(figures, rapidRate) - elapsed;
    return left > 0 ? left : 0;
}
