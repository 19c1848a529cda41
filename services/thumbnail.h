// SPDX-License-Identifier: MIT
// quarnel --thumbnail: the tool path alone, fitted to a square on a transparent background, for file managers.
#pragma once
#include <QImage>
#include <string>

#include "services/command_line.h"

// Exit statuses of the thumbnail mode besides 0 (complete) and 1 (unreadable, or not written).
constexpr int kThumbnailPartial = 3;  // the time ran out: the part of the program drawn so far

constexpr int kThumbnailMaxSize = 1024;
// A file manager waits for its thumbnailer; a program is drawn for about this long at most.
constexpr int kThumbnailBudgetMs = 1000;

// Draws the program of `line` (its file, reading and axis pair; with choosePair, XZ for a program
// that never moves Y) into a new size x size ARGB image: only the path, at the fit, with no strips
// and no frame. Stops after about `budgetMs` milliseconds. Returns 0 when the whole program was
// drawn, kThumbnailPartial when the time ran out, 1 when it could not be read or drew nothing (the
// image is then left null) or stopped at a line (the image holds the path up to it); *failure, when
// given, then says why.
int DrawThumbnail(const CommandLine& line, int size, int budgetMs, QImage* image, std::string* failure = nullptr);

// The command-line mode: writes the PNG (also of a program that stopped at a line, up to it) and
// returns the exit status (0, kThumbnailPartial, 1); prints nothing unless something failed. Needs
// no display.
int WriteThumbnail(int argc, char** argv, const CommandLine& line);
