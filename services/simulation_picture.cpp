// SPDX-License-Identifier: MIT
// Shading the height map: per pixel from above, by splats into a depth buffer in the oblique view.
#include "services/simulation_picture.h"

#include <cmath>
#include <vector>

#include "render/palette.h"

namespace {

constexpr double kAmbient = 0.3;
constexpr uint32_t kStockRgb = 0xB8C4D0;  // a light steel blue

struct Light {
    double x, y, z;  // towards the light, model axes, unit length
};

// The light from the picture's upper left, a little towards the viewer, turned into model axes: the
// view's rotation (ProjectPoint's) taken back.
Light LightOf(const ViewTransform& v) {
    const double lx = -1 / std::sqrt(3.0), ly = 1 / std::sqrt(3.0), lz = -1 / std::sqrt(3.0);  // view: z away
    const double x = lx * v.cosTurn + ly * v.cosTilt * v.sinTurn + lz * v.sinTilt * v.sinTurn;
    const double y = -lx * v.sinTurn + ly * v.cosTilt * v.cosTurn + lz * v.sinTilt * v.cosTurn;
    const double z = ly * v.sinTilt - lz * v.cosTilt;
    return {x, y, z};
}

uint32_t Shade(double nx, double ny, double nz, const Light& light, double depthShare) {
    const double length = std::sqrt(nx * nx + ny * ny + nz * nz);
    const double lit = length > 0 ? (nx * light.x + ny * light.y + nz * light.z) / length : 0;
    // Deeper cells a little darker, so that floors and the top part when both face the light alike.
    const double k = (kAmbient + (1 - kAmbient) * (lit > 0 ? lit : 0)) * (1 - 0.3 * depthShare);
    const auto channel = [k](uint32_t c) { return static_cast<uint32_t>(std::lround(std::fmin(255.0, c * k))); };
    return 0xFF000000u | channel(kStockRgb >> 16 & 0xFF) << 16 | channel(kStockRgb >> 8 & 0xFF) << 8 |
           channel(kStockRgb & 0xFF);
}

double Height(const HeightMap& map, int32_t column, int32_t row) {
    column = column < 0 ? 0 : column >= map.columns ? map.columns - 1 : column;
    row = row < 0 ? 0 : row >= map.rows ? map.rows - 1 : row;
    return HeightAt(map, column, row);
}

// The surface's normal at a cell, from its neighbours (rows run along -Y).
void NormalAt(const HeightMap& map, int32_t column, int32_t row, int32_t step, double* nx, double* ny) {
    const double span = 2 * step * map.cell;
    *nx = -(Height(map, column + step, row) - Height(map, column - step, row)) / span;
    *ny = (Height(map, column, row + step) - Height(map, column, row - step)) / span;
}

double DepthShare(const HeightMap& map, double z) { return (map.z1 - z) / (map.z1 - map.z0); }

void DrawFromAbove(QImage* image, const ViewTransform& view, const HeightMap& map, const Rect32& area) {
    const Light light = LightOf(view);
    for (int32_t py = area.top; py < area.bottom; ++py) {
        auto* line = reinterpret_cast<uint32_t*>(image->scanLine(py));
        for (int32_t px = area.left; px < area.right; ++px) {
            double x = 0, y = 0;
            DeviceToModel(view, px + 0.5, py + 0.5, &x, &y);
            const double c = std::floor((x - map.x0) / map.cell), r = std::floor((map.y1 - y) / map.cell);
            if (!(c >= 0 && c < map.columns && r >= 0 && r < map.rows)) continue;
            const int32_t column = static_cast<int32_t>(c), row = static_cast<int32_t>(r);
            double nx = 0, ny = 0;
            NormalAt(map, column, row, 1, &nx, &ny);
            line[px] = Shade(nx, ny, 1, light, DepthShare(map, HeightAt(map, column, row)));
        }
    }
}

// A depth buffer over the picture area: each splat keeps the nearest.
struct Splats {
    QImage* image;
    Rect32 area;
    std::vector<float> depth;

    void Put(const ViewTransform& v, double x, double y, double z, uint32_t rgb) {
        Point3 p{x, y, z};
        ProjectPoint(v, &p);
        const double t = x * v.sinTurn + y * v.cosTurn;
        const auto near = static_cast<float>(t * v.sinTilt - z * v.cosTilt);  // ProjectPoint's depth: less is nearer
        const int32_t px = static_cast<int32_t>(std::floor(v.originX + p.x));
        const int32_t py = static_cast<int32_t>(std::floor(v.originY - p.y));
        for (int32_t dy = 0; dy < 2; ++dy) {
            for (int32_t dx = 0; dx < 2; ++dx) {
                const int32_t sx = px + dx, sy = py + dy;
                if (sx < area.left || sx >= area.right || sy < area.top || sy >= area.bottom) continue;
                float* d = &depth[static_cast<size_t>(sy - area.top) * (area.right - area.left) + (sx - area.left)];
                if (near >= *d) continue;
                *d = near;
                reinterpret_cast<uint32_t*>(image->scanLine(sy))[sx] = rgb;
            }
        }
    }
};

void DrawOblique(QImage* image, const ViewTransform& v, const HeightMap& map, const Rect32& area) {
    const Light light = LightOf(v);
    Splats splats{image, area, std::vector<float>(static_cast<size_t>(area.right - area.left) * (area.bottom - area.top), HUGE_VALF)};
    // Samples about half a pixel apart, each a 2-pixel square: no gaps, few repeats.
    const double pixels = map.cell * v.scale;
    const int32_t step = pixels >= 0.5 ? 1 : static_cast<int32_t>(0.5 / pixels);
    const double rise = 0.5 / (v.scale > 0 ? v.scale : 1);  // a wall's samples, half a pixel apart
    for (int32_t row = 0; row < map.rows; row += step) {
        for (int32_t column = 0; column < map.columns; column += step) {
            const double x = CellX(map, column), y = CellY(map, row), z = HeightAt(map, column, row);
            double nx = 0, ny = 0;
            NormalAt(map, column, row, step, &nx, &ny);
            splats.Put(v, x, y, z, Shade(nx, ny, 1, light, DepthShare(map, z)));
            // A wall down to the lowest neighbour (the stock's bottom at its edges), lit by its side.
            const int32_t side[4][2] = {{-step, 0}, {step, 0}, {0, -step}, {0, step}};
            for (const auto& s : side) {
                const int32_t c = column + s[0], r = row + s[1];
                const bool edge = c < 0 || c >= map.columns || r < 0 || r >= map.rows;
                const double below = edge ? map.z0 : HeightAt(map, c, r);
                if (below >= z - rise) continue;
                const uint32_t rgb = Shade(s[0], -s[1], 0, light, 0);
                for (double h = z - rise; h > below; h -= rise) splats.Put(v, x, y, h, rgb);
            }
        }
    }
}

// The run's view turned and tilted as it is, scaled and placed so that the whole stock fits the area.
ViewTransform StockView(const ViewTransform& run, const HeightMap& map, const Rect32& area) {
    ViewTransform v = run;
    v.scale = 1;
    v.offset = {0, 0, 0};
    v.originX = v.originY = 0;
    double low[2] = {HUGE_VAL, HUGE_VAL}, high[2] = {-HUGE_VAL, -HUGE_VAL};
    const double xs[2] = {map.x0, map.x0 + map.columns * map.cell}, ys[2] = {map.y1 - map.rows * map.cell, map.y1};
    const double zs[2] = {map.z0, map.z1};
    for (const double x : xs)
        for (const double y : ys)
            for (const double z : zs) {
                Point3 p{x, y, z};
                ProjectPoint(v, &p);
                low[0] = std::fmin(low[0], p.x), high[0] = std::fmax(high[0], p.x);
                low[1] = std::fmin(low[1], p.y), high[1] = std::fmax(high[1], p.y);
            }
    const double width = area.right - area.left, height = area.bottom - area.top;
    const double kMargin = 0.96;  // a few pixels of background about the stock
    const double sx = high[0] > low[0] ? width / (high[0] - low[0]) : HUGE_VAL;
    const double sy = high[1] > low[1] ? height / (high[1] - low[1]) : HUGE_VAL;
    v.scale = kMargin * std::fmin(sx, sy);
    if (!std::isfinite(v.scale) || !(v.scale > 0)) return run;
    v.originX = static_cast<int32_t>(std::lround(area.left + width / 2 - v.scale * (low[0] + high[0]) / 2));
    v.originY = static_cast<int32_t>(std::lround(area.top + height / 2 + v.scale * (low[1] + high[1]) / 2));
    return v;
}

constexpr uint32_t kSectionRgb = 0x8A96A4;  // the cut face of the half-section

// The turned part: Z across, the radius up, fitted to the bar's half-section box, with the X pair's
// sense of the run's view when it shows Z across (ZX), else Z to the right.
void DrawTurned(QImage* image, const TurnedProfile& p, const Rect32& area) {
    const double width = area.right - area.left, height = area.bottom - area.top;
    const double scale = 0.96 * std::fmin(width / (p.z1 - p.z0), height / (2 * p.bar));
    if (!(scale > 0) || !std::isfinite(scale)) return;
    const double left = area.left + width / 2 - scale * (p.z1 - p.z0) / 2;
    const double axisY = area.top + height / 2;
    const Light light = {-1 / std::sqrt(3.0), 1 / std::sqrt(3.0), 1 / std::sqrt(3.0)};  // screen: x, up, out
    for (int32_t px = area.left; px < area.right; ++px) {
        const double c = std::floor((px + 0.5 - left) / scale / p.cell);
        if (!(c >= 0 && c < p.cells)) continue;
        const int32_t i = static_cast<int32_t>(c);
        const double r = p.radius[static_cast<size_t>(i)];
        if (!(r > 0)) continue;
        // The profile's slope tilts the surface's normal along Z.
        const double before = p.radius[static_cast<size_t>(i > 0 ? i - 1 : i)];
        const double after = p.radius[static_cast<size_t>(i + 1 < p.cells ? i + 1 : i)];
        const double slope = (after - before) / (2 * p.cell);
        for (int32_t py = area.top; py < area.bottom; ++py) {
            const double y = (axisY - (py + 0.5)) / scale;  // up from the axis
            if (std::fabs(y) > r) continue;
            auto* line = reinterpret_cast<uint32_t*>(image->scanLine(py));
            if (y >= 0) {
                line[px] = 0xFF000000u | kSectionRgb;
                continue;
            }
            // Below the axis the surface faces the viewer: y / r of it turns down, the rest out.
            const double ny = y / r, out = std::sqrt(std::fmax(0.0, 1 - ny * ny));
            line[px] = Shade(-slope * out, ny, out, light, 0);
        }
    }
}

}  // namespace

void DrawSimulatedPart(QImage* image, const RunRecord& run, const CutSimulation& sim, bool pathOver) {
    const HeightMap& map = sim.Map();
    const bool turned = sim.Figures().turned && sim.Turned().cells > 0;
    Rect32 area = run.state.layout.picture;
    if (area.right > image->width()) area.right = image->width();
    if (area.bottom > image->height()) area.bottom = image->height();
    if ((map.columns == 0 && !turned) || area.right <= area.left || area.bottom <= area.top || image->depth() != 32) return;
    const QRect rect(area.left, area.top, area.right - area.left, area.bottom - area.top);
    const QImage path = pathOver ? image->copy(rect) : QImage();
    const uint32_t background = 0xFF000000u | Palette[9];
    for (int32_t py = area.top; py < area.bottom; ++py) {
        auto* line = reinterpret_cast<uint32_t*>(image->scanLine(py));
        for (int32_t px = area.left; px < area.right; ++px) line[px] = background;
    }
    if (turned) {
        DrawTurned(image, sim.Turned(), area);
        return;
    }
    // The part alone is fitted to its stock; under the path it keeps the path's view.
    const ViewTransform view = pathOver ? run.transform : StockView(run.transform, map, area);
    if (ObliqueViewOf(&run.request))
        DrawOblique(image, view, map, area);
    else
        DrawFromAbove(image, view, map, area);
    if (!pathOver) return;
    for (int32_t py = area.top; py < area.bottom; ++py) {
        auto* line = reinterpret_cast<uint32_t*>(image->scanLine(py));
        const auto* drawn = reinterpret_cast<const uint32_t*>(path.constScanLine(py - area.top));
        for (int32_t px = area.left; px < area.right; ++px)
            if ((drawn[px - area.left] | 0xFF000000u) != background) line[px] = drawn[px - area.left];
    }
}
