// SPDX-License-Identifier: MIT
// The window's listing: shown or hidden beside the picture, its width kept, and the line it
// selects following the picture's searches and runs.
#include "window/listing_shell.h"

#include <QAction>
#include <QSplitter>
#include <QWidget>
#include <algorithm>

#include "state/view_state.h"
#include "window/listing_pane.h"
#include "window/run_driver.h"
#include "window/settings.h"
#include "window/window_actions.h"

namespace {

// Shows and hides the listing beside the picture and keeps its selected line in step with the
// runs. The actions lead to ShowListing() and the pane's dialogs, a line selected in the pane
// starts a search for its moves, and the run driver's signals bring lines back. Those come in
// through SelectLine(), which emits nothing, so an answer never starts another search.
constexpr int kLeastListingWidth = 160;

}  // namespace

ListingShell::ListingShell(QWidget* window, QSplitter* splitter, CListingPane* pane, QWidget* picture,
                           const WindowActions& actions, RunDriver* runs, WindowSettings* settings)
    : m_window(window),
      m_splitter(splitter),
      m_pane(pane),
      m_picture(picture),
      m_listingAction(actions.listing),
      m_runs(runs),
      m_settings(settings) {
    m_pane->setMinimumWidth(kLeastListingWidth);
    m_pane->hide();
    // The picture takes up the change when the window is resized, and the listing keeps its width.
    m_splitter->setStretchFactor(0, 1);
    m_splitter->setStretchFactor(1, 0);
    connect(m_listingAction, &QAction::toggled, this, &ListingShell::ShowListing);
    connect(actions.goToLine, &QAction::triggered, this, [this] {
        // Shown first, since the pane must be visible to take the focus.
        ShowListing(true);
        m_pane->AskGoToLine();
    });
    connect(actions.find, &QAction::triggered, this, [this] {
        ShowListing(true);
        m_pane->ShowFind();
    });
    connect(actions.findNext, &QAction::triggered, this, [this] { m_pane->FindNext(true); });
    connect(actions.findPrevious, &QAction::triggered, this, [this] { m_pane->FindNext(false); });
    connect(m_pane, &CListingPane::lineSelected, runs, &RunDriver::FindMovesOfLine);
    connect(runs, &RunDriver::runOver, this, &ListingShell::OnRunOver);
    connect(runs, &RunDriver::searchOver, this, &ListingShell::OnSearchOver);
    connect(m_splitter, &QSplitter::splitterMoved, this, [this] {
        // The width of a hidden pane says nothing about the user's choice, so it is not stored.
        if (m_pane->isVisible()) m_settings->listingWidth = m_pane->width();
    });
    // The index grows while the measuring pass reads: the listing's length follows.
    connect(runs, &RunDriver::sliceDone, this, [this] {
        // LineCount() is the view's copy from its last Refresh(), so a difference from the index
        // means new lines have come in.
        if (m_pane->isVisible() && m_pane->View()->LineCount() != m_runs->Index().lines) m_pane->View()->Refresh();
    });
}

void ListingShell::ShowListing(bool shown) {
    // isHidden() tells whether the pane itself was hidden, even while the window is not yet on
    // screen, where isVisible() would be false either way. The action is still set, in case it
    // disagrees.
    if (shown == !m_pane->isHidden()) {
        m_listingAction->setChecked(shown);
        return;
    }
    m_settings->listing = shown;
    m_window->setMinimumWidth(m_leastWidth + (shown ? kLeastListingWidth + m_splitter->handleWidth() : 0));
    m_pane->setVisible(shown);
    m_listingAction->setChecked(shown);  // its toggled() comes back here and returns at once
    if (!shown) {
        m_picture->setFocus();
        return;
    }
    const int total = m_splitter->width();
    const int wanted = m_settings->listingWidth > 0 ? m_settings->listingWidth : total * 2 / 5;
    // The picture's least width limits the listing: with 1000 in all, no stored width and a least
    // width of 700, the wanted 400 becomes 300. The inner max keeps the upper bound from falling
    // below the lower, which std::clamp does not allow.
    const int width = std::clamp(wanted, kLeastListingWidth, std::max(kLeastListingWidth, total - m_leastWidth));
    m_splitter->setSizes({total - width, width});
    // Lines indexed while the pane was hidden were not followed, so the count is fetched now.
    m_pane->View()->Refresh();
}

void ListingShell::ListProgram(const std::string& fileName, int32_t dialect, const QByteArray& pairLetters) {
    CListingView* view = m_pane->View();
    // The same file again keeps its selection and scroll position, which SetProgram() would reset.
    if (view->FileName() != fileName) view->SetProgram(fileName, &m_runs->Index());
    m_pairLetters = pairLetters;
    view->SetReading(dialect, pairLetters);
}

void ListingShell::FollowLine(int32_t lineNumber) {
    if (m_pane->isVisible()) m_pane->View()->SelectLine(lineNumber);
}

void ListingShell::OnRunOver() {
    const ViewState& state = m_runs->PictureRun().state;
    // The selection moves only for a failed run that names a line; otherwise the user's stays.
    if (m_runs->Failed() && state.programErrorLine > 0) m_pane->View()->SelectLine(state.programErrorLine);
    m_pane->View()->SetReading(m_runs->Request().dialect, m_pairLetters);
}

void ListingShell::OnSearchOver() {
    const MoveFinder& finder = m_runs->Finder();
    // A search that began from a listing line has its line selected already, and a number of 0 or
    // less names no line.
    if (finder.ForLine() || finder.LineNumber() <= 0) return;
    m_pane->View()->SelectLine(finder.LineNumber());
}
