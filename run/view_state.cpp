// view_state
#include "run/view_state.h"
// Static storage: fields without initialisers are zero before any run begins.
ViewState viewState;
