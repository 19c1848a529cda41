// SPDX-License-Identifier: MIT
// The counted move drawn nearest to a point of the picture, found by a run of the drawing pass
// onto a device that measures instead of drawing: constant memory whatever the program's length.
#pragma once
#include <cstdint>

#include "render/device.h"
#include "run/run_record.h"
#include "state/view_request.h"

// The pieces of one move as the device was asked to draw them (device pixels).
struct DeviceSegment {
    int32_t x1;
    int32_t y1;
    int32_t x2;
    int32_t y2;
    int32_t penStyle;
};

// An arc has at most 1000 chords; a longer move keeps its first pieces for the highlight.
constexpr int32_t kMaxMoveSegments = 1024;

// Takes the path's lines of the drawing pass and keeps the move (the lines of one program line)
// that comes nearest to the point; of two equally near, the one drawn later, which lies on top.
class NearestMoveDevice : public DrawDevice {
public:
    // Starts a search for the move within `reach` pixels of (x, y) in the run whose state is
    // *run (for its pass and line); forgets any earlier result.
    void Arm(const ViewState* run, double x, double y, double reach);
    // Starts a search for the moves of program line `lineNumber`, wherever they are drawn.
    void ArmLine(const ViewState* run, int32_t lineNumber);
    // Ends the search; the result stays.
    void Finish();

    bool Found() const { return m_best.lineNumber > 0; }
    int32_t LineNumber() const { return m_best.lineNumber; }  // line of the drawing pass, from 1
    double Distance() const { return m_best.distance; }       // pixels
    const DeviceSegment* Segments() const { return m_best.segments; }
    int32_t SegmentCount() const { return m_best.count; }

    void SetBkColor(uint32_t) override {}
    void SetBkMode(int32_t) override {}
    void SetTextColor(uint32_t) override {}
    void Line(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t penStyle, uint32_t rgb) override;
    void FillRect(int32_t, int32_t, int32_t, int32_t, int32_t, uint32_t) override {}
    void Text(int32_t, int32_t, const char*, int32_t) override {}

private:
    struct Move {
        int32_t lineNumber;
        double distance;
        int32_t count;
        DeviceSegment segments[kMaxMoveSegments];
    };
    void CloseMove();

    const ViewState* m_run = nullptr;
    bool m_armed = false;
    double m_x = 0;
    double m_y = 0;
    double m_reach = 0;
    int32_t m_line = 0;  // the line looked for; 0: the nearest move
    Move m_current{};
    Move m_best{};
};

// Begins a run of `request` in *run that draws onto `device` only, searching for the move nearest
// to the device point (x, y) within `reach` pixels. Step it with StepRun like any run; call
// EndNearestMoveSearch once StepRun reports the end.
void BeginNearestMoveSearch(RunRecord* run, const ViewRequest* request, NearestMoveDevice* device, double x, double y,
                            double reach);
void EndNearestMoveSearch(RunRecord* run, NearestMoveDevice* device);

// The same for the moves of program line `lineNumber`: the run may end once its drawing pass is
// beyond that line.
void BeginLineMovesSearch(RunRecord* run, const ViewRequest* request, NearestMoveDevice* device, int32_t lineNumber);
bool LineMovesSearchDone(const RunRecord& run, int32_t lineNumber);
