// SPDX-License-Identifier: MIT
// A device that logs every call with its exact arguments, for tests and fuzzing.
#include "render/recording_device.h"

void RecordingDevice::SetBkColor(uint32_t rgb) {
    calls.push_back({RecordedCall::BK_COLOR, 0, 0, 0, 0, 0, rgb, {}});
}

void RecordingDevice::SetBkMode(int32_t opaque) {
    calls.push_back({RecordedCall::BK_MODE, 0, 0, 0, 0, opaque, 0, {}});
}

void RecordingDevice::SetTextColor(uint32_t rgb) {
    calls.push_back({RecordedCall::TEXT_COLOR, 0, 0, 0, 0, 0, rgb, {}});
}

void RecordingDevice::Line(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t penStyle, uint32_t rgb) {
    calls.push_back({RecordedCall::LINE, x1, y1, x2, y2, penStyle, rgb, {}});
}

void RecordingDevice::FillRect(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t brush,
                               uint32_t rgb) {
    calls.push_back({RecordedCall::FILL, left, top, right, bottom, brush, rgb, {}});
}

void RecordingDevice::Text(int32_t x, int32_t y, const char* text, int32_t count) {
    // Only the bytes the device was asked to draw; the count goes into style.
    std::string bytes = count > 0 ? std::string(text, static_cast<size_t>(count)) : std::string();
    calls.push_back({RecordedCall::TEXT, x, y, 0, 0, count, 0, bytes});
}

std::vector<RecordedCall> RecordingDevice::Only(RecordedCall::Kind kind) const {
    std::vector<RecordedCall> result;
    for (const RecordedCall& call : calls) {
        if (call.kind == kind) result.push_back(call);
    }
    return result;
}
