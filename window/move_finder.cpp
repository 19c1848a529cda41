// The click's search: a drawing pass onto the measuring device, then the found line's text,
// read from the file's start in slices: on a program of millions of lines that is a pass of its own.
#include "window/move_finder.h"

#include <chrono>
#include <cstring>

#include "input/line_reader.h"
#include "platform/file.h"
#include "render/drawing_surface.h"
#include "run/run_control.h"
#include "state/view_state.h"

MoveFinder::MoveFinder()
    : m_device(std::make_unique<NearestMoveDevice>()), m_reader(std::make_unique<ViewState>()) {}

MoveFinder::~MoveFinder() { Cancel(); }

void MoveFinder::Begin(const ViewRequest& request, double x, double y, double reach) {
    m_request = request;
    m_fileName = request.fileName ? request.fileName : "";
    m_request.fileName = m_fileName.c_str();
    m_lineNumber = 0;
    m_lineText.clear();
    BeginNearestMoveSearch(&m_request, m_device.get(), x, y, reach);
    m_running = true;
}

bool MoveFinder::Step() {
    if (m_reading) return ReadSome();
    if (!m_running) return true;
    if (StepRun(&m_request) == 0) return false;
    EndNearestMoveSearch(m_device.get());
    drawContext.dc = nullptr;
    m_running = false;
    if (!m_device->Found()) return true;
    m_lineNumber = m_device->LineNumber();
    memset(m_reader.get(), 0, sizeof *m_reader);
    if (FileOpenRead(m_fileName.c_str(), &m_reader->file) != 0) return true;  // the number without its text
    m_reading = true;
    return false;
}

bool MoveFinder::ReadSome() {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point end = Clock::now() + std::chrono::milliseconds(kSliceMilliseconds);
    char line[kLineBufferSize];
    while (m_reader->lineNumber < m_lineNumber) {
        if (ReadNextLine(m_reader.get(), line) != kLineRead) break;  // changed under us: no text
        if (m_reader->lineNumber == m_lineNumber) {
            m_lineText = line;
            break;
        }
        if ((m_reader->lineNumber & 4095) == 0 && Clock::now() >= end) return false;
    }
    FileClose(m_reader->file);
    m_reading = false;
    return true;
}

void MoveFinder::Cancel() {
    m_lineNumber = 0;
    m_lineText.clear();
    if (m_reading) {
        FileClose(m_reader->file);
        m_reading = false;
    }
    if (!m_running) return;
    EndNearestMoveSearch(m_device.get());
    if (drawContext.dc == m_device.get()) drawContext.dc = nullptr;
    m_running = false;
}
