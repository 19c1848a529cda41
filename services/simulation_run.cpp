// SPDX-License-Identifier: MIT
// The command line's simulated runs: the run, its figures and notes, the shaded picture, the heights.
#include "services/simulation_run.h"

#include <QFile>
#include <QGuiApplication>
#include <cstdio>
#include <memory>
#include <optional>

#include "services/figures_report.h"
#include "services/headless_run.h"
#include "services/picture_export.h"
#include "services/simulation_picture.h"
#include "services/simulation_report.h"

namespace {

// Prints what the run's figures and notes say; returns false when --heights was not written.
bool Report(const CommandLine& line, const RunRecord& run, const CutSimulation& sim, const ViewRequest& request) {
    const ViewState& state = run.state;
    const bool ngc = DialectMakesNgcBlocks(request.dialect);
    if (line.mode == LaunchMode::Json) {
        const std::string axes = line.axes.empty() || (request.oblique && !ObliqueViewOf(&request)) ? "XY" : line.axes;
        const std::string json = FiguresJson(state, run.figures, request, axes, line.rapidRate);
        // The classic reading hands the simulation no moves: its record is null.
        const CutSimulation none{SimSettings{}};
        fputs((state.failed && !PictureStands(state) ? json : WithSimulation(json, ngc ? sim : none)).c_str(), stdout);
    } else {
        fputs(FinalStatusLines(state).c_str(), stdout);
        if (!state.failed && line.figures)
            fputs((FiguresText(state, run.figures, line.rapidRate) + (ngc ? SimulationText(sim) : "")).c_str(), stdout);
        fputs(LayerLine(state, run.figures, request).c_str(), stdout);
    }
    fflush(stdout);
    fputs(ProgramTextMessage(state, request).c_str(), stderr);
    if (state.failed) fputs(FailureMessage(state, request).c_str(), stderr);
    else fputs(ReadingNotes(state, request, AutoChoiceAskedFor(line)).c_str(), stderr);
    if (PictureStands(state)) fputs(SimulationNotes(sim, ngc).c_str(), stderr);
    if (line.heightsName.empty() || !PictureStands(state)) return true;
    QString error;
    if (!sim.Figures().active || !ngc) error = QFile::decodeName(line.heightsName.c_str()) + QLatin1String(": no height map");
    else if (WriteHeights(PgmOf(sim), QFile::decodeName(line.heightsName.c_str()), &error)) return true;
    fprintf(stderr, "quarnel: %s\n", error.toLocal8Bit().constData());
    return false;
}

}  // namespace

SimSettings SimSettingsOf(const CommandLine& line) {
    SimSettings settings;
    settings.cells = line.simCells;
    settings.stockGiven = line.stockGiven;
    settings.stock = line.stock;
    return settings;
}

int RunSimulation(int argc, char** argv, const CommandLine& line) {
    CutSimulation sim(SimSettingsOf(line));
    const ViewRequest request = RequestFor(line, line.width, line.height);
    const auto run = std::make_unique<RunRecord>();
    run->moveSink = &sim;
    if (line.mode != LaunchMode::Png) {
        const int status = RunToEnd(run.get(), request, nullptr);
        return Report(line, *run, sim, request) ? status : 1;
    }
    std::optional<QGuiApplication> app;
    if (!QCoreApplication::instance()) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        app.emplace(argc, argv);
    }
    QImage image;
    DrawPicture(run.get(), request, &image);
    const bool drawn = PictureStands(run->state);
    if (drawn) DrawSimulatedPart(&image, *run, sim, line.simPath);
    fputs(DrawingNotes(run->state, run->figures, request).c_str(), stderr);
    const bool reported = Report(line, *run, sim, request);
    QString error;
    const bool written = drawn && WritePng(image, QFile::decodeName(line.outputName.c_str()), &error, FifoReader::Wait);
    if (drawn && !written) fprintf(stderr, "quarnel: %s\n", error.toLocal8Bit().constData());
    return written && reported && !run->state.failed ? 0 : 1;
}
