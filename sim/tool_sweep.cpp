// SPDX-License-Identifier: MIT
// The sweep of a straight move: for each cell, the lowest point of the tool's surface over it.
#include "sim/tool_sweep.h"

#include <climits>
#include <cmath>

namespace {

constexpr int32_t kSearchSteps = 32;  // golden-section steps: the interval shrinks by 0.618^32

// A side of the rectangle about the move: for the rows from yLow to yHigh, x = x0 + slope * (y - y0).
struct Edge {
    double yLow, yHigh;
    double x0, y0, slope;
    double xLow, xHigh;  // a level side's ends
    bool levelSide;
};

struct Segment {
    Point3 a;
    double dx, dy, dz;
    double length2;  // of the XY projection
    double radius;
    Edge edges[4];
    int32_t edgeCount;
};

Edge EdgeOf(double px, double py, double qx, double qy) {
    Edge e{};
    e.yLow = py < qy ? py : qy;
    e.yHigh = py < qy ? qy : py;
    e.levelSide = py == qy;
    e.xLow = px < qx ? px : qx;
    e.xHigh = px < qx ? qx : px;
    e.x0 = px;
    e.y0 = py;
    e.slope = e.levelSide ? 0 : (qx - px) / (qy - py);
    return e;
}

Segment SegmentOf(const Point3& a, const Point3& b, double radius) {
    Segment s{a, b.x - a.x, b.y - a.y, b.z - a.z, (b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y), radius, {}, 0};
    if (s.length2 > 0) {
        const double length = std::sqrt(s.length2);
        const double nx = -s.dy / length * radius, ny = s.dx / length * radius;
        const double x[4] = {a.x + nx, b.x + nx, b.x - nx, a.x - nx};
        const double y[4] = {a.y + ny, b.y + ny, b.y - ny, a.y - ny};
        for (int32_t i = 0; i < 4; ++i) s.edges[i] = EdgeOf(x[i], y[i], x[(i + 1) % 4], y[(i + 1) % 4]);
        s.edgeCount = 4;
    }
    return s;
}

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

void CrossCircle(double cx, double cy, double r, double y, double* low, double* high) {
    const double dy = y - cy;
    if (dy * dy > r * r) return;
    const double half = std::sqrt(r * r - dy * dy);
    if (cx - half < *low) *low = cx - half;
    if (cx + half > *high) *high = cx + half;
}

// The X extent, on the line y, of the points within the radius of the segment's XY projection: the
// circles about its ends and the rectangle between them.
bool CapsuleSpan(const Segment& s, double y, double* low, double* high) {
    *low = HUGE_VAL;
    *high = -HUGE_VAL;
    const double r = s.radius;
    CrossCircle(s.a.x, s.a.y, r, y, low, high);
    CrossCircle(s.a.x + s.dx, s.a.y + s.dy, r, y, low, high);
    for (int32_t i = 0; i < s.edgeCount; ++i) {
        const Edge& e = s.edges[i];
        if (y < e.yLow || y > e.yHigh) continue;
        const double x1 = e.levelSide ? e.xLow : e.x0 + e.slope * (y - e.y0);
        const double x2 = e.levelSide ? e.xHigh : x1;
        if (x1 < *low) *low = x1;
        if (x2 > *high) *high = x2;
    }
    return *low <= *high;
}

// The tool's surface over (px, py) with its tip at t along the segment.
double SurfaceAt(const Segment& s, const ToolShape& shape, double px, double py, double t) {
    const double ex = px - (s.a.x + s.dx * t), ey = py - (s.a.y + s.dy * t);
    return s.a.z + s.dz * t + ToolHeightAt(shape, std::sqrt(ex * ex + ey * ey));
}

// A ball swept along a move is a capsule about the path of its centre (the tip raised by the radius):
// the lowest point over the cell, w from the move's start, is on the sphere at either end or on the
// cylinder between them, whichever is lower. The cell is within reach of the move.
double LowestOfBall(const Segment& s, double wx, double wy) {
    const double r = s.radius, r2 = r * r;
    double z = HUGE_VAL;
    const double wa2 = wx * wx + wy * wy;
    if (wa2 <= r2) z = s.a.z + r - std::sqrt(r2 - wa2);
    const double bx = wx - s.dx, by = wy - s.dy, wb2 = bx * bx + by * by;
    if (wb2 <= r2) z = std::fmin(z, s.a.z + s.dz + r - std::sqrt(r2 - wb2));
    // The cylinder: points (wx, wy, h) above the start's centre at distance r from the axis u.
    const double length = std::sqrt(s.length2 + s.dz * s.dz);
    const double ux = s.dx / length, uy = s.dy / length, uz = s.dz / length;
    const double k = wx * ux + wy * uy;
    const double a = 1 - uz * uz, b = -2 * k * uz, c = wa2 - k * k - r2;
    const double disc = b * b - 4 * a * c;
    if (a > 0 && disc >= 0) {
        const double h = (-b - std::sqrt(disc)) / (2 * a);
        const double along = k + h * uz;  // the foot on the axis, from the start's centre
        if (along >= 0 && along <= length) z = std::fmin(z, s.a.z + r + h);
    }
    return z;
}

// A cone (a V bit's, a drill's point) swept along a move: its height z(t) + d(t) / tan(half angle) is
// convex in t, least where its slope is zero; that point clamped to [lo, hi], where the cell is within
// reach. wv and w2: the cell's offset from the start dotted with the move, and squared (XY).
double LowestOfCone(const Segment& s, const ToolShape& shape, double wv, double w2, double lo, double hi) {
    const double k = 1 / std::tan(shape.angle * 0.5 * 3.14159265358979323846 / 180);
    const double foot = wv / s.length2;  // the parameter of the nearest point of the line
    const double e2 = std::fmax(w2 - wv * foot, 0);  // the squared distance from the line
    double t = s.dz < 0 ? hi : lo;  // a move steeper than the flank: lowest at its lower end
    const double steep = k * k * s.length2 - s.dz * s.dz;
    if (steep > 0) {
        const double offset = std::fabs(s.dz) * std::sqrt(e2 / (s.length2 * steep));
        t = s.dz < 0 ? foot + offset : foot - offset;
    }
    return t < lo ? lo : t > hi ? hi : t;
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
    if (shape.kind == kToolBall) {
        *z = LowestOfBall(s, wx, wy);
        return true;
    }
    if (shape.kind == kToolVee || shape.kind == kToolDrill) {
        *z = SurfaceAt(s, shape, px, py, LowestOfCone(s, shape, wv, w2, lo, hi));
        return true;
    }
    // A bull nose: the surface's height along the move is convex in t (a convex profile of a convex
    // distance, plus a straight climb), and a golden-section search finds its least.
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

// A flat end mill moving level cuts every cell of a span to its depth: a loop without branches,
// which the compiler turns into vector instructions. Returns the steps removed.
int64_t CutSpanTo(uint16_t* cells, int32_t count, uint16_t depth) {
    int64_t removed = 0;
    for (int32_t i = 0; i < count; ++i) {
        const uint16_t before = cells[i];
        const uint16_t after = before < depth ? before : depth;
        removed += before - after;
        cells[i] = after;
    }
    return removed;
}

constexpr double kStampedMoveCells = 2;  // moves up to this long (XY), in cells, are stamped
constexpr int32_t kRiseBeyond = 1 << 24;     // beyond the tool's radius: above any cell

// The tool put once with its tip at value `tip` over the cell (column, row).
int64_t Stamp(HeightMap* map, const ToolStamp& stamp, int32_t column, int32_t row, int32_t tip) {
    const int32_t n = stamp.reach, side = 2 * n + 1;
    const int32_t c0 = column - n < 0 ? 0 : column - n, c1 = column + n >= map->columns ? map->columns - 1 : column + n;
    int64_t removed = 0;
    for (int32_t dy = -n; dy <= n; ++dy) {
        const int32_t r = row + dy;
        if (r < 0 || r >= map->rows || c0 > c1) continue;
        uint16_t* cells = map->cells.data() + static_cast<size_t>(r) * map->columns;
        const int32_t* rise = stamp.rise.data() + static_cast<size_t>(dy + n) * side + (c0 - column + n);
        int32_t dropped = 0;
        for (int32_t c = c0; c <= c1; ++c) {
            int32_t v = tip + rise[c - c0];
            v = v < 0 ? 0 : v;
            const int32_t before = cells[c];
            const int32_t after = v < before ? v : before;
            dropped += before - after;
            cells[c] = static_cast<uint16_t>(after);
        }
        removed += dropped;
    }
    return removed;
}

// A short move as stamps half a cell apart, its ends included; a stamp that would repeat the last
// one's cell no lower is left out.
int64_t StampAlong(HeightMap* map, const ToolStamp& stamp, const Point3& a, const Point3& b, double length) {
    const int32_t count = 1 + static_cast<int32_t>(std::ceil(length / (0.5 * map->cell)));
    const double scale = 65535.0 / (map->z1 - map->z0);
    int32_t lastColumn = INT32_MIN, lastRow = INT32_MIN, lastTip = 0;
    int64_t removed = 0;
    for (int32_t i = 0; i <= count; ++i) {
        const double t = static_cast<double>(i) / count;
        const double x = a.x + (b.x - a.x) * t, y = a.y + (b.y - a.y) * t, z = a.z + (b.z - a.z) * t;
        const double c = std::floor((x - map->x0) / map->cell), r = std::floor((map->y1 - y) / map->cell);
        const double v = std::floor((z - map->z0) * scale + 0.5);
        const int32_t n = stamp.reach;
        if (!(c >= -n && c < map->columns + n && r >= -n && r < map->rows + n) || !(v < 65535)) continue;
        const int32_t column = static_cast<int32_t>(c), row = static_cast<int32_t>(r);
        const int32_t tip = v < -kRiseBeyond ? -kRiseBeyond : static_cast<int32_t>(v);
        if (column == lastColumn && row == lastRow && tip >= lastTip) continue;
        lastColumn = column;
        lastRow = row;
        lastTip = tip;
        removed += Stamp(map, stamp, column, row, tip);
    }
    return removed;
}

}  // namespace

void MakeToolStamp(const HeightMap& map, const ToolShape& shape, ToolStamp* stamp) {
    stamp->reach = 0;
    stamp->rise.clear();
    if (map.columns == 0 || !(shape.radius > 0)) return;
    const double cells = std::ceil(shape.radius / map.cell);
    if (!(cells <= kMostStampReach)) return;
    const int32_t n = static_cast<int32_t>(cells), side = 2 * n + 1;
    const double scale = 65535.0 / (map.z1 - map.z0);
    stamp->reach = n;
    stamp->rise.resize(static_cast<size_t>(side) * side);
    for (int32_t dy = -n; dy <= n; ++dy) {
        for (int32_t dx = -n; dx <= n; ++dx) {
            const double d = std::hypot(dx * map.cell, dy * map.cell);
            const double rise = std::floor(ToolHeightAt(shape, d) * scale + 0.5);
            stamp->rise[static_cast<size_t>(dy + n) * side + (dx + n)] =
                d > shape.radius || !(rise < kRiseBeyond) ? kRiseBeyond : static_cast<int32_t>(rise);
        }
    }
}

int64_t SweepStraight(HeightMap* map, const ToolShape& shape, const ToolStamp* stamp, const Point3& a, const Point3& b) {
    if (map->columns == 0 || !(shape.radius > 0)) return 0;
    if (!std::isfinite(a.x + a.y + a.z + b.x + b.y + b.z)) return 0;
    if (a.z >= map->z1 && b.z >= map->z1) return 0;  // the tip stays above the stock
    const double length = std::hypot(b.x - a.x, b.y - a.y);
    // Stamps pay for moves so short that the exact sweep would reckon the tool's whole disc for each;
    // a plunge, and a flat end mill's level move, cost less swept exactly.
    const bool flatLevel = shape.kind == kToolFlat && a.z == b.z;
    if (stamp != nullptr && stamp->reach > 0 && length > 0 && length <= kStampedMoveCells * map->cell && !flatLevel) {
        const int64_t removed = StampAlong(map, *stamp, a, b, length);
        map->removedSteps += removed;
        return removed;
    }
    const Segment s = SegmentOf(a, b, shape.radius);
    const double r = shape.radius;
    int32_t rowFirst = 0, rowLast = 0;
    // Rows count down from the +Y edge: row centres at y1 - (row + 0.5) * cell.
    CellRange(map->y1 - std::fmax(a.y, b.y) - r, map->y1 - std::fmin(a.y, b.y) + r, 0.0, map->cell, map->rows,
              &rowFirst, &rowLast);
    // No cell is cut below the move's lower end, the value the flat end of a level move cuts to.
    const uint16_t deepest = ValueOfZ(*map, std::fmin(a.z, b.z));
    const bool level = shape.kind == kToolFlat && a.z == b.z;
    int64_t removed = 0;
    for (int32_t row = rowFirst; row <= rowLast; ++row) {
        const double y = CellY(*map, row);
        double low = 0, high = 0;
        if (!CapsuleSpan(s, y, &low, &high)) continue;
        int32_t first = 0, last = 0;
        CellRange(low, high, map->x0, map->cell, map->columns, &first, &last);
        uint16_t* cells = map->cells.data() + static_cast<size_t>(row) * map->columns;
        if (level) {
            removed += CutSpanTo(cells + first, last - first + 1, deepest);
            continue;
        }
        for (int32_t column = first; column <= last; ++column) {
            if (cells[column] <= deepest) continue;  // the tip goes no lower than this anywhere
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
