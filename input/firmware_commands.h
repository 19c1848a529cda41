// SPDX-License-Identifier: MIT
// A printer firmware's commands by name on a line of their own (Klipper's extended commands:
// "SET_VELOCITY_LIMIT ACCEL=3000", a macro's "PRINT_START BED=60"), which are no G-code words.
#pragma once
#include <cstdint>

// The M code a SET_VELOCITY_LIMIT line becomes, beyond every firmware's own M codes; its words:
// S ACCEL, Q VELOCITY, D ACCEL_TO_DECEL, H SQUARE_CORNER_VELOCITY (mm/s, mm/s^2), those the
// words of a firmware's M code leave inert.
constexpr int32_t kVelocityLimitCode = 20204;

// A raw line that may name a command: two letters, or a letter and '_', at its start.
inline bool MayNameFirmwareCommand(const char* line) {
    const auto letter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
    return letter(line[0]) && (letter(line[1]) || line[1] == '_');
}

// Takes a command line in place, before it is cleaned: SET_VELOCITY_LIMIT becomes its M code with
// the values given, any other command an empty line (it moves nothing). A name counts as a
// command when it holds a '_' or is one of Klipper's few without (PAUSE, RESUME ...), so the words
// of a Fanuc macro (IF, WHILE, GOTO) stay as they are. True when the line was a command.
bool TakeFirmwareCommand(char* line);
