// SPDX-License-Identifier: MIT
// What the window asks a run for: the file, the drawing area, the axis pair and the user's view.
#pragma once
#include <cstdint>

struct ViewRequest {
    uint16_t size;            // 52; not checked
    const char* fileName;
    uint16_t areaLeft;        // drawing area, client pixels
    uint16_t areaTop;
    uint16_t areaRight;
    uint16_t areaBottom;
    char orientation;         // 'F' inverted, '<' transposed, anything else normal
    const char* axisLetters;  // first and second axis, "XY" or "XZ"
    const char* centreLetters;  // "IJK"; not read
    int32_t options;          // bit 0 reversed arcs, bit 12 swapped centre words
    // The user's view, applied after the fit about the middle of the picture.
    double zoom;              // 0 or 1: the fit itself
    double panX;              // device pixels added to the zoomed origin
    double panY;
    // Device pixels to a pixel of the strips' layout: 2 on a screen of twice the density; 0 or 1: one.
    int32_t layoutScale;
    int32_t dialect;          // kDialectClassic, kDialectModern or kDialectFanuc: how the program is read
    // What the drawing shows (the measuring pass reads the same either way):
    int32_t zRangeOn;         // 1: only the parts of moves with zLow <= Z <= zHigh are drawn (modern)
    double zLow;
    double zHigh;
    int32_t layer;            // 1 and up: only that layer of the measured Z levels (modern); 0 all
    int32_t colourMode;       // kColourModeDefault, kColourModeDepth, kColourModeTool, kColourModeFeed, kColourModeFeature
    const char* subroutineFolders;  // modern: ':'-separated folders of outside subroutines NAME.ngc, or
                                    // null; the program's own folder is looked in first. Kept alive as fileName
    int64_t mostLinesRun;     // modern: lines a pass may read again after its loops jump back; 0 the
                              // default (20,000,000). Tests and fuzzing set less
    int64_t mostMovesRun;     // modern: moves a pass may make beyond one for each line of the file,
                              // a canned cycle's holes and a lathe cycle's passes counted; 0 the
                              // default (kMostMovesRun, 50,000,000). Tests and fuzzing set less
    // The oblique view (modern): the path in X Y Z turned about Z and tilted about the screen's
    // horizontal, in place of the pair; axisLetters stay "XY" so the measuring pass is the XY pair's.
    int32_t oblique;          // 1: the oblique view; 0: the pair
    double obliqueTurn;       // radians about model Z; kIsoTurn for the standard isometric view
    double obliqueTilt;       // radians: 0 looks down Z, kPi / 2 along the ground; kIsoTilt standard
    // A print's picture (modern), in the pairs and the oblique view:
    int32_t fitExtrusion;     // 1: a program that extrudes is fitted to the bounds of its extruding
                              // moves, not of all its moves: the travel may leave the picture
    int32_t hideTravel;       // kHideTravel: travel is not drawn: in a program that extrudes, the moves
                              // that feed no filament (rapids too); in any other, its rapids.
                              // kHidePrintTravel: only a print's (a program that extrudes)
    uint32_t hiddenFeatures;  // a print's slicer features not drawn: bit 1 << feature (SlicerFeatureName)
    int32_t markRetractions;  // 1: a print's retractions and primes get a small mark where they are made
    int32_t topLayer;         // modern: the layer (1 the lowest) whose drawn moves are counted; 0 none
    int64_t topLayerMoves;    // with topLayer: only its first moves drawn, as many; 0 all
    const char* toolTableFile = nullptr;  // modern: a tool table (LinuxCNC's format) for tool lengths and
                                          // cutter compensation, read once a run; null: none, every tool of zero size
    // The owner's fit, before the user's view, of several programs drawn in one picture (a comparison),
    // taken in place of the run's own: pixels per unit and the origin's device point. 0: the run's own.
    double fitScale = 0.0;
    int32_t fitOriginX = 0;
    int32_t fitOriginY = 0;
    // The Fanuc reading's switches of the control:
    int32_t blockDelete = 0;      // 1: a block that begins with "/" is skipped (the block delete switch on)
    int32_t decimalPointOld = 0;  // 1: a distance word without a decimal point counts least increments:
                                  // X10 is 0.010 mm under G21, 0.0010 in under G20
};

// The standard isometric view: seen from +X -Y +Z, Z up the screen, X to the lower right and Y to
// the upper right, each axis at the same slant.
constexpr double kIsoTurn = -0.78539816339744831;  // -45 degrees
constexpr double kIsoTilt = 0.95531661812450930;   // atan(sqrt(2)), 54.74 degrees: looks along (-1, 1, -1)


// Colour modes of the path.
constexpr int32_t kColourModeDefault = 0;  // rapids dashed, everything else solid, all black
constexpr int32_t kColourModeDepth = 1;    // feeds on a ramp over the feeds' Z range, deep darker
constexpr int32_t kColourModeTool = 2;     // feeds in a fixed colour per tool
constexpr int32_t kColourModeFeed = 3;     // feeds on a ramp over the feed range
constexpr int32_t kColourModeFeature = 4;  // a print's extrusion in its slicer feature's colour
constexpr int32_t kColourModeCount = 5;

constexpr uint16_t kViewRequestSize = 52;
constexpr int32_t kOptionReversedArcs = 0x1;
constexpr int32_t kOptionSwappedCentres = 0x1000;
// The run ends with its measuring pass, for callers that draw nothing (--info).
constexpr int32_t kOptionMeasureOnly = 0x10000;

// ViewRequest::hideTravel.
constexpr int32_t kShowTravel = 0;
constexpr int32_t kHideTravel = 1;
constexpr int32_t kHidePrintTravel = 2;

// The readings of a program.
constexpr int32_t kDialectClassic = 0;  // the controller's own: quoted comments, G0-G3, G90, G91
constexpr int32_t kDialectModern = 1;   // RS-274/NGC as controllers, CAM and slicers write it
// A choice made before a run (ChooseDialect): a request that a run sees holds one of the others.
constexpr int32_t kDialectAuto = 2;
constexpr int32_t kDialectFanuc = 3;    // Fanuc and Haas: macro B, O-numbered programs, M98 and G65 calls

// Whether the reading of a chosen dialect makes NGC blocks (kNgcBlocks): moves in X Y Z and the
// rotary axes, tools, units, Z levels and cycles, and so the figures, layers, colouring and oblique
// view that need them. Every reading does but the classic one, which moves on the viewed pair alone.
constexpr bool DialectMakesNgcBlocks(int32_t dialect) {
    return dialect != kDialectClassic && dialect != kDialectAuto;
}

// Orientation characters of a request.
constexpr char kOrientationNormal = 0;
constexpr char kOrientationInverted = 'F';
constexpr char kOrientationTransposed = '<';

// Fills *request for a drawing area of width x height at (0, 0): no options, the fit itself, the
// classic reading.
// fileName and axisLetters are kept as pointers and must outlive the run.
void MakeViewRequest(ViewRequest* request, const char* fileName, uint16_t width, uint16_t height,
                     const char* axisLetters, char orientation);

// Whether a run draws the oblique view: asked for, and a reading of NGC blocks (the classic one has no
// third axis); else the run draws the request's pair.
inline bool ObliqueViewOf(const ViewRequest* request) {
    return request->oblique != 0 && DialectMakesNgcBlocks(request->dialect);
}
