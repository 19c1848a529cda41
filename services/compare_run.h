// SPDX-License-Identifier: MIT
// quarnel --compare OTHER FILE without a window: the composed picture (--png, --svg), or both
// programs' figures and their differences (--info, --json).
#pragma once
#include <QImage>
#include <QString>
#include <string>

#include "services/command_line.h"
#include "services/program_comparison.h"

// The composed picture with its legend in the dimensions strip: which ink is which file.
void DrawCompareLegend(QImage* image, const ViewState& state, const QString& firstName, const QString& secondName);

// The composed picture as SVG: one image, the PNG of the composed raster, with the legend as its
// description. The raster keeps the picture exactly as --png draws it.
QByteArray CompareSvg(const QImage& image, const QString& firstName, const QString& secondName);

// The names of the figures (--json's top-level names but "file") whose values differ between the two
// JSON objects, in the first's order.
std::string DifferingFigures(const std::string& firstJson, const std::string& secondJson);

// The --info lines that follow both programs' figures: the figure lines that differ, each program's
// version, and the pictures' verdict.
std::string CompareText(const std::string& firstFigures, const std::string& secondFigures,
                        const ProgramComparison& comparison, const std::string& firstName,
                        const std::string& secondName);

// quarnel --compare OTHER with --info, --json, --png or --svg; returns the exit status: 0 when both
// programs ran to their end (and the picture was written), 1 otherwise.
int RunCompare(int argc, char** argv, const CommandLine& line);
