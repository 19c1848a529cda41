// SPDX-License-Identifier: MIT
// The shell's side of the listing: the pane beside the picture, its actions, and the links between
// a line of the program and its moves in the picture.
#include <QAction>
#include <QSplitter>

#include "input/dialect_choice.h"
#include "window/listing_pane.h"
#include "window/picture_view.h"
#include "window/quarnel_dlg.h"

namespace {

// Builds the listing pane, hidden at first, as the splitter's second child and keeps it in step
// with the picture. A line the user selects goes out to m_runs and StepToLine(). A line found from
// the picture comes back through OnSearchOver(), whose SelectLine() emits no signal, so the two
// directions do not loop. CreateListing() comes first, since the other methods use m_listing
// unchecked.
constexpr int kLeastListingWidth = 160;

}  // namespace

void CQuarnelDlg::CreateListing() {
    m_listing = new CListingPane(m_splitter);
    m_listing->setMinimumWidth(kLeastListingWidth);
    m_listing->hide();
    m_splitter->setStretchFactor(0, 1);
    m_splitter->setStretchFactor(1, 0);
    connect(m_actions.listing, &QAction::toggled, this, &CQuarnelDlg::ShowListing);
    connect(m_actions.goToLine, &QAction::triggered, this, [this] {
        ShowListing(true);
        m_listing->AskGoToLine();
    });
    connect(m_actions.find, &QAction::triggered, this, [this] {
        ShowListing(true);
        m_listing->ShowFind();
    });
    connect(m_actions.findNext, &QAction::triggered, this, [this] { m_listing->FindNext(true); });
    connect(m_actions.findPrevious, &QAction::triggered, this, [this] { m_listing->FindNext(false); });
    connect(m_listing, &CListingPane::lineSelected, &m_runs, &RunDriver::FindMovesOfLine);
    connect(m_listing, &CListingPane::lineSelected, this, &CQuarnelDlg::StepToLine);  // while stepping
    connect(&m_runs, &RunDriver::searchOver, this, &CQuarnelDlg::OnSearchOver);
    connect(m_splitter, &QSplitter::splitterMoved, this, [this] {
        if (m_listing->isVisible()) m_settings.listingWidth = m_listing->width();
    });
    // The index grows while the measuring pass reads: the listing's length follows.
    connect(&m_runs, &RunDriver::sliceDone, this, [this] {
        // Refresh() drops the lines read so far, so it runs only when the count has changed.
        if (m_listing->isVisible() && m_listing->View()->LineCount() != m_runs.Index().lines) m_listing->View()->Refresh();
    });
}

void CQuarnelDlg::ShowListing(bool shown) {
    // isHidden() tells the pane's own state even while the window itself is not on screen, when
    // isVisible() would be false.
    if (shown == !m_listing->isHidden()) {
        m_actions.listing->setChecked(shown);
        return;
    }
    m_settings.listing = shown;
    setMinimumWidth(m_leastWidth + (shown ? kLeastListingWidth + m_splitter->handleWidth() : 0));
    m_listing->setVisible(shown);
    m_actions.listing->setChecked(shown);  // its toggled() comes back here and returns at once
    if (!shown) {
        m_view->setFocus();
        return;
    }
    const int total = m_splitter->width();
    const int wanted = m_settings.listingWidth > 0 ? m_settings.listingWidth : total * 2 / 5;
    // In a splitter 1000 wide with no saved width, the listing gets 400 if the picture can spare
    // it. The inner max() keeps the upper bound from falling below the lower one, which std::clamp
    // does not allow.
    const int width = std::clamp(wanted, kLeastListingWidth, std::max(kLeastListingWidth, total - m_leastWidth));
    m_splitter->setSizes({total - width, width});
    // Slices that ended while the pane was hidden did not refresh it.
    m_listing->View()->Refresh();
}

void CQuarnelDlg::ListProgram() {
    CListingView* view = m_listing->View();
    // SetProgram() resets the selection and the scroll position, so the same file name leaves both
    // alone.
    if (view->FileName() != m_cmdInfo.fileName) view->SetProgram(m_cmdInfo.fileName, &m_runs.Index());
    const int32_t dialect = m_dialect == kDialectAuto ? ChooseDialect(m_cmdInfo.fileName.c_str()) : m_dialect;
    view->SetReading(dialect, m_axisLetters);
}

void CQuarnelDlg::OnSearchOver() {
    const MoveFinder& finder = m_runs.Finder();
    if (finder.ForLine() || finder.LineNumber() <= 0) return;
    m_listing->View()->SelectLine(finder.LineNumber());
}
