// SPDX-License-Identifier: MIT
// The print's view, its checks and its features' menu.
#include "window/print_shell.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

#include "input/print_form.h"
#include "input/slicer_marks.h"
#include "run/run_record.h"
#include "window/run_driver.h"
#include "window/view_extras.h"

// Swaps the settings' one current view between prints and other programs, and passes the print
// options on to each run. ShowProgram picks the kind from the file and emits no signal, so its
// caller starts the run afterwards. The menu checks change the settings or the hidden-feature mask
// and emit pictureChanged; FillRequest then copies both into the next request. StoreViews undoes
// the swap for the settings being written.
PrintShell::PrintShell(QWidget* owner, WindowSettings* settings, ViewExtras* extras, const RunDriver* runs,
                       std::function<void(const AxisPairItem&)> takePair)
    : QObject(owner), m_settings(settings), m_extras(extras), m_runs(runs), m_takePair(std::move(takePair)),
      m_travel(new QAction(tr("Print's travel"), owner)), m_retractions(new QAction(tr("Retractions and primes"), owner)) {
    // Both checks get their stored state before the connections below, so setting them up asks for
    // no run.
    m_travel->setCheckable(true);
    m_travel->setChecked(m_settings->printTravel);
    m_retractions->setCheckable(true);
    m_retractions->setChecked(m_settings->retractionMarks);
    connect(m_travel, &QAction::toggled, this, [this](bool on) {
        m_settings->printTravel = on;
        emit pictureChanged(true);  // the fit is the whole path's with the travel, else the print's
    });
    // The marks leave the fit alone, so the user's zoom and pan stay.
    connect(m_retractions, &QAction::toggled, this, [this](bool on) {
        m_settings->retractionMarks = on;
        emit pictureChanged(false);
    });
}

// The oblique flag is tested first, as it overrides the letters. Otherwise letters and orientation
// must both match; a stored pair that matches none counts as the first one.
PrintShell::View PrintShell::ShownView() const {
    if (m_settings->oblique) return {kObliqueView.name, m_settings->colourMode};
    for (const AxisPairItem& pair : kAxisPairs)
        if (m_settings->axisLetters == pair.letters && m_settings->inverted == (pair.orientation == kOrientationInverted))
            return {pair.name, m_settings->colourMode};
    return {kAxisPairs[0].name, m_settings->colourMode};
}

// Writes the settings before the window takes the pair. A name that is not found gives the first
// pair.
void PrintShell::TakeView(const View& view) {
    const AxisPairItem* pair = FindAxisPair(view.pair.toStdString());
    if (!pair) pair = &kAxisPairs[0];
    m_settings->axisLetters = pair->letters;
    m_settings->inverted = pair->orientation == kOrientationInverted;
    m_settings->oblique = pair->oblique;
    m_settings->colourMode = view.colours;
    m_takePair(*pair);
    if (QAction* colours = m_extras->ColourAction(view.colours)) colours->setChecked(true);
}

void PrintShell::ShowProgram(const std::string& fileName) {
    if (fileName != m_fileName) m_hidden = 0;
    m_fileName = fileName;
    const bool print = !fileName.empty() && ChoosePrintForm(fileName.c_str());
    // From one print to another the view stays as the user left it.
    if (print == m_print) return;
    if (print) {
        // The view being left must be read before TakeView overwrites the settings it is read
        // from.
        m_otherView = ShownView();
        TakeView({m_settings->printView, m_settings->printColours});
    } else {
        const View shown = ShownView();
        m_settings->printView = shown.pair;
        m_settings->printColours = shown.colours;
        TakeView(m_otherView);
    }
    m_print = print;
}

void PrintShell::FillRequest(ViewRequest* request) const {
    request->fitExtrusion = m_settings->printTravel ? 0 : 1;
    request->hideTravel = m_settings->printTravel ? kShowTravel : kHidePrintTravel;
    request->markRetractions = m_settings->retractionMarks ? 1 : 0;
    request->hiddenFeatures = m_hidden;
}

void PrintShell::SetFeatureShown(int32_t feature, bool shown) {
    // For feature 3 the bit is 8: hiding it turns a mask of 5 into 13, showing it gives 5 again.
    // The feature must be below 32, the mask's width.
    const uint32_t bit = 1u << feature;
    m_hidden = shown ? m_hidden & ~bit : m_hidden | bit;
    emit pictureChanged(false);
}

void PrintShell::AddToMenu(QMenu* menu) {
    const ProgramFigures& figures = m_runs->PictureRun().figures;
    if (!m_print && !(figures.known && figures.extruding)) return;
    // After the colours, which follow the figures.
    const QList<QAction*> actions = menu->actions();
    // The menu must already hold the figures' action. With it at 3 of 6 entries, Print goes before
    // entry 5; of 5 entries, or without it, Print goes last.
    const qsizetype at = actions.indexOf(m_extras->FiguresAction());
    QAction* before = at >= 0 && at + 2 < actions.size() ? actions[at + 2] : nullptr;
    auto* print = new QMenu(tr("Print"), menu);
    menu->insertMenu(before, print);
    print->addAction(m_travel);
    print->addAction(m_retractions);
    const PrintFeatures& features = figures.print.features;
    if (!figures.known || !figures.print.active || !features.marked) return;
    print->addSection(tr("Features shown"));
    for (int32_t feature = 0; feature < kSlicerFeatures; ++feature) {
        if (!(features.length[feature] > 0)) continue;
        QAction* shown = print->addAction(QString::fromLatin1(SlicerFeatureName(feature)));
        shown->setCheckable(true);
        // Set before connecting, so opening the menu starts no run. These actions go with the
        // submenu; the mask keeps their state.
        shown->setChecked(((m_hidden >> feature) & 1) == 0);
        connect(shown, &QAction::toggled, this, [this, feature](bool on) { SetFeatureShown(feature, on); });
    }
}

void PrintShell::StoreViews(WindowSettings* settings) const {
    // With no print shown, the current view is already in its own place.
    if (!m_print) return;
    const View shown = ShownView();
    settings->printView = shown.pair;
    settings->printColours = shown.colours;
    const AxisPairItem* pair = FindAxisPair(m_otherView.pair.toStdString());
    if (!pair) pair = &kAxisPairs[0];
    settings->axisLetters = pair->letters;
    settings->inverted = pair->orientation == kOrientationInverted;
    settings->oblique = pair->oblique;
    settings->colourMode = m_otherView.colours;
}
