// SPDX-License-Identifier: MIT
// Slicers' layer and feature marks.
#include "input/slicer_marks.h"

#include <cstring>

namespace {

constexpr const char* kFeatureNames[kSlicerFeatures] = {
    "Perimeter",   "External perimeter", "Overhang perimeter", "Internal infill",
    "Solid infill", "Top solid infill",  "Bridge infill",      "Gap fill",
    "Skirt/Brim",  "Support material",   "Support material interface", "Wipe tower",
    "Ironing",     "Custom",             "Travel",             "Other",
};
constexpr int32_t kOther = 15;

struct Alias {
    const char* name;
    int32_t feature;
};

// Other slicers' names (Cura's, Bambu Studio's and OrcaSlicer's), and PrusaSlicer's own older ones.
constexpr Alias kAliases[] = {
    {"WALL-OUTER", 1}, {"WALL-INNER", 0}, {"SKIN", 4}, {"FILL", 3}, {"SUPPORT", 9},
    {"SUPPORT-INTERFACE", 10}, {"SKIRT", 8}, {"PRIME-TOWER", 11},
    {"Outer wall", 1}, {"Inner wall", 0}, {"Overhang wall", 2}, {"Sparse infill", 3},
    {"Internal solid infill", 4}, {"Bottom surface", 4}, {"Top surface", 5}, {"Bridge", 6},
    {"Internal Bridge", 6}, {"Gap infill", 7}, {"Skirt", 8}, {"Brim", 8}, {"Support", 9},
    {"Support interface", 10}, {"Support transition", 10}, {"Prime tower", 11}, {"Wipe tower", 11},
    {"Ironing", 12}, {"Custom", 13}, {"Travel", 14},
};

// The name up to the line's end or trailing blanks equals `name`.
bool NameIs(const char* text, const char* name) {
    const size_t length = strlen(name);
    if (strncmp(text, name, length) != 0) return false;
    for (const char* rest = text + length; *rest; ++rest)
        if (*rest != ' ' && *rest != '\t' && *rest != '\r') return false;
    return true;
}

int32_t FeatureOf(const char* name) {
    while (*name == ' ') ++name;
    for (int32_t i = 0; i < kSlicerFeatures - 1; ++i)
        if (NameIs(name, kFeatureNames[i])) return i;
    for (const Alias& alias : kAliases)
        if (NameIs(name, alias.name)) return alias.feature;
    return kOther;
}

}  // namespace

const char* SlicerFeatureName(int32_t feature) {
    return feature >= 0 && feature < kSlicerFeatures ? kFeatureNames[feature] : kFeatureNames[kOther];
}

int32_t SlicerFeatureNamed(const char* name, int32_t length) {
    const auto fold = [](char c) {
        if (c == '_' || c == '-') return ' ';
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    };
    for (int32_t feature = 0; feature < kSlicerFeatures; ++feature) {
        const char* known = kFeatureNames[feature];
        if (static_cast<int32_t>(strlen(known)) != length) continue;
        int32_t i = 0;
        while (i < length && fold(name[i]) == fold(known[i])) ++i;
        if (i == length) return feature;
    }
    return -1;
}

int16_t SlicerMarkOf(const char* line) {
    const char* s = line + 1;
    while (*s == ' ') ++s;
    // Most comments begin otherwise: one look at the first letter passes them over.
    if (*s != 'T' && *s != 'L' && *s != 'C' && *s != 'F') return kNoSlicerMark;
    if (strncmp(s, "TYPE:", 5) == 0) return static_cast<int16_t>(kSlicerMarkFeature + FeatureOf(s + 5));
    if (strncmp(s, "FEATURE:", 8) == 0) return static_cast<int16_t>(kSlicerMarkFeature + FeatureOf(s + 8));
    if (strncmp(s, "LAYER_CHANGE", 12) == 0 || strncmp(s, "CHANGE_LAYER", 12) == 0) return kSlicerMarkLayer;
    if (strncmp(s, "LAYER:", 6) == 0) return kSlicerMarkLayer;
    return kNoSlicerMark;
}
