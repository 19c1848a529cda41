// SPDX-License-Identifier: MIT
// The label's text for a search's result: the line found under a click with its text, or where a
// selected line's moves begin and end.
#pragma once
#include <QPointF>
#include <QString>
#include <functional>

class MoveFinder;

// `modelText` writes a model point of the viewed pair as the pointer label writes coordinates.
QString FoundLineLabel(const MoveFinder& finder, const std::function<QString(QPointF)>& modelText);
