// SPDX-License-Identifier: MIT
// Work offsets of the modern reading: G54-G59.3, G10 L2/L20, G92-G92.3, G52, and G53's machine moves.
#pragma once
#include <cstdint>

#include "input/ngc/modern_interpreter.h"
#include "render/view_transform.h"
#include "state/view_state.h"

// Notes a G code of the work offsets in *words (G10, G52, G53, G54 .. G59.3, G92 .. G92.3, in
// tenths); false for any other code.
bool TakeCoordinateCode(int32_t code, ModernBlockWords* words);

// The block's choice of system and its offset setting, after its modal words (units, diameter
// mode) and before its move. False when a controller would refuse it (G10 L2 P10): nothing changes.
bool ApplyCoordinateWords(ModalState* modal, const ModernBlockWords& words);

// Recomputes the frame in force (frameOffset, frameTurned ...) from the system and the offsets.
void SetFrame(ModalState* modal);

// A machine point in the program's coordinates, and back: the machine is at rotate(p + G92) + G5x.
// Without a rotation these are three subtractions or additions.
inline Point3 ProgramPoint(const ModalState& m, const Point3& machine) {
    if (!m.frameTurned)
        return {machine.x - m.frameOffset[0], machine.y - m.frameOffset[1], machine.z - m.frameOffset[2]};
    const double* g5x = m.systemOffset[m.coordinateSystem - 1];
    const double x = machine.x - g5x[0], y = machine.y - g5x[1];
    return {x * m.frameCos + y * m.frameSin - m.g92Offset[0], -x * m.frameSin + y * m.frameCos - m.g92Offset[1],
            machine.z - m.frameOffset[2]};
}

inline Point3 MachinePoint(const ModalState& m, const Point3& program) {
    if (!m.frameTurned)
        return {program.x + m.frameOffset[0], program.y + m.frameOffset[1], program.z + m.frameOffset[2]};
    const double* g5x = m.systemOffset[m.coordinateSystem - 1];
    const double x = program.x + m.g92Offset[0], y = program.y + m.g92Offset[1];
    return {x * m.frameCos - y * m.frameSin + g5x[0], x * m.frameSin + y * m.frameCos + g5x[1],
            program.z + m.frameOffset[2]};
}

// A move worked out in program coordinates into the machine's: its start becomes the machine
// position `from` it left (to the bit), its end, centre and a cycle's step are carried over. An
// arc outside the XY plane that the rotation turns is no arc of its plane any more: it becomes a
// straight feed and the result is false (the caller counts the line as passed over).
bool MoveToMachine(const ModalState& modal, const Point3& from, ModernMove* move);

// G53: the end of a G0 or G1 whose axis words are machine coordinates of the spindle (the tip is the
// tool length offset below them), from the machine position
// move->start. False for a block a controller refuses: G91 in force, another motion, polar words.
bool MachineCoordinatesMove(const ModalState* modal, const ModernBlockWords& words, double factor,
                            ModernMove* move);
