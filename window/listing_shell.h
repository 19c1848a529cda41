// SPDX-License-Identifier: MIT
// The window's listing: the pane beside the picture, its actions, and the links between a line of
// the program and its moves in the picture.
#pragma once
#include <QByteArray>
#include <QObject>
#include <cstdint>
#include <string>

class CListingPane;
class QAction;
class QSplitter;
class QWidget;
class RunDriver;
struct WindowActions;
struct WindowSettings;

class ListingShell : public QObject {
    Q_OBJECT

public:
    // Drives `pane`, the splitter's second side, by the listing's actions: `window` is kept wide
    // enough for it, and `picture` takes the focus back when it hides; its shown state and width
    // are kept in `settings`. The widgets, `runs` and `settings` outlive the shell.
    ListingShell(QWidget* window, QSplitter* splitter, CListingPane* pane, QWidget* picture,
                 const WindowActions& actions, RunDriver* runs, WindowSettings* settings);

    // The window's least width without the listing.
    void SetLeastWindowWidth(int width) { m_leastWidth = width; }
    void ShowListing(bool shown);
    // The listing shows `fileName`, coloured for `dialect` and the pair `pairLetters`.
    void ListProgram(const std::string& fileName, int32_t dialect, const QByteArray& pairLetters);
    // A shown listing selects line `lineNumber`, as the step-through reaches it.
    void FollowLine(int32_t lineNumber);

private:
    // The picture's run is over: the listing shows the line a failed program stopped at, coloured
    // by the reading the picture was made by (the automatic choice may change with the file).
    void OnRunOver();
    // A click's search found a line: the listing selects it.
    void OnSearchOver();

    QWidget* m_window;
    QSplitter* m_splitter;
    CListingPane* m_pane;
    QWidget* m_picture;
    QAction* m_listingAction;  // checked while the listing is shown
    RunDriver* m_runs;
    WindowSettings* m_settings;
    int m_leastWidth = 0;           // the window's least width without the listing
    QByteArray m_pairLetters = "XY";  // the pair of the program listed
};
