// SPDX-License-Identifier: MIT
// Two programs measured, drawn at one fit and composed, one run's slice at a time.
#include "services/program_comparison.h"

#include "render/palette.h"
#include "run/run_control.h"
#include "run/union_fit.h"
#include "services/picture_export.h"

namespace {

QRgb Background() { return 0xFF000000u | Palette[kColourSilverGrey]; }

}  // namespace

ProgramComparison::ProgramComparison() = default;

ProgramComparison::~ProgramComparison() { Cancel(); }

void ProgramComparison::Begin(const ViewRequest& first, const ViewRequest& second) {
    Cancel();
    m_programs[kFirst].request = first;
    m_programs[kSecond].request = second;
    m_composed = QImage();
    m_counts = ComposedCounts{};
    m_phase = kMeasure;
    StartMeasuring(kFirst);
}

void ProgramComparison::StartMeasuring(int side) {
    Program& p = m_programs[side];
    ClearExtentsCache(p.cache.get());
    p.drawn = false;
    p.image = QImage();
    p.device.reset();
    p.run->extentsCache = p.cache.get();
    p.run->draw.dc = nullptr;
    ViewRequest measure = p.request;
    measure.fitScale = 0.0;
    measure.options |= kOptionMeasureOnly;
    m_side = side;
    BeginRun(p.run.get(), &measure);
}

// The drawing run finds its extents kept by the measuring run and draws from its first line, at the
// fit of both (a file written meanwhile, or one with a tool table, is measured again).
void ProgramComparison::StartDrawing(int side) {
    Program& p = m_programs[side];
    m_side = side;
    p.image = QImage(p.request.areaRight, p.request.areaBottom, QImage::Format_RGB32);
    p.image.fill(Background());
    p.device = p.image.isNull() ? nullptr : std::make_unique<RasterDevice>(&p.image);
    p.run->draw.dc = p.device.get();
    UseSharedFit(&p.request, m_fit);
    BeginRun(p.run.get(), &p.request);
}

bool ProgramComparison::Step() {
    if (m_phase == kDone) return false;
    if (StepRun(m_programs[m_side].run.get()) != 0) EndPhaseOf(m_side);
    return m_phase != kDone;
}

void ProgramComparison::EndPhaseOf(int side) {
    Program& p = m_programs[side];
    if (m_phase == kMeasure) {
        *p.measured = p.run->state;
        *p.figures = p.run->figures;
        if (side == kFirst) {
            StartMeasuring(kSecond);
            return;
        }
        const Program& a = m_programs[kFirst];
        if (!PictureStands(*a.measured) || !PictureStands(*p.measured)) {
            m_phase = kDone;  // a file that cannot be read leaves nothing to compare
            return;
        }
        ComputeUnionFit(*a.measured, *a.figures, *p.measured, *p.figures, a.request, &m_fit);
        m_phase = kDraw;
        StartDrawing(kFirst);
        return;
    }
    p.run->draw.dc = nullptr;
    p.drawn = PictureStands(p.run->state);
    if (side == kFirst) {
        StartDrawing(kSecond);
        return;
    }
    Compose();
    m_phase = kDone;
}

void ProgramComparison::Compose() {
    const Program& a = m_programs[kFirst];
    const Program& b = m_programs[kSecond];
    if (!a.drawn || !b.drawn || a.image.isNull()) return;
    const Rect32& r = a.run->state.layout.picture;
    const QRect picture(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1));
    m_counts = ComposePictures(a.image, b.image, picture, Background(), &m_composed);
}

void ProgramComparison::Finish() {
    while (Step()) {
    }
}

void ProgramComparison::Cancel() {
    for (Program& p : m_programs) {
        if (m_phase != kDone) AbandonRun(p.run.get());
        p.run->draw.dc = nullptr;
        p.device.reset();
    }
    m_phase = kDone;
}

const ViewState& ProgramComparison::State(Side side) const {
    const Program& p = m_programs[side];
    return p.drawn || m_phase == kDraw ? p.run->state : *p.measured;
}

const ProgramFigures& ProgramComparison::Figures(Side side) const { return *m_programs[side].figures; }

bool ProgramComparison::Drawn(Side side) const { return m_programs[side].drawn; }

int ProgramComparison::Percent() const {
    if (m_phase == kDone) return 100;
    const ViewState& s = m_programs[m_side].run->state;
    const int of = s.fileSize > 0 && s.fileSize != UINT64_MAX
                       ? static_cast<int>(100.0 * static_cast<double>(s.progressBytes) / static_cast<double>(s.fileSize))
                       : 0;
    const int done = (m_phase == kDraw ? 2 : 0) + m_side;
    return (done * 100 + (of > 100 ? 100 : of)) / 4;
}
