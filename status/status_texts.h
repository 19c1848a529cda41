// SPDX-License-Identifier: MIT
// The two status texts, each drawn only when it has changed.
#pragma once

#include "render/drawing_surface.h"
#include "state/program_figures.h"
#include "state/view_state.h"

// Writes the progress text ("N%  line L", "viewing completed") into its strip on the context's device if it changed.
void ShowProgress(DrawContext* context, ViewState* state);
// Writes the dimensions text ("Dimensions:WxH     Axes:XY", "Error"; in the modern reading with
// decimals and the unit, "Dimensions:3.25x1.5 in"; in the oblique view the X Y Z size and
// "Axes:ISO") into its strip if it changed.
void ShowDimensions(DrawContext* context, ViewState* state, const ProgramFigures& figures, const ViewRequest* request);
