// SPDX-License-Identifier: MIT
// The window's actions — texts, shortcuts, check marks — and the context menu built from them.
// The dialog connects each action to its handler.
#pragma once
#include "services/axis_pairs.h"

class QAction;
class QMenu;
class QWidget;

struct WindowActions {
    QAction* pairs[kAxisPairCount] = {};  // radio marks, set from the shown pair when the menu is filled
    QAction* oblique = nullptr;           // the fifth radio mark: the oblique view (modern reading)
    QAction* open = nullptr;
    QAction* save = nullptr;
    QAction* reload = nullptr;
    QAction* toolTable = nullptr;    // chooses the tool table; its text names the one in use
    QAction* noToolTable = nullptr;  // none: every tool of zero size; off while none is in use
    QAction* fit = nullptr;
    QAction* close = nullptr;
    QAction* dialect = nullptr;      // checked: the modern reading
    QAction* autoDialect = nullptr;  // checked: the reading chosen from each program
    QAction* fanucDialect = nullptr; // checked: the Fanuc reading
    QAction* blockDelete = nullptr;  // checked: the Fanuc reading skips the blocks that begin with /
    QAction* oldDecimalPoint = nullptr;  // checked: the Fanuc reading's X10 is 10 least increments
    QAction* measure = nullptr;
    QAction* originMark = nullptr;
    QAction* scaleBar = nullptr;
    QAction* listing = nullptr;       // checked: the program's text beside the picture
    QAction* goToLine = nullptr;
    QAction* find = nullptr;
    QAction* findNext = nullptr;
    QAction* findPrevious = nullptr;
    QAction* stepThrough = nullptr;   // checked: the path up to a line, the rest dimmed
    QAction* stepOn = nullptr;        // these five and play only while stepping
    QAction* stepBack = nullptr;
    QAction* stepOnMany = nullptr;
    QAction* stepBackMany = nullptr;
    QAction* stepStart = nullptr;
    QAction* stepEnd = nullptr;
    QAction* play = nullptr;
    QAction* layerUp = nullptr;       // one layer of Z at a time
    QAction* layerDown = nullptr;
    QAction* layerUpBelow = nullptr;  // a layer and all below it
    QAction* layerDownBelow = nullptr;
    QAction* allLayers = nullptr;     // all of Z again
    QAction* keys = nullptr;
    QAction* about = nullptr;
};

// Returns the actions, made as children of `owner`; those with shortcuts are added to it, so that
// the keys work without the menu open.
WindowActions CreateWindowActions(QWidget* owner);

// Fills `menu`: open, save, reload, the tool table, fit; the pairs and the oblique view with pair `shownPair`
// checked (-1: none, kAxisPairCount: the oblique view) and the reading; the tools and marks; the keys and About.
void FillWindowMenu(QMenu* menu, const WindowActions& actions, int shownPair);
