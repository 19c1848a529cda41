// SPDX-License-Identifier: MIT
// Two programs compared as pictures: each measured in its own run and reading, both drawn at the fit
// of the two together, and the pictures composed (services/picture_compose.h). Stepped in slices like
// any run; memory is that of two runs and three pictures, whatever the programs' length.
#pragma once
#include <QImage>
#include <array>
#include <cstdint>
#include <memory>

#include "devices/raster_device.h"
#include "run/fit.h"
#include "run/run_record.h"
#include "services/picture_compose.h"
#include "state/view_request.h"

class ProgramComparison {
public:
    // The two programs: kFirst is the program shown (drawn red where only it draws), kSecond the
    // one it is compared with (green).
    enum Side { kFirst = 0, kSecond = 1 };

    ProgramComparison();
    ~ProgramComparison();
    ProgramComparison(const ProgramComparison&) = delete;
    ProgramComparison& operator=(const ProgramComparison&) = delete;

    // Begins the comparison of two requests of one drawing area, pair and view (each with its own
    // file and reading); their strings must outlive it.
    void Begin(const ViewRequest& first, const ViewRequest& second);
    // One slice of one of the runs, or the composition; returns false once the comparison is over.
    bool Step();
    // Runs it to its end.
    void Finish();
    // Drops the comparison where it stands.
    void Cancel();

    bool Over() const { return m_phase == kDone; }
    // The side's run as it ended: its status texts, its failure; the figures of its measuring pass.
    const ViewState& State(Side side) const;
    const ProgramFigures& Figures(Side side) const;
    // Whether the side's picture was drawn: its program could be read (one that stopped at a line is
    // drawn up to it).
    bool Drawn(Side side) const;
    // The composed picture and its counts, once over and both were drawn; else a null image.
    const QImage& Picture() const { return m_composed; }
    const ComposedCounts& Counts() const { return m_counts; }
    // The fit both were drawn at, before the user's view.
    const Fit& SharedFit() const { return m_fit; }
    // How much is done, 0 to 100.
    int Percent() const;

private:
    enum Phase { kMeasure, kDraw, kDone };
    struct Program {
        std::unique_ptr<RunRecord> run = std::make_unique<RunRecord>();
        std::unique_ptr<ExtentsCache> cache = std::make_unique<ExtentsCache>();
        std::unique_ptr<ViewState> measured = std::make_unique<ViewState>();
        std::unique_ptr<ProgramFigures> figures = std::make_unique<ProgramFigures>();
        ViewRequest request{};
        QImage image;
        std::unique_ptr<RasterDevice> device;
        bool drawn = false;
    };

    void StartMeasuring(int side);
    void StartDrawing(int side);
    void EndPhaseOf(int side);
    void Compose();

    std::array<Program, 2> m_programs;
    Phase m_phase = kDone;
    int m_side = 0;  // the program whose run the phase steps
    Fit m_fit{};
    QImage m_composed;
    ComposedCounts m_counts;
};
