// SPDX-License-Identifier: MIT
// Thumbnails: the run drawn on an enlarged square with thick lines, scaled down smoothly, with a light halo.
#include "services/thumbnail.h"

#include <QFile>
#include <QGuiApplication>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string_view>

#include "devices/raster_device.h"
#include "services/axis_pairs.h"
#include "services/picture_export.h"
#include "services/headless_run.h"
#include "platform/clock.h"
#include "platform/file.h"
#include "run/extents_cache.h"
#include "run/measuring_pass.h"
#include "run/run_control.h"

namespace {

// The picture is drawn this many times larger, at most this many pixels wide, then scaled down.
constexpr int kOversampling = 4;
constexpr int kLargestDrawing = 2048;
// The layout's picture lies this far inside the drawing area (see LayoutScreen).
constexpr int kPictureLeft = 5;
constexpr int kPictureTop = 26;
constexpr int kAreaExtraWidth = 10;
constexpr int kAreaExtraHeight = 52;

// Passes on only the path's lines, moved so that the picture's corner is the image's origin, each
// drawn as a band of parallel lines with a square at its end so that bends stay closed.
class ThumbnailDevice : public DrawDevice {
public:
    ThumbnailDevice(RasterDevice* target, int penWidth) : m_target(target), m_penWidth(penWidth) {
        // The gaps of dashed lines stay transparent.
        m_target->SetBkMode(0);
    }

    // The layout paints the strips and the frame before the path; those are left out.
    void AcceptLines(bool accept) { m_accepting = accept; }
    // Lines of the path with two distinct ends passed on so far.
    int Strokes() const { return m_strokes; }
    void ForgetStrokes() { m_strokes = 0; }

    void SetBkColor(uint32_t) override {}
    void SetBkMode(int32_t) override {}
    void SetTextColor(uint32_t) override {}
    void FillRect(int32_t, int32_t, int32_t, int32_t, int32_t, uint32_t) override {}
    void Text(int32_t, int32_t, const char*, int32_t) override {}

    void Line(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t penStyle, uint32_t rgb) override {
        if (!m_accepting || penStyle < PS_SOLID || penStyle >= PS_NULL) return;
        if (x1 != x2 || y1 != y2) ++m_strokes;
        x1 -= kPictureLeft;
        x2 -= kPictureLeft;
        y1 -= kPictureTop;
        y2 -= kPictureTop;
        const bool xMajor = std::abs(int64_t{x2} - x1) >= std::abs(int64_t{y2} - y1);
        const int32_t first = -m_penWidth / 2;
        for (int32_t k = first; k < first + m_penWidth; ++k) {
            if (xMajor)
                m_target->Line(x1, y1 + k, x2, y2 + k, penStyle, rgb);
            else
                m_target->Line(x1 + k, y1, x2 + k, y2, penStyle, rgb);
        }
        if (penStyle == PS_SOLID)
            m_target->FillRect(x2 + first, y2 + first, x2 + first + m_penWidth, y2 + first + m_penWidth, BRUSH_SOLID, rgb);
    }

private:
    RasterDevice* m_target;
    int m_penWidth;
    bool m_accepting = false;
    int m_strokes = 0;
};

// The view of a program measured in the XY pair, once that pass is over: a print (its feeds
// extrude) in the oblique view, fitted to what it extrudes, without its travel; a lathe's program
// (diameter mode, or only X and Z moving in G18; in the classic reading, which knows no planes, only
// X and Z moving) in ZX, Z across; any other program that never moves Y in XZ. Returns whether the
// request changed, and with it the run to make.
bool ChooseThumbnailView(const ViewState& state, const ProgramFigures& figures, ViewRequest* request) {
    if (state.pass == kMeasuringPass || state.failed) return false;
    if (figures.extruding) {
        ApplyAxisPair(request, kObliqueView);
        request->fitExtrusion = 1;
        request->hideTravel = kHideTravel;
        return true;
    }
    const bool neverMovesY = state.extents.extentSecond == 0.0;
    const bool lathe = figures.modern ? figures.diameterSeen || (neverMovesY && figures.planeZXSeen) : neverMovesY;
    if (!lathe && !neverMovesY) return false;
    ApplyAxisPair(request, *FindAxisPair(lathe ? "ZX" : "XZ"));
    return true;
}

// Lays a white, partly transparent halo of `radius` pixels under the path, so that the dark path
// reads on a dark background too. `image` is premultiplied ARGB.
QImage WithHalo(const QImage& image, int radius) {
    const int w = image.width();
    const int h = image.height();
    QImage halo(w, h, QImage::Format_ARGB32_Premultiplied);
    // The largest alpha within the square around each pixel: a pass along the rows, then the columns.
    QImage rows(w, h, QImage::Format_Alpha8);
    for (int y = 0; y < h; ++y) {
        const QRgb* in = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        uchar* out = rows.scanLine(y);
        for (int x = 0; x < w; ++x) {
            int most = 0;
            for (int d = std::max(0, x - radius); d <= std::min(w - 1, x + radius); ++d) most = std::max(most, qAlpha(in[d]));
            out[x] = static_cast<uchar>(most);
        }
    }
    constexpr int kHaloOpacity = 200;
    for (int y = 0; y < h; ++y) {
        QRgb* out = reinterpret_cast<QRgb*>(halo.scanLine(y));
        const QRgb* path = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            int most = 0;
            for (int d = std::max(0, y - radius); d <= std::min(h - 1, y + radius); ++d)
                most = std::max(most, static_cast<int>(rows.constScanLine(d)[x]));
            const int under = most * kHaloOpacity / 255;
            // Path over halo, both premultiplied: result = path + halo * (1 - path alpha).
            const int keep = 255 - qAlpha(path[x]);
            const int white = under * keep / 255;
            out[x] = qRgba(qRed(path[x]) + white, qGreen(path[x]) + white, qBlue(path[x]) + white,
                           qAlpha(path[x]) + white);
        }
    }
    return halo;
}

}  // namespace

int DrawThumbnail(const CommandLine& line, int size, int budgetMs, QImage* image, std::string* failure) {
    *image = QImage();
    size = std::clamp(size, 1, kThumbnailMaxSize);
    const int factor = std::clamp(kLargestDrawing / size, 1, kOversampling);
    const int side = size * factor;
    // Lines about 1/90 of the side wide: 1.5 pixels at 128, about 3 at 256.
    const int penWidth = std::max(factor, (factor * size + 45) / 90);

    QImage large(side, side, QImage::Format_ARGB32);
    if (large.isNull()) return 1;
    large.fill(Qt::transparent);
    RasterDevice raster(&large);
    ThumbnailDevice device(&raster, penWidth);
    // The fit's square is the picture: the area less the strips and margins around it.
    ViewRequest request = RequestFor(line, static_cast<uint16_t>(side + kAreaExtraWidth),
                                     static_cast<uint16_t>(side + kAreaExtraHeight));
    // Without a pair asked for, the program measured in XY may be measured again in another view
    // (ChooseThumbnailView); the oblique view's measuring is the XY pair's, which the cache keeps.
    bool viewOpen = line.choosePair && std::string_view(request.axisLetters) == "XY";

    // The run's own clock, so that a test that replaces it decides where the time runs out.
    const uint32_t start = TickCount();
    auto elapsed = [start] { return static_cast<int64_t>(static_cast<uint32_t>(TickCount() - start)); };
    const auto run = std::make_unique<RunRecord>();
    const auto measured = std::make_unique<ExtentsCache>();
    ClearExtentsCache(measured.get());
    run->draw.dc = &device;
    run->extentsCache = measured.get();
    BeginRun(run.get(), &request);
    device.AcceptLines(true);
    bool partial = false;
    int64_t measureUntil = budgetMs / 2;
    const ViewState& state = run->state;
    while (StepRun(run.get()) == 0 || viewOpen) {
        if (viewOpen && (state.pass != kMeasuringPass || state.finished || state.failed)) {
            viewOpen = false;
            if (ChooseThumbnailView(state, run->figures, &request)) {
                large.fill(Qt::transparent);
                device.AcceptLines(false);
                device.ForgetStrokes();
                BeginRun(run.get(), &request);
                device.AcceptLines(true);
                // The new run measures in half of the time left, as the first did in half of all.
                const int64_t now = elapsed();
                measureUntil = now + (budgetMs - now) / 2;
            }
            if (state.finished || state.failed) break;
            continue;
        }
        // A program too long to measure in half the time is fitted by the part measured so far,
        // and drawn from its start in the other half.
        if (state.pass == kMeasuringPass && state.file != kNoFile && elapsed() >= measureUntil) {
            EndMeasuringPass(run.get());
        } else if (elapsed() >= budgetMs) {
            partial = !state.finished;
            break;
        }
    }
    // A program that stopped at a line keeps the path up to it, and still fails.
    if (state.failed && failure) *failure = FailureMessage(state, request);
    if (!PictureStands(state)) return 1;
    if (partial) AbandonRun(run.get());
    // Only a whole run knows that the program draws nothing; a partial one keeps what it drew.
    if (!partial && device.Strokes() == 0) {
        if (failure && !state.failed) *failure = "quarnel: " + line.fileName + ": nothing to draw\n";
        return 1;
    }

    const QImage small = large.convertToFormat(QImage::Format_ARGB32_Premultiplied)
                             .scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    *image = WithHalo(small, std::max(1, size / 128));
    return state.failed ? 1 : partial ? kThumbnailPartial : 0;
}

int WriteThumbnail(int argc, char** argv, const CommandLine& line) {
    std::optional<QGuiApplication> app;
    if (!QCoreApplication::instance()) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        app.emplace(argc, argv);
    }
    QImage image;
    std::string failure;
    const int status = DrawThumbnail(line, line.thumbnailSize, kThumbnailBudgetMs, &image, &failure);
    fputs(failure.c_str(), stderr);
    if (image.isNull()) return 1;
    QString error;
    if (!WritePng(image, QFile::decodeName(line.outputName.c_str()), &error, FifoReader::Wait)) {
        fprintf(stderr, "quarnel: %s\n", error.toLocal8Bit().constData());
        return 1;
    }
    return status;
}
