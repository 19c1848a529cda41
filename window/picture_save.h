// SPDX-License-Identifier: MIT
// Saving the window's picture: the save dialog, and the shown picture or a run of its own.
#pragma once
#include <QImage>
#include <QString>

#include "state/view_request.h"

class QWidget;

// Asks for a PNG or SVG file name, starting at `proposed`; a name typed without an ending gets
// the chosen type's. Returns the name, or an empty string when the dialog was cancelled.
QString AskPicturePath(QWidget* parent, const QString& proposed);

// Writes the picture of `request` to `path` (PNG or SVG by its ending). A finished picture as
// large as the request's area (`shown` non-null) goes out as it stands for a PNG; otherwise a
// whole run draws it, changing the run's global records. Returns false with "PATH: reason" in *error.
bool SavePictureFile(const ViewRequest& request, const QImage* shown, const QString& path, QString* error);
