// SPDX-License-Identifier: MIT
// The four axis pairs a picture can be drawn in, and the oblique view beside them: one table for the
// context menu and --axes.
#pragma once
#include <string>

struct AxisPairItem {
    const char* name;      // "XY", "YX", "XZ", "ZX": what --axes takes
    const char* letters;   // the request's axis letters, "XY" or "XZ"
    char orientation;      // kOrientationNormal or kOrientationInverted
    const char* menuText;  // untranslated; the dialog translates it in its own context
    const char* shortcut;  // portable key text, "Ctrl+1" to "Ctrl+5"
    bool oblique = false;  // the oblique view (modern reading): X Y Z from the isometric direction
};

constexpr int kAxisPairCount = 4;
extern const AxisPairItem kAxisPairs[kAxisPairCount];

// "ISO": the oblique view, its letters the XY pair's (what the measuring pass and the classic
// reading see).
extern const AxisPairItem kObliqueView;

struct ViewRequest;
// Sets the request's letters, orientation and oblique view from `pair`; the oblique view starts at
// the standard isometric angles.
void ApplyAxisPair(ViewRequest* request, const AxisPairItem& pair);

// Returns the pair or view called `name` (exact case), or nullptr for any other name.
const AxisPairItem* FindAxisPair(const std::string& name);
