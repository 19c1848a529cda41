// SPDX-License-Identifier: MIT
// A lathe's part as the simulation turns it: the radius of the bar at each cell along Z, cut by the
// tool's point as each move in the XZ plane passes (X the radius, as the moves carry it).
#pragma once
#include <cstdint>
#include <vector>

#include "render/view_transform.h"

struct TurnedProfile {
    int32_t cells = 0;    // along Z, cell 0 at the bar's -Z end
    double z0 = 0;        // the bar's ends
    double z1 = 1;
    double cell = 1;
    double bar = 1;       // the bar's radius
    double removed = 0;   // volume cut, the program's unit cubed
    std::vector<double> radius;  // made once
};

// Sets up the bar of radius `bar` from z0 to z1 in `cells` cells; false (no cells) for a bar without
// length or radius, or whose volume is too large for a double.
bool SetUpTurnedProfile(TurnedProfile* profile, double bar, double z0, double z1, int32_t cells);

// The tool's point going straight from a to b (X the radius, Z along the bar; Y is not looked at):
// each cell whose centre the move passes over (or the cell of a move within one) is turned down to
// the move's radius there. Returns the volume removed.
double TurnStraight(TurnedProfile* profile, const Point3& a, const Point3& b);
