// The three bands of the drawing area: progress strip, framed picture, dimensions strip.
#pragma once

#include "state/layout.h"
#include "state/view_request.h"

// Computes the layout from the request's area into *layout and paints the empty screen.
void LayoutScreen(const ViewRequest* request, ScreenLayout* layout);
