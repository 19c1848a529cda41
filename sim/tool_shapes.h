// SPDX-License-Identifier: MIT
// The shapes of milling tools a cut simulation sweeps, and how a tool is named in words: a CAM
// post's comment "(T1 D=6. CR=0. - ZMIN=-5. - flat end mill)" or a tool table line's comment.
#pragma once
#include <cstdint>

enum ToolShapeKind : int32_t {
    kToolFlat = 0,      // flat end mill
    kToolBall = 1,      // ball end mill: a half sphere of the tool's radius
    kToolBullNose = 2,  // flat with a corner radius
    kToolVee = 3,       // V bit, chamfer mill, engraver: a cone of the included angle, pointed
    kToolDrill = 4,     // twist drill: a cone of the point angle
};

struct ToolShape {
    int32_t kind;         // ToolShapeKind
    double radius;        // half the diameter, in the program's unit
    double cornerRadius;  // kToolBullNose's corner; at most the radius
    double angle;         // kToolVee's included angle, kToolDrill's point angle: degrees, 0 < angle < 180
};

constexpr double kVeeAngle = 90.0;     // a V bit whose angle is not given
constexpr double kDrillAngle = 118.0;  // a drill's point whose angle is not given

// Height of the tool's lower surface above its tip at distance r (0 <= r <= radius) from its axis.
double ToolHeightAt(const ToolShape& shape, double r);

// The shape named by the words of a comment: "ball", "bull" (or a corner radius below the radius),
// "drill", "chamfer", "engrav", "spot", "countersink", "v-bit"/"vee"; else flat. A given angle ("TAPER=45deg",
// "90 deg", "90°") is the cone's included angle (a CAM taper is half of it), "CR=<r>" the corner
// radius when shape->cornerRadius is 0. Keeps shape->radius; sets kind and angle.
void NameToolShape(const char* words, ToolShape* shape);

// Reads the comment of a tool change's line, "T1 M6 (6 mm end mill)": a size in mm or inches ("6 mm",
// "0.25 in", "1/4 in" not), then the shape's words, for the tool the line's T word names. `line` is
// the whole line, `comment` the comment's text in it; sizes in `units` (kUnitsInch or mm). False
// without a T word before the comment or a size in it.
bool ReadToolNote(const char* line, const char* comment, int32_t units, int32_t* tool, ToolShape* shape);

// Reads a CAM post's tool comment: "T<n>" first, then "D=<diameter>", optional "CR=<corner radius>",
// "TAPER=<half angle>deg", and the shape's words. False when the text is no such comment (no T
// number or no D=). Sizes in the program's unit.
bool ReadToolComment(const char* text, int32_t* tool, ToolShape* shape);
