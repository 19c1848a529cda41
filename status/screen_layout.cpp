// SPDX-License-Identifier: MIT
// Divides the drawing area into the two status strips and the framed picture, and paints them empty.
#include "status/screen_layout.h"

#include "render/drawing_surface.h"
#include "render/palette.h"
#include "state/view_state.h"

namespace {

constexpr int32_t kMargin = 5;
constexpr int32_t kStripBottom = 21;  // strips run from 5 to 21 pixels in from their edge
constexpr int32_t kPictureInset = 26;

}  // namespace

void LayoutScreen(DrawContext* context, const ViewRequest* request, ScreenLayout* layout) {
    const int32_t l = request->areaLeft;
    const int32_t t = request->areaTop;
    const int32_t r = request->areaRight;
    const int32_t b = request->areaBottom;
    // On a dense screen the strips keep their size to the eye: the run draws in device pixels.
    const int32_t scale = request->layoutScale > 1 ? request->layoutScale : 1;
    const int32_t margin = kMargin * scale;
    const int32_t stripBottom = kStripBottom * scale;
    const int32_t pictureInset = kPictureInset * scale;

    SetClipOrdered(context, l, t, r, b);

    layout->progressStrip = {l + margin, t + margin, r - margin, t + stripBottom};
    layout->dimensionsStrip = {l + margin, b - stripBottom, r - margin, b - margin};
    layout->picture = {l + margin, t + pictureInset, r - margin, b - pictureInset};

    SetDrawColours(context, kColourSilverGrey, kColourSilverGrey);
    FillClippedRect(context, l, t, r, b);

    SetDrawColours(context, kColourStripBlue, kColourSilverGrey);
    const Rect32& top = layout->progressStrip;
    FillClippedRect(context, top.left, top.top, top.right, top.bottom);
    const Rect32& bottom = layout->dimensionsStrip;
    FillClippedRect(context, bottom.left, bottom.top, bottom.right, bottom.bottom);

    // The frame lies one pixel outside the picture.
    SetDrawColours(context, kColourBlack, kColourSilverGrey);
    const int32_t fl = layout->picture.left - 1;
    const int32_t ft = layout->picture.top - 1;
    const int32_t fr = layout->picture.right + 1;
    const int32_t fb = layout->picture.bottom + 1;
    DrawFrameLine(context, fl, ft, fr, ft);
    DrawFrameLine(context, fr, ft, fr, fb);
    DrawFrameLine(context, fr, fb, fl, fb);
    DrawFrameLine(context, fl, fb, fl, ft);
}
