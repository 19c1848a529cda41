// SPDX-License-Identifier: MIT
// One fit for two measured programs drawn in one picture: the union of what each run would fit.
#pragma once

#include "run/fit.h"
#include "state/program_figures.h"
#include "state/view_request.h"
#include "state/view_state.h"

// Computes into *fit the fit, before the user's view, that holds both measured programs in the
// picture of `first`'s layout: for the request's pair their extents (a print's extruding moves with
// fitExtrusion), for the oblique view their boxes in X Y Z. The legend is reckoned with `first`'s figures.
void ComputeUnionFit(const ViewState& first, const ProgramFigures& firstFigures, const ViewState& second,
                     const ProgramFigures& secondFigures, const ViewRequest& request, Fit* fit);

// The request's runs draw at `fit` (the user's view applied after it), not at their own.
void UseSharedFit(ViewRequest* request, const Fit& fit);
