// SPDX-License-Identifier: MIT
// The turned profile's cells and the cut of a move.
#include "sim/turned_profile.h"

#include <cmath>

namespace {

constexpr double kPiExact = 3.14159265358979323846;  // the volumes', not the view's 3.14159265

double Cut(TurnedProfile* profile, int32_t i, double r) {
    double* cell = &profile->radius[static_cast<size_t>(i)];
    if (!(r < *cell)) return 0;
    const double removed = kPiExact * (*cell * *cell - r * r) * profile->cell;
    *cell = r;
    return removed;
}

}  // namespace

bool SetUpTurnedProfile(TurnedProfile* profile, double bar, double z0, double z1, int32_t cells) {
    profile->cells = 0;
    profile->removed = 0;
    profile->radius.clear();
    if (!(bar > 0) || !(z1 > z0) || !std::isfinite(kPiExact * bar * bar * (z1 - z0)) || cells < 1) return false;
    profile->cells = cells;
    profile->z0 = z0;
    profile->z1 = z1;
    profile->cell = (z1 - z0) / cells;
    profile->bar = bar;
    profile->radius.assign(static_cast<size_t>(cells), bar);
    return true;
}

double TurnStraight(TurnedProfile* profile, const Point3& a, const Point3& b) {
    if (profile->cells == 0 || !std::isfinite(a.x + a.z + b.x + b.z)) return 0;
    const double low = std::fmin(a.z, b.z), high = std::fmax(a.z, b.z);
    const double first = std::ceil((low - profile->z0) / profile->cell - 0.5);
    const double last = std::floor((high - profile->z0) / profile->cell - 0.5);
    double removed = 0;
    if (first > last) {  // within one cell: a facing move, or a short one
        const double i = std::floor(((low + high) * 0.5 - profile->z0) / profile->cell);
        if (i >= 0 && i < profile->cells)
            removed = Cut(profile, static_cast<int32_t>(i), std::fmin(std::fabs(a.x), std::fabs(b.x)));
        profile->removed += removed;
        return removed;
    }
    if (first >= profile->cells || last < 0) return 0;  // the move passes beside the bar
    const int32_t from = first < 0 ? 0 : static_cast<int32_t>(first);
    const int32_t to = last >= profile->cells ? profile->cells - 1 : static_cast<int32_t>(last);
    for (int32_t i = from; i <= to; ++i) {
        const double z = profile->z0 + (i + 0.5) * profile->cell;
        const double x = a.x + (b.x - a.x) * ((z - a.z) / (b.z - a.z));
        removed += Cut(profile, i, std::fabs(x));
    }
    profile->removed += removed;
    return removed;
}
