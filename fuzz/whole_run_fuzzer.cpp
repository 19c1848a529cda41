// SPDX-License-Identifier: MIT
// Fuzz target: a whole headless run over arbitrary bytes, with the drawing area, axis pair,
// orientation, option bits and slice length taken from the first bytes of the input. Built
// twice: on the recording device alone, and also on the Qt raster device (QUARNEL_FUZZ_RASTER).
#include <sys/mman.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "fuzz/fuzz_check.h"
#include "input/dialect_choice.h"
#include "platform/clock.h"
#include "platform/file.h"
#include "render/drawing_surface.h"
#include "render/path_segments.h"
#include "render/recording_device.h"
#include "render/view_transform.h"
#include "run/extents_cache.h"
#include "run/run_control.h"
#include "run/run_record.h"
#include "state/view_state.h"

#ifdef QUARNEL_FUZZ_RASTER
#include <QGuiApplication>
#include <QImage>

#include "devices/raster_device.h"
#endif

namespace {

// Header: areaLeft, areaTop, areaRight, areaBottom (16-bit little-endian); one byte of settings:
// bit 0 axes XZ, bits 1-2 orientation, bit 3 reversed arcs, bit 4 swapped centres, bits 5-7 the
// clock step; the user's zoom (0: none, else 2 to the power (byte - 128) / 4), whose lowest bit also
// picks the reading (1 modern); pan x and pan y
// (signed bytes, 128 pixels each). The rest of the input is the NC file.
constexpr size_t kHeaderSize = 12;
// Lines the modern reading's loops may read again in a pass, before the program stops: few, so that
// an endless loop costs milliseconds.
constexpr int64_t kFuzzLinesRun = 2000;
// Moves a pass may make beyond one a line (a canned cycle's holes, a lathe cycle's passes and the
// profile's pieces its levels are tested against): few, so that a loop of cycles costs milliseconds.
constexpr int64_t kFuzzMovesRun = 20000;
constexpr char kOrientations[4] = {0, 'F', '<', 'x'};
// Milliseconds per clock reading. 0 stands still, so each slice runs a whole pass; a step
// below 80 lets every slice read at least one line.
constexpr uint32_t kClockSteps[8] = {0, 1, 1, 3, 10, 26, 40, 79};

struct Box {
    int32_t left, top, right, bottom;  // inclusive
};

Box Ordered(int32_t l, int32_t t, int32_t r, int32_t b) {
    return {l < r ? l : r, t < b ? t : b, l < r ? r : l, t < b ? b : t};
}

bool PointIn(const Box& box, int32_t x, int32_t y) {
    return x >= box.left && x <= box.right && y >= box.top && y <= box.bottom;
}

// right and bottom exclusive, as the device gets them
bool FillIn(const Box& box, const RecordedCall& c) {
    return c.a < c.c && c.b < c.d && c.a >= box.left && c.b >= box.top && c.c <= static_cast<int64_t>(box.right) + 1 &&
           c.d <= static_cast<int64_t>(box.bottom) + 1;
}

// Records like the recording device and checks each line and fill as it arrives: within the
// clip rectangle in force, within the drawing area, and within the picture while a run steps.
class CheckingDevice : public RecordingDevice {
public:
    Box area{};
    Box picture{};
    bool stepping = false;
    const DrawContext* context = nullptr;  // the run's, whose clip rectangle is in force
    DrawDevice* next = nullptr;

    void SetBkColor(uint32_t rgb) override {
        RecordingDevice::SetBkColor(rgb);
        if (next) next->SetBkColor(rgb);
    }
    void SetBkMode(int32_t opaque) override {
        RecordingDevice::SetBkMode(opaque);
        if (next) next->SetBkMode(opaque);
    }
    void SetTextColor(uint32_t rgb) override {
        RecordingDevice::SetTextColor(rgb);
        if (next) next->SetTextColor(rgb);
    }
    void Line(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t penStyle, uint32_t rgb) override {
        RecordingDevice::Line(x1, y1, x2, y2, penStyle, rgb);
        const Box clip = ClipInForce();
        FUZZ_CHECK(PointIn(clip, x1, y1) && PointIn(clip, x2, y2));
        FUZZ_CHECK(PointIn(area, x1, y1) && PointIn(area, x2, y2));
        if (stepping) FUZZ_CHECK(PointIn(picture, x1, y1) && PointIn(picture, x2, y2));
        FUZZ_CHECK(penStyle >= PS_SOLID && penStyle <= PS_NULL);
        if (next) next->Line(x1, y1, x2, y2, penStyle, rgb);
    }
    void FillRect(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t brush, uint32_t rgb) override {
        RecordingDevice::FillRect(left, top, right, bottom, brush, rgb);
        const RecordedCall& c = calls.back();
        FUZZ_CHECK(FillIn(ClipInForce(), c));
        FUZZ_CHECK(FillIn(area, c));
        // The run fills nothing while it steps: the strips and the picture are painted at its start.
        FUZZ_CHECK(!stepping);
        if (next) next->FillRect(left, top, right, bottom, brush, rgb);
    }
    void Text(int32_t x, int32_t y, const char* text, int32_t count) override {
        RecordingDevice::Text(x, y, text, count);
        // Texts are left-aligned in their strip and may run on to the right; never longer than stored.
        FUZZ_CHECK(count >= 0 && count < kStatusTextSize);
        if (next) next->Text(x, y, text, count);
    }

private:
    Box ClipInForce() const { return {context->clipLeft, context->clipTop, context->clipRight, context->clipBottom}; }
};

int memoryFile = -1;
char memoryPath[64];
CheckingDevice device;
// One record for the process, made once and begun again for each input, as the window does.
std::unique_ptr<RunRecord> run;
ExtentsCache extentsCache;

uint32_t clockNow = 0;
uint32_t clockStep = 0;
uint32_t SteppingClock() { return clockNow += clockStep; }

uint16_t Read16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

#ifdef QUARNEL_FUZZ_RASTER
// Fontconfig keeps a few blocks of its cache until the process ends.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

QGuiApplication* application = nullptr;
// Raster images are capped so that a 65535-pixel area costs no gigabytes; the device must
// cope with coordinates beyond the image anyway.
constexpr int kLargestImage = 800;
#endif

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    memoryFile = memfd_create("quarnel-fuzz", MFD_CLOEXEC);
    if (memoryFile < 0) {
        perror("memfd_create");
        abort();
    }
    snprintf(memoryPath, sizeof memoryPath, "/proc/self/fd/%d", memoryFile);
    run = std::make_unique<RunRecord>();
    run->extentsCache = &extentsCache;
    device.context = &run->draw;
#ifdef QUARNEL_FUZZ_RASTER
    // Text on the raster device needs the font database, which needs an application object.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    application = new QGuiApplication(*argc, *argv);
#else
    (void)argc;
    (void)argv;
#endif
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < kHeaderSize) return -1;  // not an input of this target; keep it out of the corpus
    const uint8_t settings = data[8];
    ViewRequest request;
    MakeViewRequest(&request, memoryPath, Read16(data + 4), Read16(data + 6), settings & 1 ? "XZ" : "XY",
                    kOrientations[(settings >> 1) & 3]);
    request.areaLeft = Read16(data);
    request.areaTop = Read16(data + 2);
    request.options = (settings & 8 ? kOptionReversedArcs : 0) | (settings & 16 ? kOptionSwappedCentres : 0);
    request.zoom = data[9] == 0 ? 0.0 : std::exp2((data[9] - 128) / 4.0);
    request.dialect = data[9] & 1 ? kDialectModern : kDialectClassic;
    // A modern input in the Fanuc form is read as the automatic choice reads it.
    if (request.dialect == kDialectModern && FanucFormText(reinterpret_cast<const char*>(data + kHeaderSize), size - kHeaderSize))
        request.dialect = kDialectFanuc;
    request.mostLinesRun = kFuzzLinesRun;
    request.mostMovesRun = kFuzzMovesRun;
    request.panX = static_cast<int8_t>(data[10]) * 128.0;
    request.panY = static_cast<int8_t>(data[11]) * 128.0;
    clockStep = kClockSteps[settings >> 5];
    clockNow = static_cast<uint32_t>(0xFFFFFF00u + size);  // near the wrap of the 32-bit count

    const size_t fileSize = size - kHeaderSize;
    FUZZ_CHECK(ftruncate(memoryFile, 0) == 0);
    if (fileSize > 0) FUZZ_CHECK(pwrite(memoryFile, data + kHeaderSize, fileSize, 0) == static_cast<ssize_t>(fileSize));

    // Each input's run starts from a fresh record's drawing settings and view; BeginRun resets the state.
    run->draw = DrawContext{};
    run->transform = ViewTransform{};
    ClearExtentsCache(&extentsCache);  // the file is rewritten in place, maybe within one tick of the file clock
    device.calls.clear();
    device.area = Ordered(request.areaLeft, request.areaTop, request.areaRight, request.areaBottom);
    device.stepping = false;
    run->draw.dc = &device;
#ifdef QUARNEL_FUZZ_RASTER
    int width = request.areaRight + 1 < kLargestImage ? request.areaRight + 1 : kLargestImage;
    int height = request.areaBottom + 1 < kLargestImage ? request.areaBottom + 1 : kLargestImage;
    static QImage image;
    if (image.width() != width || image.height() != height) image = QImage(width, height, QImage::Format_RGB32);
    RasterDevice raster(&image);
    device.next = &raster;
#endif

    tickSource = SteppingClock;
    BeginRun(run.get(), &request);
    const ViewState& state = run->state;
    const Rect32& p = state.layout.picture;
    device.picture = Ordered(p.left, p.top, p.right, p.bottom);
    device.stepping = true;

    // Lines per pass are at most one per byte and the end-of-file call; each slice but the last
    // reads at least `perSlice` of them. Add the opening call, the last slices and the final call.
    const uint64_t perSlice = clockStep == 0 ? UINT64_MAX : (80 + clockStep - 1) / clockStep - 1;
    // The modern reading's loops read lines again: at most the lines-run limit of them in a pass. A
    // block of many moves looks at the clock between them: at most the moves-run limit and one a line.
    const uint64_t lineCalls = 2 * (static_cast<uint64_t>(fileSize) + 1 + static_cast<uint64_t>(kFuzzLinesRun) + 1);
    const uint64_t moveLooks = 2 * (static_cast<uint64_t>(kFuzzMovesRun) + static_cast<uint64_t>(fileSize) + 1);
    const uint64_t bound = (perSlice == UINT64_MAX ? 0 : (lineCalls + moveLooks) / perSlice) + 5;
    uint64_t steps = 0;
    int32_t measuredErrorLine = 0;  // the measuring pass's: the drawing pass must stop at the same line
    while (StepRun(run.get()) == 0) {
        ++steps;
        FUZZ_CHECK(steps <= bound);
        if (state.pass == kMeasuringPass) measuredErrorLine = state.programErrorLine;
    }
    tickSource = nullptr;
    device.next = nullptr;

    // A file in memory always reads: every run completes, with finite dimensions.
    // It fails only where the program stops with an error of its own (the modern reading's flow or
    // values), and both passes stop at the same line of it and read the same lines.
    FUZZ_CHECK(state.finished == 1 && state.pass == kDrawingPass);
    FUZZ_CHECK(state.failed == (state.programErrorLine != 0 ? 1 : 0));
    if (measuredErrorLine != 0) FUZZ_CHECK(measuredErrorLine == state.programErrorLine);
    FUZZ_CHECK(state.lineNumber - 1 == run->figures.lines);
    FUZZ_CHECK(state.file == kNoFile);
    // An empty file has no size to reach 100 % of; its progress stays at 0 %.
    FUZZ_CHECK(strncmp(state.progressText, fileSize ? "viewing completed" : "0%", fileSize ? 17 : 2) == 0);
    FUZZ_CHECK(std::isfinite(state.extents.extentFirst) && std::isfinite(state.extents.extentSecond));
    FUZZ_CHECK(state.extents.extentFirst >= 0 && state.extents.extentSecond >= 0);
    return 0;
}
