// SPDX-License-Identifier: MIT
// The path's colour modes: each move's look, and the legend.
#include "run/path_colouring.h"

#include <charconv>
#include <cstdio>
#include <cstring>

#include "input/slicer_marks.h"
#include "render/palette.h"
#include "render/path_colours.h"
#include "run/legend_place.h"
#include "run/print_planner.h"
#include "run/program_figures.h"
#include "run/run_record.h"

namespace {

constexpr int32_t kMostLegendRows = kSlicerFeatures + 1;  // a title and all features
constexpr int32_t kLegendTextSize = 32;
constexpr int32_t kRampSteps = 5;

struct LegendRow {
    int32_t swatch;  // 0: a title row without a colour
    uint32_t rgb;
    char text[kLegendTextSize];
};

// "prefix value", the value with up to three decimals and no trailing zeros, whatever the locale.
void RowText(LegendRow* row, const char* prefix, double value) {
    char number[24];
    const auto result = std::to_chars(number, number + sizeof number - 1, value, std::chars_format::fixed, 3);
    char* end = result.ec == std::errc() ? result.ptr : number;
    *end = '\0';
    if (strchr(number, '.')) {
        while (end > number && end[-1] == '0') *--end = '\0';
        if (end > number && end[-1] == '.') *--end = '\0';
    }
    if (strcmp(number, "-0") == 0) strcpy(number, "0");
    snprintf(row->text, sizeof row->text, "%s%s", prefix, number);
}

int32_t ToolIndex(const ProgramFigures& figures, int32_t tool) {
    const ToolSet& tools = ReportedTools(figures);
    for (int32_t i = 0; i < tools.count; ++i)
        if (tools.tools[i] == tool) return i;
    return tool;
}

int32_t CurrentTool(const ProgramFigures& figures, const ModalState& modal) {
    return figures.toolChangeSeen ? modal.tool : modal.selectedTool;
}

double Fraction(double value, double from, double to) { return to != from ? (value - from) / (to - from) : 0.0; }

int32_t LegendRows(const PathColouring& colouring, const ProgramFigures& figures, LegendRow* rows) {
    int32_t count = 0;
    auto title = [&](const char* text) {
        rows[count] = LegendRow{};
        snprintf(rows[count].text, kLegendTextSize, "%s", text);
        ++count;
    };
    if (colouring.mode == kColourModeDepth) {
        title("Depth");
        const int32_t steps = colouring.zTop != colouring.zBottom ? kRampSteps : 1;
        for (int32_t i = 0; i < steps; ++i) {
            const double t = steps > 1 ? static_cast<double>(i) / (steps - 1) : 0.0;
            rows[count] = {1, DepthColour(t), {}};
            RowText(&rows[count++], "Z ", colouring.zTop + (colouring.zBottom - colouring.zTop) * t);
        }
    } else if (colouring.mode == kColourModeFeed) {
        title("Feed");
        const int32_t steps = colouring.feedHigh != colouring.feedLow ? kRampSteps : 1;
        for (int32_t i = 0; i < steps; ++i) {
            const double t = steps > 1 ? static_cast<double>(i) / (steps - 1) : 0.0;
            rows[count] = {1, FeedColour(t), {}};
            RowText(&rows[count++], "F ", colouring.feedLow + (colouring.feedHigh - colouring.feedLow) * t);
        }
    } else if (colouring.mode == kColourModeTool) {
        title("Tool");
        const ToolSet& tools = ReportedTools(figures);
        const int32_t shown = tools.count < kToolColourCount ? tools.count : kToolColourCount;
        for (int32_t i = 0; i < shown; ++i) {
            rows[count] = {1, ToolColour(i), {}};
            RowText(&rows[count++], "T", tools.tools[i]);
        }
        if (tools.count + tools.more > shown) {
            rows[count] = LegendRow{};
            snprintf(rows[count++].text, kLegendTextSize, "+%d more", tools.count + tools.more - shown);
        }
        if (tools.count == 0) title("none");
    } else if (colouring.mode == kColourModeFeature) {
        // The features the print extrudes, in the table's order.
        title("Feature");
        const PrintFeatures& features = figures.print.features;
        for (int32_t i = 0; i < kSlicerFeatures && i < kMostPrintFeatures; ++i) {
            if (!(features.length[i] > 0) || ((colouring.hiddenFeatures >> i) & 1)) continue;
            rows[count] = {1, FeatureColour(i), {}};
            snprintf(rows[count++].text, kLegendTextSize, "%s", SlicerFeatureName(i));
        }
    }
    return count;
}

}  // namespace

PathColouring PathColouringOf(const ViewRequest* request, const ProgramFigures& figures) {
    PathColouring colouring{};
    if (!DialectMakesNgcBlocks(request->dialect) || !figures.modern) return colouring;
    colouring.mode = request->colourMode;
    // A program without the slicer's feature marks draws as the plain picture does.
    if (colouring.mode == kColourModeFeature && !(figures.print.active && figures.print.features.marked))
        colouring.mode = kColourModeDefault;
    colouring.feature = kOtherFeature;  // until a mark says
    colouring.hiddenFeatures = request->hiddenFeatures;
    colouring.printer = figures.extruding;
    // The ramp spans the levels the feeds cut at, so that plunges from above do not pale the picture;
    // a program without levels (a surface) spans its feeds' Z range.
    if (figures.levelCount > 0 && !figures.levelsOverflow) {
        colouring.zTop = figures.levels[figures.levelCount - 1];
        colouring.zBottom = figures.levels[0];
    } else {
        colouring.zTop = figures.feedZSeen ? figures.feedZMax : figures.maxAxis[2];
        colouring.zBottom = figures.feedZSeen ? figures.feedZMin : figures.minAxis[2];
    }
    colouring.feedLow = figures.feedSeen ? figures.feedMin : 0.0;
    colouring.feedHigh = figures.feedSeen ? figures.feedMax : 0.0;
    // A printer's travel is no feed here: the ramp spans the feeds that extrude.
    if (figures.extruding && figures.extrudeFeedMax > 0) {
        colouring.feedLow = figures.extrudeFeedMin;
        colouring.feedHigh = figures.extrudeFeedMax;
    }
    return colouring;
}

void TakeColouringMark(PathColouring* colouring, int16_t mark) {
    if (mark >= kSlicerMarkFeature && mark < kSlicerMarkFeature + kSlicerFeatures)
        colouring->feature = mark - kSlicerMarkFeature;
}

MoveLook LookOfMove(const PathColouring& colouring, const ProgramFigures& figures, const ModernMove& move,
                    const ModalState& modal) {
    MoveLook look{move.kind == kRapid ? 1 : 0, 0, 0};
    if (colouring.mode == kColourModeDefault) return look;
    // A printer's move that feeds no filament is travel; a retraction alone moves nothing.
    if (colouring.printer && !(move.extrusion > 0)) look.travel = 1;
    if (look.travel) return look;
    if (colouring.mode == kColourModeDepth) {
        const double z = move.start.z < move.end.z ? move.start.z : move.end.z;
        look.colourOn = 1;
        look.rgb = DepthColour(Fraction(z, colouring.zTop, colouring.zBottom));
    } else if (colouring.mode == kColourModeTool) {
        const int32_t tool = CurrentTool(figures, modal);
        if (tool >= 0) {
            look.colourOn = 1;
            look.rgb = ToolColour(ToolIndex(figures, tool));
        }
    } else if (colouring.mode == kColourModeFeed) {
        const double rate = FeedPerMinute(modal);
        if (rate > 0) {
            look.colourOn = 1;
            look.rgb = FeedColour(Fraction(rate, colouring.feedLow, colouring.feedHigh));
        }
    } else if (colouring.mode == kColourModeFeature) {
        look.colourOn = 1;
        look.rgb = FeatureColour(colouring.feature);
    }
    return look;
}

namespace {

// The legend's rows and the sizes they are drawn at, in device pixels.
struct LegendLayout {
    LegendRow rows[kMostLegendRows];
    int32_t count;
    int32_t longest;  // characters of the longest row
    int32_t scale;
    int32_t rowHeight;
    int32_t charWidth;
    int32_t swatch;
    int32_t gap;
    LegendSize size;
};

void LayOutLegend(const PathColouring& colouring, const ProgramFigures& figures, int32_t layoutScale,
                  LegendLayout* legend) {
    legend->count = colouring.mode == kColourModeDefault ? 0 : LegendRows(colouring, figures, legend->rows);
    legend->scale = layoutScale > 1 ? layoutScale : 1;
    legend->rowHeight = 16 * legend->scale;
    legend->charWidth = 8 * legend->scale;
    legend->swatch = 12 * legend->scale;
    legend->gap = 4 * legend->scale;
    legend->longest = 0;
    for (int32_t i = 0; i < legend->count; ++i) {
        const int32_t length = static_cast<int32_t>(strlen(legend->rows[i].text));
        if (length > legend->longest) legend->longest = length;
    }
    legend->size = {0, 0};
    if (legend->count == 0) return;
    const int32_t gap = legend->gap;
    legend->size = {gap + legend->swatch + gap + legend->longest * legend->charWidth + gap,
                    legend->count * legend->rowHeight + 2 * gap};
}

}  // namespace

LegendSize ColourLegendSize(const ViewRequest* request, const ProgramFigures& figures) {
    const PathColouring colouring = PathColouringOf(request, figures);
    if (colouring.mode == kColourModeDefault) return {0, 0};
    LegendLayout legend;
    LayOutLegend(colouring, figures, request->layoutScale, &legend);
    return legend.size;
}

void DrawColourLegend(RunRecord* run) {
    run->legend = Rect32{0, 0, 0, 0};
    DrawDevice* dc = run->draw.dc;
    const PathColouring& colouring = run->colouring;
    if (!dc || colouring.mode == kColourModeDefault) return;
    LegendLayout legend;
    LayOutLegend(colouring, run->figures, run->request.layoutScale, &legend);
    if (legend.count == 0) return;
    const Rect32& picture = run->state.layout.picture;
    const DeviceBox path = PathDeviceBox(&run->state, run->figures, &run->request, run->transform);
    Rect32 place;
    // The fit leaves a corner free; a view the user zoomed may leave none, and the legend keeps the
    // first corner. Too small a picture has no room for a legend.
    if (!FreeLegendCorner(picture, legend.size, path, legend.scale, &place) &&
        !LegendInCorner(picture, legend.size, kLegendTopRight, legend.scale, &place))
        return;
    run->legend = place;
    const int32_t left = place.left, top = place.top, gap = legend.gap, scale = legend.scale;
    dc->FillRect(place.left, place.top, place.right, place.bottom, BRUSH_SOLID, Palette[kColourWhite]);
    DrawContext* context = &run->draw;
    // Text on white, opaque: the device is left in the mode the path's dashes expect, the context as found.
    const DrawContext before = *context;
    context->backIndex = kColourWhite;
    context->textColour = kColourBlack;
    context->textBackColour = kColourWhite;
    context->textColumns = legend.longest;
    context->textLines = 1;
    for (int32_t i = 0; i < legend.count; ++i) {
        const LegendRow& row = legend.rows[i];
        const int32_t y = top + gap + i * legend.rowHeight;
        if (row.swatch)
            dc->FillRect(left + gap, y + 2 * scale, left + gap + legend.swatch, y + legend.rowHeight - 2 * scale,
                         BRUSH_SOLID, row.rgb);
        context->textLeft = left + gap + legend.swatch + gap;
        context->textTop = y;
        DrawTextBox(context, row.text);
    }
    *context = before;
}
