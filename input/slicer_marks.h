// SPDX-License-Identifier: MIT
// The marks slicers write as comments on lines of their own: a layer's start (";LAYER_CHANGE",
// ";LAYER:3", "; CHANGE_LAYER") and the kind of line the moves after it print (";TYPE:Perimeter",
// Cura's ";TYPE:WALL-OUTER", "; FEATURE: Outer wall"), by one table of feature names.
#pragma once
#include <cstdint>

constexpr int16_t kNoSlicerMark = 0;
constexpr int16_t kSlicerMarkLayer = 1;
constexpr int16_t kSlicerMarkFeature = 16;  // + the feature's index

// The features by the names PrusaSlicer gives them; other slicers' names are mapped to these, and
// a name none of them knows is "Other".
constexpr int32_t kSlicerFeatures = 16;
const char* SlicerFeatureName(int32_t feature);
// The feature of PrusaSlicer's name `name` of `length` characters, in any case, '_' or '-' for a
// blank ("gap_fill", "Skirt/Brim"); -1 for a name of none.
int32_t SlicerFeatureNamed(const char* name, int32_t length);

// The mark of a raw line that begins with ';' (before its comment is cleaned away), or kNoSlicerMark.
int16_t SlicerMarkOf(const char* line);
