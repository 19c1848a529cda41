// One cleaned line as a block of ISO code, projected on the run's two axes.
#include "input/block_interpreter.h"

#include "input/word_scanner.h"
#include "state/view_state.h"

namespace {

// G value truncated toward zero; *code is left alone and false returned when the
// value lies outside int32 (or is NaN), so that it matches no code.
bool TruncateGCode(double value, int32_t* code) {
    if (!(value > -2147483649.0 && value < 2147483648.0)) return false;
    *code = static_cast<int32_t>(value);
    return true;
}

}  // namespace

MotionKind InterpretBlock(const char* line, double* incFirst, double* incSecond, double* centreFirst,
                          double* centreSecond, const ViewRequest* request) {
    bool reversed = (request->options & kOptionReversedArcs) != 0;
    bool swapped = (request->options & kOptionSwappedCentres) != 0;
    *incFirst = 0;
    *incSecond = 0;
    *centreFirst = 0;
    *centreSecond = 0;
    if (line[0] == '\0') return kEmptyLine;

    MotionKind m = viewState.motion;
    bool firstSeen = false;
    bool secondSeen = false;
    int32_t cursor = 0;
    double value = 0;
    char letter;
    while ((letter = ReadWord(line, &cursor, &value)) != 0) {
        int32_t code = 0;
        if (letter == 'G' && TruncateGCode(value, &code)) {
            switch (code) {
                case 0: m = kRapid; break;
                case 1: m = kLinear; break;
                case 2: m = reversed ? kCounterClockwiseArc : kClockwiseArc; break;
                case 3: m = reversed ? kClockwiseArc : kCounterClockwiseArc; break;
                case 90: viewState.absoluteMode = 1; break;
                case 91: viewState.absoluteMode = 0; break;
                default: break;
            }
        }
        if (letter == request->axisLetters[0]) {
            *incFirst = value;
            firstSeen = true;
        }
        if (letter == request->axisLetters[1]) {
            *incSecond = value;
            secondSeen = true;
        }
        if (letter == 'I') *(swapped ? centreSecond : centreFirst) = value;
        if (letter == 'J' || letter == 'K') *(swapped ? centreFirst : centreSecond) = value;
        // Comments of the other dialect read as words here: worth a hint to the user. Both sort
        // below the letters, so most words pass one comparison.
        if (static_cast<unsigned char>(letter) < 'A' && (letter == '(' || letter == ';')) viewState.otherDialectHint = 1;
    }
    viewState.motion = m;

    // Absolute mode as the whole line left it: an axis without a word stays at its
    // last absolute value, which incremental moves and "%" lines do not change.
    if (viewState.absoluteMode == 1) {
        if (!firstSeen) *incFirst = viewState.lastAbsFirst;
        if (!secondSeen) *incSecond = viewState.lastAbsSecond;
        viewState.lastAbsFirst = *incFirst;
        viewState.lastAbsSecond = *incSecond;
        *incFirst = *incFirst - viewState.posFirst;
        *incSecond = *incSecond - viewState.posSecond;
    }

    // An arc block without both axis words is a straight feed; the arc mode stays.
    if ((m == kClockwiseArc || m == kCounterClockwiseArc) && (!firstSeen || !secondSeen)) return kLinear;
    return m;
}

void ResetModalState(ViewState* state) {
    state->absoluteMode = 1;
    state->motion = kLinear;
    state->lastAbsFirst = 0.0;
    state->lastAbsSecond = 0.0;
    state->axisX = 0.0;
    state->axisY = 0.0;
    state->axisZ = 0.0;
    state->modernMotion = kMotionSeek;
    state->plane = kPlaneXY;
    state->units = kUnitsUnset;
    state->firstMoveUnits = kUnitsUnset;
    state->arcCentreMode = kArcCentreRelative;
    state->distanceMode = kDistanceAbsolute;
    state->diameterMode = kRadiusMode;
}
