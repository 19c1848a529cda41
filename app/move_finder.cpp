// The click's search: a drawing pass onto the measuring device, then the found line's text.
#include "app/move_finder.h"

#include "render/drawing_surface.h"
#include "run/run_control.h"
#include "state/view_state.h"

MoveFinder::MoveFinder() : m_device(std::make_unique<NearestMoveDevice>()) {}

// Cancel keeps drawContext from pointing at m_device once it is freed.
MoveFinder::~MoveFinder() { Cancel(); }

void MoveFinder::Begin(const ViewRequest& request, double x, double y, double reach) {
    m_request = request;
    m_fileName = request.fileName ? request.fileName : "";
    // The copied request still points at the caller's name, which may change between steps, so it
    // is pointed at the finder's own string.
    m_request.fileName = m_fileName.c_str();
    m_lineNumber = 0;
    m_lineText.clear();
    BeginNearestMoveSearch(&m_request, m_device.get(), x, y, reach);
    m_running = true;
}

bool MoveFinder::Step() {
    if (!m_running) return true;
    if (StepRun(&m_request) == 0) return false;
    EndNearestMoveSearch(m_device.get());
    drawContext.dc = nullptr;
    m_running = false;
    if (m_device->Found()) {
        m_lineNumber = m_device->LineNumber();
        char text[kLineBufferSize];
        // If the line cannot be read, its number stands with an empty text.
        if (ReadProgramLine(m_fileName.c_str(), m_lineNumber, text, sizeof text) == 0) m_lineText = text;
    }
    return true;
}

void MoveFinder::Cancel() {
    m_lineNumber = 0;
    m_lineText.clear();
    if (!m_running) return;
    EndNearestMoveSearch(m_device.get());
    // Another run may have installed its own device by now, and that one must stay.
    if (drawContext.dc == m_device.get()) drawContext.dc = nullptr;
    m_running = false;
}
