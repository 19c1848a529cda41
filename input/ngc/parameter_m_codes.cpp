// SPDX-License-Identifier: MIT
// The M codes whose axis words are their parameters, not a move: printer firmware's settings and
// the codes it follows with a text.
#include "input/ngc/parameter_m_codes.h"

namespace {

// Printer firmware (Marlin, RepRapFirmware, Klipper, Smoothieware) settings with axis letters, in
// whole M numbers, ascending.
constexpr int16_t kParameterMCodes[] = {
    17,   // steppers on (the axes named)
    18,   // steppers off (the axes named)
    84,   // steppers off (the axes named)
    92,   // steps per unit
    125,  // park the head (where)
    201,  // maximum acceleration
    202,  // travel acceleration
    203,  // maximum feed rate
    204,  // default acceleration
    205,  // jerk, advanced settings
    206,  // home offset
    207,  // firmware retraction
    208,  // recover after retraction; RepRapFirmware: axis limits
    209,  // automatic retraction
    210,  // homing feed rates
    211,  // software end stops
    218,  // tool (hot end) offset
    220,  // feed rate override
    221,  // extrusion override
    290,  // baby-stepping
    350,  // microstepping
    351,  // microstep pins
    420,  // bed levelling on, its fade height
    422,  // Z stepper alignment points
    425,  // backlash
    556,  // axis skew
    557,  // bed mesh grid
    558,  // Z probe
    564,  // axis limits
    566,  // instantaneous speed change (jerk)
    569,  // stepper driver
    574,  // end stops
    584,  // drive mapping
    600,  // filament change (where to park)
    665,  // delta geometry
    666,  // delta end stop adjustment
    669,  // kinematics
    671,  // lead screw positions
    851,  // probe offset
    852,  // bed skew
    900,  // linear advance
    906,  // motor currents
    907,  // digital potentiometer currents
    913,  // hybrid threshold
    914,  // stall detection
    915,  // stall detection (RepRapFirmware)
    917,  // idle currents
};

}  // namespace

bool IsTextMCode(int32_t tenths) {
    switch (tenths) {
    case 230: case 280: case 290: case 320:  // a file's name: select, write, stop writing, start
    case 1170: case 1180:                     // a message: show, send
        return true;
    default:
        return false;
    }
}

bool IsParameterMCode(int32_t tenths) {
    if (tenths % 10 != 0) return false;
    const int32_t code = tenths / 10;
    for (const int16_t listed : kParameterMCodes) {
        if (listed == code) return true;
        if (listed > code) return false;
    }
    return false;
}
