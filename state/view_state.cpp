// view_state
#include "state/view_state.h"
// Starts zeroed, except where modal's initialisers differ, such as tool -1.
ViewState viewState;
