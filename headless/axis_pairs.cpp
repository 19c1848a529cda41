// SPDX-License-Identifier: MIT
// The table of axis pairs.
#include "headless/axis_pairs.h"

#include <QtGlobal>

#include "state/view_request.h"

// Four names cover two letter pairs: YX is the XY letters with inverted orientation, and ZX is
// likewise XZ inverted. FindAxisPair scans the rows in order and returns a pointer into this
// static table, so callers never free it.
const AxisPairItem kAxisPairs[kAxisPairCount] = {
    {"XY", "XY", kOrientationNormal, QT_TRANSLATE_NOOP("CQuarnelDlg", "XY coordinates"), "Ctrl+1"},
    {"YX", "XY", kOrientationInverted, QT_TRANSLATE_NOOP("CQuarnelDlg", "YX coordinates"), "Ctrl+2"},
    {"XZ", "XZ", kOrientationNormal, QT_TRANSLATE_NOOP("CQuarnelDlg", "XZ coordinates"), "Ctrl+3"},
    {"ZX", "XZ", kOrientationInverted, QT_TRANSLATE_NOOP("CQuarnelDlg", "ZX coordinates"), "Ctrl+4"},
};

const AxisPairItem* FindAxisPair(const std::string& name) {
    for (const AxisPairItem& pair : kAxisPairs)
        if (name == pair.name) return &pair;
    return nullptr;
}
