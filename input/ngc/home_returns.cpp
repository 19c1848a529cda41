// SPDX-License-Identifier: MIT
// G28 and G30: a return to a home position by way of a point; G28.1 and G30.1, which set it.
#include "input/ngc/home_returns.h"

#include "input/arc_planes.h"
#include "input/ngc/coordinate_offsets.h"

namespace {

constexpr int32_t kGHome = 280;            // G28
constexpr int32_t kGSetHome = 281;         // G28.1
constexpr int32_t kGSecondHome = 300;      // G30
constexpr int32_t kGSetSecondHome = 301;   // G30.1

const double* HomeOf(const ModalState* modal, int32_t code) {
    return modal->homePosition[code == kGHome || code == kGSetHome ? 0 : 1];
}

bool Same(const Point3& a, const Point3& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

}  // namespace

bool TakeHomeCode(int32_t code, ModernBlockWords* words) {
    if (code != kGHome && code != kGSetHome && code != kGSecondHome && code != kGSetSecondHome) return false;
    words->homeCode = static_cast<int16_t>(code);
    return true;
}

void SetHomePosition(ModalState* modal, const ModernBlockWords& words) {
    double* home = modal->homePosition[words.homeCode == kGSetHome ? 0 : 1];
    home[0] = modal->axisX;
    home[1] = modal->axisY;
    home[2] = modal->axisZ;
}

void PlanHomeReturn(const ModalState* modal, const ModernBlockWords& words, ModernMove* move) {
    const double* home = HomeOf(modal, words.homeCode);
    move->kind = kRapid;
    const bool polar = words.polarDistanceSeen || words.polarAngleSeen;  // they name X and Y
    const bool named[3] = {words.axisSeen[0] || polar, words.axisSeen[1] || polar, words.axisSeen[2]};
    const bool viaPoint = named[0] || named[1] || named[2];
    if (!viaPoint) {
        move->end = {home[0], home[1], home[2]};
        move->centre = move->end;
        return;
    }
    move->firstHole = move->end;
    if (modal->frameTurned) {
        // The axes named are the program's: under a rotation X and Y go home as the program sees them.
        Point3 at = ProgramPoint(*modal, move->end);
        const Point3 homeAt = ProgramPoint(*modal, {home[0], home[1], home[2]});
        for (int32_t axis = 0; axis < 3; ++axis)
            if (named[axis]) SetAxis(&at, axis, AxisOf(homeAt, axis));
        move->end = MachinePoint(*modal, at);
    } else {
        for (int32_t axis = 0; axis < 3; ++axis)
            if (named[axis]) SetAxis(&move->end, axis, home[axis]);
    }
    move->centre = move->end;
    move->cycleOut = kCycleHomeReturn;
}

bool NextHomePiece(CycleWalk* walk, ModernMove* piece) {
    const ModernMove& home = *walk->cycle;
    while (walk->stage < 2) {
        const Point3 to = walk->stage == 0 ? home.firstHole : home.end;
        walk->stage += 1;
        if (Same(to, walk->at)) continue;
        *piece = home;
        piece->start = walk->at;
        piece->end = to;
        piece->centre = to;
        piece->cycleOut = kNoCycle;
        walk->at = to;
        return true;
    }
    return false;
}
