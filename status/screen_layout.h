// SPDX-License-Identifier: MIT
// The three bands of the drawing area: progress strip, framed picture, dimensions strip.
#pragma once

#include "render/drawing_surface.h"
#include "state/layout.h"
#include "state/view_request.h"

// Computes the layout from the request's area into *layout and paints the empty screen on the
// context's device.
void LayoutScreen(DrawContext* context, const ViewRequest* request, ScreenLayout* layout);
