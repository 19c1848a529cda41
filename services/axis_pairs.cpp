// SPDX-License-Identifier: MIT
// The table of axis pairs, and the oblique view.
#include "services/axis_pairs.h"

#include <QtGlobal>

#include "state/view_request.h"

const AxisPairItem kAxisPairs[kAxisPairCount] = {
    {"XY", "XY", kOrientationNormal, QT_TRANSLATE_NOOP("CQuarnelDlg", "XY coordinates"), "Ctrl+1"},
    {"YX", "XY", kOrientationInverted, QT_TRANSLATE_NOOP("CQuarnelDlg", "YX coordinates"), "Ctrl+2"},
    {"XZ", "XZ", kOrientationNormal, QT_TRANSLATE_NOOP("CQuarnelDlg", "XZ coordinates"), "Ctrl+3"},
    {"ZX", "XZ", kOrientationInverted, QT_TRANSLATE_NOOP("CQuarnelDlg", "ZX coordinates"), "Ctrl+4"},
};

const AxisPairItem kObliqueView = {"ISO", "XY", kOrientationNormal, QT_TRANSLATE_NOOP("CQuarnelDlg", "Oblique view"),
                                   "Ctrl+5", true};

void ApplyAxisPair(ViewRequest* request, const AxisPairItem& pair) {
    request->axisLetters = pair.letters;
    request->orientation = pair.orientation;
    request->oblique = pair.oblique ? 1 : 0;
    request->obliqueTurn = pair.oblique ? kIsoTurn : 0.0;
    request->obliqueTilt = pair.oblique ? kIsoTilt : 0.0;
}

const AxisPairItem* FindAxisPair(const std::string& name) {
    for (const AxisPairItem& pair : kAxisPairs)
        if (name == pair.name) return &pair;
    if (name == kObliqueView.name) return &kObliqueView;
    return nullptr;
}
