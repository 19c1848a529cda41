// SPDX-License-Identifier: MIT
// The sweep of a straight move: for each cell, the lowest point of the tool's surface over it.
#include "sim/tool_sweep.h"

#include <cmath>

namespace {

constexpr int32_t kSearchSteps = 40;  // golden-section steps: the interval shrinks by 0.618^40

struct Segment {
    Point3 a;
    double dx, dy, dz;
    double length2;  // of the XY projection
    double radius;
};

// The index range [*first, *last] of cell centres (index + 0.5) * cell from `origin` that lie in
// [low, high]; empty when *first > *last.
void CellRange(double low, double high, double origin, double cell, int32_t count, int32_t* first, int32_t* last) {
    double f = std::ceil((low - origin) / cell - 0.5);
    double l = std::floor((high - origin) / cell - 0.5);
    if (f < 0) f = 0;
    if (l > count - 1) l = count - 1;
    *first = f > count ? count : static_cast<int32_t>(f);
    *last = l < -1 ? -1 : static_cast<int32_t>(l);
}

// Widens [*low, *high] by the x where the line y crosses the edge p-q.
void CrossEdge(double px, double py, double qx, double qy, double y, double* low, double* high) {
    if ((py > y) == (qy > y) && py != y) return;
    const double x = py == qy ? (px < qx ? px : qx) : px + (qx - px) * (y - py) / (qy - py);
    const double x2 = py == qy ? (px < qx ? qx : px) : x;
    if (x < *low) *low = x;
    if (x2 > *high) *high = x2;
}

void CrossCircle(double cx, double cy, double r, double y, double* low, double* high) {
    const double dy = y - cy;
    if (dy * dy > r * r) return;
    const double half = std::sqrt(r * r - dy * dy);
    if (cx - half < *low) *low = cx - half;
    if (cx + half > *high) *high = cx + half;
}

// The X extent, on the line y, of the points within the radius of the segment's XY projection.
bool CapsuleSpan(const Segment& s, double y, double* low, double* high) {
    *low = HUGE_VAL;
    *high = -HUGE_VAL;
    const double r = s.radius;
    CrossCircle(s.a.x, s.a.y, r, y, low, high);
    CrossCircle(s.a.x + s.dx, s.a.y + s.dy, r, y, low, high);
    if (s.length2 > 0) {
        const double length = std::sqrt(s.length2);
        const double nx = -s.dy / length * r, ny = s.dx / length * r;
        const double x[4] = {s.a.x + nx, s.a.x + s.dx + nx, s.a.x + s.dx - nx, s.a.x - nx};
        const double yy[4] = {s.a.y + ny, s.a.y + s.dy + ny, s.a.y + s.dy - ny, s.a.y - ny};
        for (int32_t i = 0; i < 4; ++i) CrossEdge(x[i], yy[i], x[(i + 1) % 4], yy[(i + 1) % 4], y, low, high);
    }
    return *low <= *high;
}

// The tool's surface over (px, py) with its tip at t along the segment.
double SurfaceAt(const Segment& s, const ToolShape& shape, double px, double py, double t) {
    const double ex = px - (s.a.x + s.dx * t), ey = py - (s.a.y + s.dy * t);
    return s.a.z + s.dz * t + ToolHeightAt(shape, std::sqrt(ex * ex + ey * ey));
}

// The lowest the tool's surface comes over (px, py), or false when the tool never reaches over it.
bool LowestOver(const Segment& s, const ToolShape& shape, double px, double py, double* z) {
    const double wx = px - s.a.x, wy = py - s.a.y;
    const double w2 = wx * wx + wy * wy, r2 = s.radius * s.radius;
    if (!(s.length2 > 1e-24 * (w2 + r2))) {  // a plunge, or no move in XY
        if (w2 > r2) return false;
        *z = (s.dz < 0 ? s.a.z + s.dz : s.a.z) + ToolHeightAt(shape, std::sqrt(w2));
        return true;
    }
    // The tip's parameters t (0..1) whose distance from the point is within the radius.
    const double wv = wx * s.dx + wy * s.dy;
    const double disc = wv * wv - s.length2 * (w2 - r2);
    if (disc < 0) return false;
    const double root = std::sqrt(disc);
    double lo = (wv - root) / s.length2, hi = (wv + root) / s.length2;
    if (lo < 0) lo = 0;
    if (hi > 1) hi = 1;
    if (lo > hi) return false;
    if (s.dz == 0) {  // level: the nearest point is the lowest
        double t = wv / s.length2;
        t = t < lo ? lo : t > hi ? hi : t;
        *z = SurfaceAt(s, shape, px, py, t);
        return true;
    }
    if (shape.kind == kToolFlat) {
        *z = s.a.z + s.dz * (s.dz < 0 ? hi : lo);
        return true;
    }
    // The surface's height along the move is convex in t (a convex profile of a convex distance,
    // plus a straight climb): a golden-section search finds its least.
    constexpr double kGolden = 0.6180339887498949;
    double x1 = hi - kGolden * (hi - lo), x2 = lo + kGolden * (hi - lo);
    double f1 = SurfaceAt(s, shape, px, py, x1), f2 = SurfaceAt(s, shape, px, py, x2);
    for (int32_t i = 0; i < kSearchSteps && hi - lo > 1e-12; ++i) {
        if (f1 <= f2) {
            hi = x2;
            x2 = x1;
            f2 = f1;
            x1 = hi - kGolden * (hi - lo);
            f1 = SurfaceAt(s, shape, px, py, x1);
        } else {
            lo = x1;
            x1 = x2;
            f1 = f2;
            x2 = lo + kGolden * (hi - lo);
            f2 = SurfaceAt(s, shape, px, py, x2);
        }
    }
    const double ends = std::fmin(SurfaceAt(s, shape, px, py, lo), SurfaceAt(s, shape, px, py, hi));
    *z = std::fmin(std::fmin(f1, f2), ends);
    return true;
}

}  // namespace

int64_t SweepStraight(HeightMap* map, const ToolShape& shape, const Point3& a, const Point3& b) {
    if (map->columns == 0 || !(shape.radius > 0)) return 0;
    if (!std::isfinite(a.x + a.y + a.z + b.x + b.y + b.z)) return 0;
    if (a.z >= map->z1 && b.z >= map->z1) return 0;  // the tip stays above the stock
    const Segment s{a, b.x - a.x, b.y - a.y, b.z - a.z, (b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y),
                    shape.radius};
    const double r = shape.radius;
    int32_t rowFirst = 0, rowLast = 0;
    // Rows count down from the +Y edge: row centres at y1 - (row + 0.5) * cell.
    CellRange(map->y1 - std::fmax(a.y, b.y) - r, map->y1 - std::fmin(a.y, b.y) + r, 0.0, map->cell, map->rows,
              &rowFirst, &rowLast);
    int64_t removed = 0;
    for (int32_t row = rowFirst; row <= rowLast; ++row) {
        const double y = CellY(*map, row);
        double low = 0, high = 0;
        if (!CapsuleSpan(s, y, &low, &high)) continue;
        int32_t first = 0, last = 0;
        CellRange(low, high, map->x0, map->cell, map->columns, &first, &last);
        uint16_t* cells = map->cells.data() + static_cast<size_t>(row) * map->columns;
        for (int32_t column = first; column <= last; ++column) {
            double z = 0;
            if (!LowestOver(s, shape, CellX(*map, column), y, &z)) continue;
            const uint16_t value = ValueOfZ(*map, z);
            if (value >= cells[column]) continue;
            removed += cells[column] - value;
            cells[column] = value;
        }
    }
    map->removedSteps += removed;
    return removed;
}
