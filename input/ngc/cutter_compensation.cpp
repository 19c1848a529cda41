// SPDX-License-Identifier: MIT
// Tool length offsets and cutter radius compensation of the modern reading. Compensation works in the
// plane's (u, v): X Y in G17, Z X in G18 (a lathe's), as LinuxCNC's interpreter does it.
#include "input/ngc/cutter_compensation.h"

#include <cmath>
#include <cstdio>

#include "input/arc_planes.h"
#include "input/ngc/home_returns.h"
#include "input/tool_table.h"

namespace {

// The tool an H word names (its value as written, rounded; 0 where it names none).
int32_t HToolOf(const ModernBlockWords& words) {
    return words.h >= 0 && words.h < 1e9 ? static_cast<int32_t>(std::lround(words.h)) : 0;
}

constexpr double kPi = 3.14159265358979323846;
constexpr double kHalfPi = kPi / 2;
constexpr double kCornerTolerance = 0.05;  // radians: a corner within this is no corner
constexpr double kTangentTolerance = 1e-6;
constexpr int32_t kNoCode = -1;

struct Uv {
    double u, v;
};

Uv UvOf(const double* point, const PlaneAxes& p) { return {point[p.u], point[p.v]}; }
Uv UvOf(const Point3& point, const PlaneAxes& p) { return {AxisOf(point, p.u), AxisOf(point, p.v)}; }
Uv Along(Uv from, double distance, double angle) {
    return {from.u + distance * std::cos(angle), from.v + distance * std::sin(angle)};
}
double Angle(Uv from, Uv to) { return std::atan2(to.v - from.v, to.u - from.u); }
double Distance(Uv a, Uv b) { return std::hypot(b.u - a.u, b.v - a.v); }

void ToArray(const Point3& point, double* out) {
    out[0] = point.x;
    out[1] = point.y;
    out[2] = point.z;
}
Point3 ToPoint(const double* in) { return {in[0], in[1], in[2]}; }

int32_t MoveUnits(const ModalState* modal) {
    const int32_t units = modal->firstMoveUnits != kUnitsUnset ? modal->firstMoveUnits : modal->units;
    return units == kUnitsInch ? kUnitsInch : kUnitsMillimetre;
}

bool Fail(CutterState* c, int32_t error) {
    c->error = error;
    return false;
}

// Signed turns of an arc as LinuxCNC counts them: > 0 anticlockwise in the plane, |turn| - 1 whole turns more.
int32_t TurnOf(int32_t kind, int32_t turns) { return kind == kCounterClockwiseArc ? 1 + turns : -(1 + turns); }

// The sweep in radians from a to b about centre, the way `turn` goes.
double SweepOf(Uv a, Uv centre, int32_t turn, Uv b) {
    if (turn == 0) return 0;
    double alpha = Angle(centre, a);
    double beta = Angle(centre, b);
    if (turn > 0) {
        if (beta <= alpha) beta += 2 * kPi;
        return beta - alpha + (turn - 1) * 2 * kPi;
    }
    if (alpha <= beta) alpha += 2 * kPi;
    return beta - alpha + (turn + 1) * 2 * kPi;
}

// Whether the tool is on the inside of an arc turning `turn` way.
bool ToolInsideArc(int32_t side, int32_t turn) {
    return (side == kCutterLeft && turn > 0) || (side == kCutterRight && turn < 0);
}

// The held moves, as they are, to the given ones; a lathe tool's controlled point is off the
// radius's centre by the radius along X and Z, as its orientation says.
void GiveHeld(CutterState* c) {
    double shift[3] = {0.0, 0.0, 0.0};
    if (c->plane == kPlaneZX) {
        const int32_t o = c->orientation;
        if (o == 2 || o == 6 || o == 1) shift[0] = -c->radius;
        if (o == 3 || o == 8 || o == 4) shift[0] = c->radius;
        if (o == 2 || o == 7 || o == 3) shift[2] = -c->radius;
        if (o == 1 || o == 5 || o == 4) shift[2] = c->radius;
    }
    for (int32_t i = 0; i < c->heldCount && c->givenCount < kCutterGiven; ++i) {
        CutterPiece piece = c->held[i];
        for (int32_t axis = 0; axis < 3; axis += 2) {
            piece.end[axis] += shift[axis];
            piece.centre[axis] += shift[axis];
        }
        c->given[c->givenCount++] = piece;
        for (int32_t axis = 0; axis < 3; ++axis) c->leftAt[axis] = piece.end[axis];
    }
    c->heldCount = 0;
    c->endpointValid = 0;
}

void SetEndpoint(CutterState* c, Uv at) {
    c->endpoint[0] = at.u;
    c->endpoint[1] = at.v;
    c->endpointValid = 1;
}

void Hold(CutterState* c, const CutterPiece& piece) {
    if (c->heldCount == kCutterHeld) GiveHeld(c);  // a long run of moves along the normal: give them
    c->held[c->heldCount++] = piece;
}

CutterPiece PieceOf(int32_t kind, const PlaneAxes& p, Uv end, double w, double extrusion) {
    CutterPiece piece{};
    piece.kind = kind;
    piece.end[p.u] = end.u;
    piece.end[p.v] = end.v;
    piece.end[p.w] = w;
    piece.extrusion = extrusion;
    return piece;
}

CutterPiece ArcPiece(int32_t turn, const PlaneAxes& p, Uv end, Uv centre, double w, double sweep, double extrusion) {
    CutterPiece piece = PieceOf(turn > 0 ? kCounterClockwiseArc : kClockwiseArc, p, end, w, extrusion);
    piece.turns = (turn > 0 ? turn : -turn) - 1;
    piece.centre[p.u] = centre.u;
    piece.centre[p.v] = centre.v;
    piece.centre[p.w] = w;
    piece.sweep = sweep;
    return piece;
}

// Moves the end of every held move to `to` (the corner the next move shows), then gives them. A move
// that the trim would turn back, or an arc it would lengthen, cannot be cut without gouging.
bool MoveEndAndGive(CutterState* c, const PlaneAxes& p, Uv to, double tolerance) {
    const Uv from = {c->endpoint[0], c->endpoint[1]};
    for (int32_t i = 0; i < c->heldCount; ++i) {
        CutterPiece* piece = &c->held[i];
        if (piece->kind == kClockwiseArc || piece->kind == kCounterClockwiseArc) {
            const Uv centre = UvOf(piece->centre, p);
            const double sweep = SweepOf(from, centre, TurnOf(piece->kind, piece->turns), to);
            if (piece->sweep != 0 && c->endpointValid && std::fabs(sweep) > std::fabs(piece->sweep) + tolerance)
                return Fail(c, kCutterArcGouges);
        } else {
            const double dot = piece->direction[0] * (to.u - from.u) + piece->direction[1] * (to.v - from.v);
            if (c->endpointValid && dot < 0)
                return Fail(c, piece->kind == kRapid ? kCutterTraverseGouges : kCutterStraightGouges);
        }
        piece->end[p.u] = to.u;
        piece->end[p.v] = to.v;
    }
    GiveHeld(c);
    SetEndpoint(c, to);
    return true;
}

bool FrontIsArc(const CutterState* c) {
    return c->heldCount > 0 && (c->held[0].kind == kClockwiseArc || c->held[0].kind == kCounterClockwiseArc);
}

int32_t FrontTurn(const CutterState* c) { return TurnOf(c->held[0].kind, c->held[0].turns); }

void SetCurrent(CutterState* c, const PlaneAxes& p, Uv at, double w) {
    c->current[p.u] = at.u;
    c->current[p.v] = at.v;
    c->current[p.w] = w;
}

// The first move after compensation is turned on: from the tool's place to the point beside the
// programmed end, square to the move.
bool EntryStraight(CutterState* c, const PlaneAxes& p, const ModernMove& move) {
    const Uv from = UvOf(c->current, p);
    const Uv to = UvOf(move.end, p);
    const double w = AxisOf(move.end, p.w);
    if (Distance(from, to) <= c->radius) return Fail(c, kCutterEntryTooShort);
    const double alpha = Angle(from, to) + (c->side == kCutterLeft ? kHalfPi : -kHalfPi);
    const Uv end = Along(to, c->radius, alpha);
    SetEndpoint(c, from);
    CutterPiece piece = PieceOf(move.kind, p, end, w, move.extrusion);
    piece.direction[0] = std::cos(alpha);
    piece.direction[1] = std::sin(alpha);
    Hold(c, piece);
    c->firstMove = 0;
    SetCurrent(c, p, end, w);
    ToArray(move.end, c->programmed);
    return true;
}

// The corner between the held move and a straight from the programmed point `from` to `to`: false
// for a corner that cannot be cut. Leaves the straight's compensated end in *end.
bool StraightCorner(CutterState* c, const PlaneAxes& p, const ModernMove& move, Uv from, Uv to, double tolerance) {
    const Uv here = UvOf(c->current, p);
    const double r = c->radius;
    double theta = Angle(from, here);
    double alpha = Angle(from, to);
    double beta, gamma;
    if (c->side == kCutterLeft) {
        if (theta < alpha) theta += 2 * kPi;
        beta = theta - alpha - kHalfPi;
        gamma = kHalfPi;
    } else {
        if (alpha < theta) alpha += 2 * kPi;
        beta = alpha - theta - kHalfPi;
        gamma = -kHalfPi;
    }
    const Uv mid = Along(from, r, alpha + gamma);
    // The "h" shape: along an arc, then up beside a straight; kept above and beside it.
    const bool hShape = beta > kPi - kCornerTolerance && FrontIsArc(c) &&
                        ((c->side == kCutterRight && FrontTurn(c) > 0) || (c->side == kCutterLeft && FrontTurn(c) < 0));
    const bool concave = beta < -kCornerTolerance || beta > kPi + kCornerTolerance || hShape;
    if (!concave && beta > kCornerTolerance) {
        // Outside: round the corner about the programmed point (a rapid goes straight to the new side).
        if (!MoveEndAndGive(c, p, here, tolerance)) return false;
        const double w = c->current[p.w];
        if (move.kind == kLinear) Hold(c, ArcPiece(c->side == kCutterLeft ? -1 : 1, p, mid, from, w, 0.0, 0.0));
        else Hold(c, PieceOf(kRapid, p, mid, w, 0.0));
        GiveHeld(c);
        SetEndpoint(c, mid);
        return true;
    }
    if (!concave) {
        GiveHeld(c);
        SetEndpoint(c, here);
        return true;
    }
    if (!FrontIsArc(c)) {
        // Inside, after a straight: back along it to where the two compensated lines meet.
        const double halfCorner = (beta + kPi) / 2;
        if (halfCorner == 0) return Fail(c, kCutterZeroCorner);
        const double retreat = r / std::tan(halfCorner);
        return MoveEndAndGive(c, p, Along(here, retreat, theta + gamma), tolerance);
    }
    // Inside, after an arc: the compensated arc's point on the compensated straight.
    const CutterPiece& prev = c->held[0];
    const Uv centre = UvOf(prev.centre, p);
    const double oldRadius = Distance(centre, UvOf(prev.end, p));
    const int32_t prevTurn = FrontTurn(c);
    const double base = Angle(from, to);
    const double normal = prevTurn > 0 ? base + kHalfPi : base - kHalfPi;
    const double phi = Angle(from, centre);
    const bool inside = ToolInsideArc(c->side, prevTurn);
    const double programmedRadius = inside ? oldRadius + r : oldRadius - r;
    const double d = programmedRadius * std::cos(normal - phi);
    const double l = (inside ? d - r : d + r) / oldRadius;
    if (l > 1.0 || l < -1.0) return Fail(c, kCutterArcToStraightGouges);
    const bool plus = inside ? prevTurn < 0 : prevTurn > 0;
    const double angle = (plus ? std::acos(l) : -std::acos(l)) + normal + kPi;
    return MoveEndAndGive(c, p, Along(centre, oldRadius, angle), tolerance);
}

bool Straight(CutterState* c, const PlaneAxes& p, const ModernMove& move, double tolerance) {
    if (c->firstMove) return EntryStraight(c, p, move);
    const Uv from = UvOf(c->programmed, p);
    const Uv to = UvOf(move.end, p);
    const double w = AxisOf(move.end, p.w);
    if (to.u == from.u && to.v == from.v) {
        // Along the normal only: held with the move before, whose corner is still to come.
        const Uv here = UvOf(c->current, p);
        Hold(c, PieceOf(move.kind, p, here, w, move.extrusion));
        c->current[p.w] = w;
        ToArray(move.end, c->programmed);
        return true;
    }
    if (!StraightCorner(c, p, move, from, to, tolerance)) return false;
    const double alpha = Angle(from, to);
    const Uv end = Along(to, c->radius, alpha + (c->side == kCutterLeft ? kHalfPi : -kHalfPi));
    CutterPiece piece = PieceOf(move.kind, p, end, w, move.extrusion);
    piece.direction[0] = to.u - from.u;
    piece.direction[1] = to.v - from.v;
    Hold(c, piece);
    SetCurrent(c, p, end, w);
    ToArray(move.end, c->programmed);
    return true;
}

// The first move after compensation is turned on, an arc: it ends beside the programmed end, on a
// circle through the tool's place.
bool EntryArc(CutterState* c, const PlaneAxes& p, const ModernMove& move) {
    const Uv from = UvOf(c->current, p);
    Uv end = UvOf(move.end, p);
    Uv centre = UvOf(move.centre, p);
    const double w = AxisOf(move.end, p.w);
    const int32_t turn = TurnOf(move.kind, move.turns);
    if (Distance(from, end) <= c->radius) return Fail(c, kCutterEntryArcTooSmall);
    const double gamma = ToolInsideArc(c->side, turn) ? Angle(end, centre) : Angle(centre, end);
    c->firstMove = 0;
    ToArray(move.end, c->programmed);
    end = Along(end, c->radius, gamma);
    const double half = Distance(from, end) / 2.0;
    const double towardCentre = Angle(end, centre);
    const double a = Angle(end, from) - towardCentre;
    if (std::fabs(std::cos(a)) < kTangentTolerance) return Fail(c, kCutterToolTooLargeForArc);
    centre = Along(end, half / std::cos(a), towardCentre);
    if (c->plane == kPlaneZX && c->orientation != 0 && c->orientation != 9) {
        // The tool's origin moves first, or the arc would be none.
        Hold(c, PieceOf(kLinear, p, from, c->current[p.w], 0.0));
        SetEndpoint(c, from);
    }
    Hold(c, ArcPiece(turn, p, end, centre, w, SweepOf(from, centre, turn, end), move.extrusion));
    SetCurrent(c, p, end, w);
    return true;
}

bool Arc(CutterState* c, const PlaneAxes& p, const ModernMove& move, double tolerance) {
    if (c->firstMove) return EntryArc(c, p, move);
    const double r = c->radius;
    const Uv from = UvOf(c->programmed, p);
    const Uv here = UvOf(c->current, p);
    const Uv end = UvOf(move.end, p);
    const Uv centre = UvOf(move.centre, p);
    const double w = AxisOf(move.end, p.w);
    const int32_t turn = TurnOf(move.kind, move.turns);
    const double arcRadius = Distance(centre, end);
    const bool left = c->side == kCutterLeft;
    const double theta = Angle(from, here) + (left ? -kHalfPi : kHalfPi);
    double delta = Angle(from, centre);
    const double alpha = turn > 0 ? delta - kHalfPi : delta + kHalfPi;
    double beta = left ? theta - alpha : alpha - theta;
    if (beta > 1.5 * kPi) beta -= 2 * kPi;
    else if (beta < -kHalfPi) beta += 2 * kPi;
    const bool inside = ToolInsideArc(c->side, turn);
    double gamma;
    if (inside) {
        gamma = Angle(end, centre);
        if (arcRadius <= r) return Fail(c, kCutterToolTooLargeForArc);
    } else {
        gamma = Angle(centre, end);
        delta += kPi;
    }
    const Uv newEnd = Along(end, r, gamma);
    const double sweep = SweepOf(from, centre, turn, end);
    const bool concave = beta < -kCornerTolerance || beta > kPi + kCornerTolerance ||
                         (std::fabs(beta - kPi) < kCornerTolerance && !inside);
    if (concave) {
        Uv mid;
        if (!FrontIsArc(c)) {
            // Inside, after a straight: where the compensated straight meets the compensated arc.
            const double across = arcRadius * std::sin(beta - kHalfPi);
            const double reach = inside ? arcRadius - r : arcRadius + r;
            const double l = (inside ? across + r : across - r) / reach;
            if (l > 1.0 || l < -1.0) return Fail(c, kCutterArcGouges);
            double angle;
            if (inside) angle = turn > 0 ? theta + std::asin(l) : theta - std::asin(l);
            else angle = turn > 0 ? theta + kPi - std::asin(l) : theta + kPi + std::asin(l);
            mid = Along(centre, reach, angle);
        } else {
            // Inside, between two arcs: where the compensated arcs cross.
            const CutterPiece& prev = c->held[0];
            const Uv prevCentre = UvOf(prev.centre, p);
            const double oldRadius = Distance(prevCentre, UvOf(prev.end, p));
            const double newRadius = inside ? arcRadius - r : arcRadius + r;
            const double between = Distance(prevCentre, centre);
            if (oldRadius == 0 || between == 0) return Fail(c, kCutterArcsShareCentre);
            const double a = (oldRadius * oldRadius + between * between - newRadius * newRadius) / (2 * oldRadius * between);
            if (a > 1.0 || a < -1.0) return Fail(c, kCutterArcToArcGouges);
            const double pullback = std::acos(a);
            const double towards = Angle(prevCentre, centre);
            const bool plus = ToolInsideArc(c->side, FrontTurn(c)) ? turn > 0 : turn < 0;
            mid = Along(prevCentre, oldRadius, plus ? towards + pullback : towards - pullback);
        }
        if (!MoveEndAndGive(c, p, mid, tolerance)) return false;
    } else if (beta > kCornerTolerance) {
        // Outside: round the corner about the programmed point first.
        const Uv mid = Along(from, r, delta);
        GiveHeld(c);
        Hold(c, ArcPiece(left ? -1 : 1, p, mid, from, c->current[p.w], 0.0, 0.0));
        GiveHeld(c);
        SetEndpoint(c, mid);
    } else {
        GiveHeld(c);
        SetEndpoint(c, here);
    }
    Hold(c, ArcPiece(turn, p, newEnd, centre, w, sweep, move.extrusion));
    SetCurrent(c, p, newEnd, w);
    ToArray(move.end, c->programmed);
    return true;
}

void Give(CutterState* c, const ModernMove& move) {
    if (c->givenCount == kCutterGiven) return;
    CutterPiece piece{};
    piece.kind = move.kind;
    piece.turns = move.turns;
    ToArray(move.end, piece.end);
    ToArray(move.centre, piece.centre);
    piece.extrusion = move.extrusion;
    c->given[c->givenCount++] = piece;
    ToArray(move.end, c->leftAt);
}

double GougeTolerance(const ModalState* modal) { return MoveUnits(modal) == kUnitsInch ? 0.001 : 0.0254; }

// G40: the held moves are given as they end, which may still show that one cannot be cut.
bool TurnOff(ModalState* modal) {
    CutterState* c = &modal->cutter;
    if (c->side != kCutterOff && c->radius > 0 && !c->firstMove) {
        const PlaneAxes p = AxesOfPlane(c->plane);
        if (!MoveEndAndGive(c, p, UvOf(c->current, p), GougeTolerance(modal))) return false;
        c->arcNotAllowed = 1;
    }
    c->side = kCutterOff;
    c->firstMove = 1;
    return true;
}

bool TurnOn(ModalState* modal, const ModernBlockWords& words, double factor) {
    CutterState* c = &modal->cutter;
    if (modal->plane != kPlaneXY && modal->plane != kPlaneZX) return Fail(c, kCutterWrongPlane);
    if (c->side != kCutterOff) return Fail(c, kCutterAlreadyOn);
    const int8_t code = words.cutterCode;
    int32_t side = code == kCutterCodeLeft || code == kCutterCodeLeftDiameter ? kCutterLeft : kCutterRight;
    double radius = 0;
    int32_t orientation = 0;
    if (code == kCutterCodeLeftDiameter || code == kCutterCodeRightDiameter) {
        if (!words.dSeen) return Fail(c, kCutterNoDiameter);
        radius = words.d * factor / 2;
        if (words.lSeen) orientation = static_cast<int32_t>(std::lround(words.repeats));
    } else {
        if (modal->toolTable == nullptr) c->untabled = 1;
        const int32_t tool = words.dSeen ? static_cast<int32_t>(std::lround(words.d)) : modal->tool;
        const ToolEntry* entry = FindTool(modal->toolTable, tool);
        if (entry != nullptr) {
            radius = entry->diameter * ToolUnitFactor(modal->toolTable, MoveUnits(modal)) / 2;
            orientation = entry->orientation;
        }
        if (modal->plane != kPlaneZX && orientation != 0 && orientation != 9) return Fail(c, kCutterLatheToolOutOfPlane);
    }
    if (radius < 0) {
        radius = -radius;
        side = side == kCutterLeft ? kCutterRight : kCutterLeft;
    }
    c->side = side;
    c->radius = radius;
    c->orientation = orientation;
    c->plane = modal->plane;
    c->firstMove = 1;
    c->heldCount = 0;
    return true;
}

// The tool length offset a G43 word names, in the unit of the first move.
void ToolOffsetOf(const ModalState* modal, const ModernBlockWords& words, double* offset) {
    const int32_t tool = words.hSeen ? HToolOf(words) : modal->tool;
    const ToolEntry* entry = FindTool(modal->toolTable, tool);
    const double unit = ToolUnitFactor(modal->toolTable, MoveUnits(modal));
    for (int32_t axis = 0; axis < 3; ++axis) offset[axis] = entry != nullptr ? entry->offset[axis] * unit : 0.0;
}

void ApplyToolLength(ModalState* modal, const ModernBlockWords& words, double factor) {
    double offset[3] = {0.0, 0.0, 0.0};
    if (words.toolLengthCode == kLengthFromTool) {
        ToolOffsetOf(modal, words, offset);
    } else if (words.toolLengthCode == kLengthFromWords) {
        for (int32_t axis = 0; axis < 3; ++axis) offset[axis] = words.axisSeen[axis] ? words.axis[axis] * factor : 0.0;
    } else if (words.toolLengthCode == kLengthAdded) {
        ToolOffsetOf(modal, words, offset);
        for (int32_t axis = 0; axis < 3; ++axis) offset[axis] += modal->toolOffset[axis];
    }
    // The tool's tip stays where it is; its program coordinates move by the change.
    modal->axisX -= offset[0] - modal->toolOffset[0];
    modal->axisY -= offset[1] - modal->toolOffset[1];
    modal->axisZ -= offset[2] - modal->toolOffset[2];
    for (int32_t axis = 0; axis < 3; ++axis) modal->toolOffset[axis] = offset[axis];
}

// What a block may not do while compensation is on.
int32_t RefusedWhileOn(const ModalState* modal, const ModernBlockWords& words) {
    const CutterState& c = modal->cutter;
    if (words.plane != kNoCode && words.plane != c.plane) return kCutterPlaneChange;
    if (words.toolLengthCode != 0) return kCutterToolOffset;
    if (words.offsetCode == 520 || (words.offsetCode >= 920 && words.offsetCode <= 923)) return kCutterOffsets;
    if (words.coordinateSystem != kNoCode) return kCutterSystems;
    if (words.offsetCode == 100 && words.lSeen && (std::lround(words.repeats) == 2 || std::lround(words.repeats) == 20)) {
        const int32_t p = words.pSeen ? static_cast<int32_t>(std::lround(words.turns)) : -1;
        if (p == 0 || p == modal->coordinateSystem) return kCutterActiveSystem;
    }
    if (IsHomeReturn(words.homeCode) || (words.nonMoving && words.offsetCode == kNoCode && words.toolLengthCode == 0))
        return kCutterHome;
    if (words.probe != 0) return kCutterProbe;
    if (words.machineCoordinates && c.radius > 0) return kCutterMachineMove;
    return kCutterOk;
}

}  // namespace

namespace {

const char* CutterErrorText(int32_t error) {
    switch (error) {
    case kCutterWrongPlane: return "Cutter radius compensation allowed only in XY, XZ planes";
    case kCutterAlreadyOn: return "Cannot turn cutter radius comp on when on";
    case kCutterNoDiameter: return "G41.1 or G42.1 with no D word";
    case kCutterEntryTooShort: return "Length of cutter compensation entry move is not greater than the tool radius";
    case kCutterEntryArcTooSmall: return "Radius of cutter compensation entry arc is not greater than the tool radius";
    case kCutterToolTooLargeForArc: return "Tool radius not less than arc radius with comp";
    case kCutterStraightGouges: return "Straight feed in concave corner cannot be reached by the tool without gouging";
    case kCutterTraverseGouges: return "Straight traverse in concave corner cannot be reached by the tool without gouging";
    case kCutterArcGouges: return "Arc move in concave corner cannot be reached by the tool without gouging";
    case kCutterArcToStraightGouges:
        return "Arc to straight motion makes a corner the compensated tool can't fit in without gouging";
    case kCutterArcToArcGouges: return "Arc to arc motion makes a corner the compensated tool can't fit in without gouging";
    case kCutterArcsShareCentre: return "Arc to arc motion is invalid because the arcs have the same center";
    case kCutterZeroCorner: return "Zero degree inside corner is invalid for cutter compensation";
    case kCutterArcAfterExit: return "The move just after exiting cutter compensation mode must be straight, not an arc";
    case kCutterPlaneChange: return "Cannot change planes with cutter radius compensation on";
    case kCutterHome: return "Cannot use g28 or g30 with cutter radius comp";
    case kCutterMachineMove: return "Cannot use g53 with cutter radius comp";
    case kCutterProbe: return "Cannot probe with cutter radius comp on";
    case kCutterOffsets: return "Cannot change axis offsets with cutter radius comp";
    case kCutterSystems: return "Cannot change coordinate systems with cutter radius compensation on";
    case kCutterActiveSystem: return "Cannot change the active coordinate system with cutter radius compensation on";
    case kCutterToolOffset: return "Cannot change tool offset with cutter radius compensation on";
    case kCutterCycle: return "Cannot use canned cycles with cutter compensation on";
    case kCutterLatheToolOutOfPlane: return "G41 or G42 with lathe tool, but plane is not G18";
    default: return "cutter radius compensation";
    }
}

}  // namespace

void CutterErrorMessage(const CutterState& cutter, char* out, int32_t size) {
    if (cutter.error == kCutterToolMissing)
        snprintf(out, static_cast<size_t>(size), "Requested tool %d not found in the tool table", cutter.errorTool);
    else
        snprintf(out, static_cast<size_t>(size), "%s", CutterErrorText(cutter.error));
}

bool TakeToolCode(int32_t code, ModernBlockWords* words) {
    int8_t cutter = 0, length = 0;
    switch (code) {
    case 400: cutter = kCutterCodeOff; break;
    case 410: cutter = kCutterCodeLeft; break;
    case 411: cutter = kCutterCodeLeftDiameter; break;
    case 420: cutter = kCutterCodeRight; break;
    case 421: cutter = kCutterCodeRightDiameter; break;
    case 430: length = kLengthFromTool; break;
    case 431: length = kLengthFromWords; break;
    case 432: length = kLengthAdded; break;
    case 490: length = kLengthCleared; break;
    default: return false;
    }
    if (cutter != 0) words->cutterCode = cutter;
    if (length != 0) words->toolLengthCode = length;
    if (length == kLengthFromWords) words->nonMoving = true;  // its axis words are the offsets
    words->toolWords = true;
    return true;
}

// Whether `tool` is one the run's table has (0, no tool, always; any without a table).
bool ToolKnown(const ModalState* modal, int32_t tool) {
    const ToolTable* table = modal->toolTable;
    return tool == 0 || table == nullptr || table->count == 0 || FindTool(table, tool) != nullptr;
}

bool ToolMissing(CutterState* c, int32_t tool) {
    c->errorTool = tool;
    return Fail(c, kCutterToolMissing);
}

bool ApplyToolWords(ModalState* modal, const ModernBlockWords& words, double factor) {
    CutterState* c = &modal->cutter;
    if (words.toolSeen && !ToolKnown(modal, words.tool)) return ToolMissing(c, words.tool);
    if (words.hSeen && words.toolLengthCode != 0 && !ToolKnown(modal, HToolOf(words))) return ToolMissing(c, HToolOf(words));
    const bool fromTable = words.cutterCode == kCutterCodeLeft || words.cutterCode == kCutterCodeRight;
    if (fromTable && words.dSeen && !ToolKnown(modal, static_cast<int32_t>(std::lround(words.d))))
        return ToolMissing(c, static_cast<int32_t>(std::lround(words.d)));
    if (c->side != kCutterOff && words.cutterCode != kCutterCodeOff) {
        const int32_t refused = RefusedWhileOn(modal, words);
        if (refused != kCutterOk) return Fail(c, refused);
    }
    if (words.toolLengthCode != 0) ApplyToolLength(modal, words, factor);
    if (words.cutterCode == kCutterCodeOff) {
        if (!TurnOff(modal)) return false;
    } else if (words.cutterCode != 0 && !TurnOn(modal, words, factor)) return false;
    if (words.programStop && c->side != kCutterOff) GiveHeldMoves(modal);
    if (words.toolChange && c->side == kCutterOff && c->arcNotAllowed) {
        // A tool change takes the tool's place from the machine: where the compensated path left it.
        modal->axisX = c->leftAt[0];
        modal->axisY = c->leftAt[1];
        modal->axisZ = c->leftAt[2];
    }
    return true;
}

bool CompensateMove(ModalState* modal, ModernMove* move) {
    CutterState* c = &modal->cutter;
    const bool arc = move->kind == kClockwiseArc || move->kind == kCounterClockwiseArc;
    if (c->side == kCutterOff) {
        if (arc && c->arcNotAllowed) return Fail(c, kCutterArcAfterExit);
        // The exit move is given after the moves G40 gave, from where the compensated path ended.
        if (c->arcNotAllowed || c->givenCount > 0) {
            Give(c, *move);
            move->kind = kEmptyLine;
        }
        c->arcNotAllowed = 0;
        return true;
    }
    if (move->cycleOut != kNoCycle) return Fail(c, kCutterCycle);
    if (!(c->radius > 0)) return true;
    if (c->firstMove) {
        ToArray(move->start, c->current);
        ToArray(move->start, c->givenFrom);
    }
    const PlaneAxes p = AxesOfPlane(c->plane);
    const double tolerance = GougeTolerance(modal);
    const bool made = arc ? Arc(c, p, *move, tolerance) : Straight(c, p, *move, tolerance);
    move->kind = kEmptyLine;
    return made;
}

void GiveHeldMoves(ModalState* modal) { GiveHeld(&modal->cutter); }

bool NextCutterPiece(ModalState* modal, ModernMove* piece) {
    CutterState* c = &modal->cutter;
    if (c->givenNext >= c->givenCount) {
        c->givenCount = 0;
        c->givenNext = 0;
        return false;
    }
    const CutterPiece& given = c->given[c->givenNext++];
    *piece = ModernMove{};
    piece->kind = given.kind;
    piece->start = ToPoint(c->givenFrom);
    piece->end = ToPoint(given.end);
    piece->centre = ToPoint(given.centre);
    if (given.kind == kClockwiseArc || given.kind == kCounterClockwiseArc)
        SetAxis(&piece->centre, AxesOfPlane(c->plane).w, AxisOf(piece->start, AxesOfPlane(c->plane).w));
    piece->plane = c->plane;
    piece->turns = given.turns;
    piece->extrusion = given.extrusion;
    piece->cycleOut = kNoCycle;
    for (int32_t axis = 0; axis < 3; ++axis) c->givenFrom[axis] = given.end[axis];
    return true;
}
