// SPDX-License-Identifier: MIT
// The application object: starts the window on the command line's file.
#pragma once
#include <QApplication>

#include "services/command_line.h"

class CQuarnelApp : public QApplication {
public:
    CQuarnelApp(int& argc, char** argv);

    // Runs the main dialog modally on the command line; returns the exit status.
    int InitInstance(const CommandLine& line);
};

// False when no window can be opened: no X or Wayland display and no Qt platform named.
bool DisplayAvailable();

// The window mode of main(): 1 without a display or when the X display cannot be opened,
// else the dialog's run.
int RunWindow(int argc, char** argv, const CommandLine& line);
