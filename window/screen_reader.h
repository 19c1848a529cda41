// SPDX-License-Identifier: MIT
// What a screen reader reads of the window: a widget's name set once, its description kept up to
// date and told when it changes; the picture's description from the strips' texts.
#pragma once
#include <QString>

class QWidget;

// Makes the picture a graphic to a screen reader, and lets the window's open context menu be found
// under the window (Qt's tree leaves popups out); installed once, before the window is made.
void InstallScreenReaderRoles();

// Gives `widget` an accessible name (the tool tip stays what the mouse shows).
void NameForScreenReader(QWidget* widget, const QString& name);

// Sets the accessible description of `widget` and, when it changed, tells the screen reader.
void TellScreenReader(QWidget* widget, const QString& description);

// The picture's description: the progress and dimensions strips as they read, then the label's
// message and note, one to a line, empty ones left out.
QString PictureDescription(const char* progress, const char* dimensions, const QString& message, const QString& info);
