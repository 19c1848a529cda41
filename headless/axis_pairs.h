// SPDX-License-Identifier: MIT
// The four axis pairs a picture can be drawn in, one table for the context menu and --axes.
#pragma once
#include <string>

struct AxisPairItem {
    const char* name;      // "XY", "YX", "XZ", "ZX": what --axes takes
    const char* letters;   // the request's axis letters, "XY" or "XZ"
    char orientation;      // kOrientationNormal or kOrientationInverted
    const char* menuText;  // untranslated; the dialog translates it in its own context
    const char* shortcut;  // portable key text, "Ctrl+1" to "Ctrl+4"
};

constexpr int kAxisPairCount = 4;
extern const AxisPairItem kAxisPairs[kAxisPairCount];

// Returns the pair called `name` (exact case), or nullptr for any other name.
const AxisPairItem* FindAxisPair(const std::string& name);
