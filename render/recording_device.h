// SPDX-License-Identifier: MIT
// A device that logs every call with its exact arguments, for tests and fuzzing.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "render/device.h"

// One call to the device, with its arguments.
struct RecordedCall {
    enum Kind { BK_COLOR, BK_MODE, TEXT_COLOR, LINE, FILL, TEXT } kind;
    int32_t a, b, c, d;  // line ends, or rectangle edges (right and bottom exclusive), or text point
    int32_t style;       // pen style or brush kind; bk mode; text count
    uint32_t rgb;
    std::string text;

    bool operator==(const RecordedCall&) const = default;
};

// Appends every call to `calls`.
class RecordingDevice : public DrawDevice {
public:
    std::vector<RecordedCall> calls;

    void SetBkColor(uint32_t rgb) override;
    void SetBkMode(int32_t opaque) override;
    void SetTextColor(uint32_t rgb) override;
    void Line(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t penStyle, uint32_t rgb) override;
    void FillRect(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t brush, uint32_t rgb) override;
    void Text(int32_t x, int32_t y, const char* text, int32_t count) override;

    // Only the calls of one kind, for tests that look at lines or fills alone.
    std::vector<RecordedCall> Only(RecordedCall::Kind kind) const;
};
