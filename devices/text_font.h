// SPDX-License-Identifier: MIT
// The status font and the 8-bit text of the status strips as Qt text.
#pragma once
#include <QFont>
#include <QString>

// A crisp fixed-pitch font with 8-pixel cells: Terminus, else DejaVu Sans Mono.
QFont StatusFont();

// Bytes of the program's 8-bit text as Windows-1250 (East European) characters.
QString DecodeText(const char* text, int count);
