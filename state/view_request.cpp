// SPDX-License-Identifier: MIT
// Making a view request.
#include "state/view_request.h"

// Clears the whole request before filling it, so a reused one keeps no old pan, Z range, layer or
// colour mode: these stay zero, which means off or default.
void MakeViewRequest(ViewRequest* request, const char* fileName, uint16_t width, uint16_t height,
                     const char* axisLetters, char orientation) {
    *request = ViewRequest{};
    request->size = kViewRequestSize;
    request->fileName = fileName;
    // The left and top edges stay 0, so a width of 640 puts the right edge at 640.
    request->areaRight = width;
    request->areaBottom = height;
    request->orientation = orientation;
    request->axisLetters = axisLetters;
    request->centreLetters = "IJK";
    request->options = 0;
    request->zoom = 1.0;
    request->layoutScale = 1;
    request->dialect = kDialectClassic;
}
