// SPDX-License-Identifier: MIT
// The measure tool: a rubber line between two points of the picture, and the distance it spans
// in program units. Plain C++, no Qt.
#pragma once
#include <string>

#include "window/user_view.h"

// A distance between two model points: its length, the change along each axis and its angle
// (degrees from the first axis towards the second, -180 to 180).
struct Measure {
    double length;
    double delta1;
    double delta2;
    double angle;
};
Measure MeasureBetween(double x1, double y1, double x2, double y2);
// "length 50  ΔX 40  ΔY 30  angle 36.87°".
// Lengths with `decimals` decimals at most; `unit` (" mm", " in" or "") follows the length.
std::string MeasureText(const char* letters, const Measure& measure, int decimals = 4, const char* unit = "");


// What the tool is doing: armed by the menu (the next press begins a line), drawing a line under
// the pointer, or showing the line drawn until Esc or a click ends it.
class MeasureTool {
public:
    enum class Phase { Off, Armed, Drawing, Shown };

    Phase State() const { return m_phase; }
    bool Active() const { return m_phase != Phase::Off; }
    bool HasLine() const { return m_phase == Phase::Drawing || m_phase == Phase::Shown; }
    // The next press begins a line without Shift.
    void Arm() { m_phase = Phase::Armed; }
    void Start(ViewPoint at) {
        m_from = m_to = at;
        m_phase = Phase::Drawing;
    }
    void MoveTo(ViewPoint at) { m_to = at; }
    void Release() { m_phase = Phase::Shown; }
    void End() { m_phase = Phase::Off; }
    ViewPoint From() const { return m_from; }
    ViewPoint To() const { return m_to; }

private:
    Phase m_phase = Phase::Off;
    ViewPoint m_from;
    ViewPoint m_to;
};
