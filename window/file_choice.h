// SPDX-License-Identifier: MIT
// Which file the window opens or saves to: the open dialog, its start folder, the tool table's
// dialog, the file of a drop, and the picture's proposed name.
#pragma once
#include <QString>

class QMimeData;
class QWidget;

// Returns the folder a file dialog begins in: the last one used if it still exists, else the shown
// program's, else the working folder.
QString StartFolder(const QString& lastFolder, const QString& shownPath);

// The open dialog's filters: every file name pattern of the NC program MIME type, *.txt, all files.
QString ProgramFileFilter();

// Asks for an NC program in `folder`; returns its path, or an empty string when cancelled.
QString AskProgramPath(QWidget* parent, const QString& folder);

// Asks for a tool table in `folder`; returns its path, or an empty string when cancelled.
QString AskToolTablePath(QWidget* parent, const QString& folder);

// Returns the file of a drag that may be dropped, a single local file; empty for anything else.
QString DroppedFile(const QMimeData* mime);

// Returns "<program>.png" in `folder`, "quarnel.png" without a program.
QString PicturePathFor(const QString& folder, const QString& shownPath);
