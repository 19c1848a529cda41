// SPDX-License-Identifier: MIT
// The path's colour modes: each move's look, and the legend.
#include "run/path_colouring.h"

#include <charconv>
#include <cstdio>
#include <cstring>

#include "render/palette.h"
#include "render/path_colours.h"
#include "run/program_figures.h"
#include "run/run_record.h"

namespace {

constexpr int32_t kMostLegendRows = 12;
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
    }
    return count;
}

}  // namespace

PathColouring PathColouringOf(const ViewRequest* request, const ProgramFigures& figures) {
    PathColouring colouring{};
    if (request->dialect != kDialectModern || !figures.modern) return colouring;
    colouring.mode = request->colourMode;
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
    }
    return look;
}

void DrawColourLegend(RunRecord* run) {
    DrawDevice* dc = run->draw.dc;
    const PathColouring& colouring = run->colouring;
    if (!dc || colouring.mode == kColourModeDefault) return;
    LegendRow rows[kMostLegendRows];
    const int32_t count = LegendRows(colouring, run->state.figures, rows);
    if (count == 0) return;
    const int32_t scale = run->request.layoutScale > 1 ? run->request.layoutScale : 1;
    const int32_t rowHeight = 16 * scale, charWidth = 8 * scale, swatch = 12 * scale, gap = 4 * scale;
    int32_t longest = 0;
    for (int32_t i = 0; i < count; ++i) {
        const int32_t length = static_cast<int32_t>(strlen(rows[i].text));
        if (length > longest) longest = length;
    }
    const Rect32& picture = run->state.layout.picture;
    const int32_t width = gap + swatch + gap + longest * charWidth + gap;
    const int32_t height = count * rowHeight + 2 * gap;
    const int32_t right = picture.right - gap;
    const int32_t left = right - width, top = picture.top + 1 + gap;
    // Too small a picture has no room for a legend.
    if (left <= picture.left || top + height >= picture.bottom) return;
    dc->FillRect(left, top, right, top + height, BRUSH_SOLID, Palette[kColourWhite]);
    DrawContext* context = &run->draw;
    // Text on white, opaque: the device is left in the mode the path's dashes expect, the context as found.
    const DrawContext before = *context;
    context->backIndex = kColourWhite;
    context->textColour = kColourBlack;
    context->textBackColour = kColourWhite;
    context->textColumns = longest;
    context->textLines = 1;
    for (int32_t i = 0; i < count; ++i) {
        const int32_t y = top + gap + i * rowHeight;
        if (rows[i].swatch)
            dc->FillRect(left + gap, y + 2 * scale, left + gap + swatch, y + rowHeight - 2 * scale, BRUSH_SOLID,
                         rows[i].rgb);
        context->textLeft = left + gap + swatch + gap;
        context->textTop = y;
        DrawTextBox(context, rows[i].text);
    }
    *context = before;
}
