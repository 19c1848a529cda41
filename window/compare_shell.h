// SPDX-License-Identifier: MIT
// The window's comparison of the shown program with another: the other measured, the picture drawn
// at the fit of both, the other drawn at the same view after each picture run and the two composed
// (what only the shown program draws in red, only the other in green), the legend, the other's
// listing beside the shown one with the differing lines marked, the keys to the next and previous
// difference, a selected line's moves highlighted in both, and the other watched on disk.
#pragma once
#include <QBasicTimer>
#include <QByteArray>
#include <QImage>
#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "devices/raster_device.h"
#include "run/fit.h"
#include "run/line_diff.h"
#include "run/line_index.h"
#include "run/run_record.h"
#include "window/file_watch.h"
#include "window/move_finder.h"

class CListingPane;
class CListingView;
class CPictureView;
class FileShell;
class QAction;
class QLabel;
class QMenu;
class QSplitter;
class QWidget;
class RunDriver;

class CompareShell : public QObject {
    Q_OBJECT

public:
    // `window` takes the actions' keys; the other's listing goes into `splitter` beside `pane`,
    // shown with it while comparing (`listing` shows the pane); *dialect is the reading asked for
    // (kDialectAuto: each program's own). All outlive the shell.
    CompareShell(QWidget* window, QSplitter* splitter, CListingPane* pane, CPictureView* view, RunDriver* runs,
                 FileShell* files, QAction* listing, const int32_t* dialect);
    ~CompareShell() override;

    // Asks for the program to compare the shown one with, and compares them.
    void AskAndCompare();
    // Compares the shown program with `path` (empty: ends the comparison).
    void Compare(const QString& path);
    void EndComparison();
    bool Comparing() const { return !m_otherPath.isEmpty(); }
    const QString& OtherPath() const { return m_otherPath; }

    // The next picture run draws at the fit of both, once the other is measured.
    void FillRequest(ViewRequest* request) const;
    // Adds "Compare with..." after Open, and while comparing the difference keys and the end.
    void AddToMenu(QMenu* menu) const;

    // Moves both listings to the next (previous) differing lines, their moves highlighted.
    void GoToDifference(bool forward);

    // What a test looks at.
    const LineDiff& Diff() const { return *m_diff; }
    bool DiffOver() const { return m_diff->over != 0; }
    CListingView* OtherListing() const { return m_otherListing; }
    const QImage& Composed() const { return m_composed; }
    QLabel* Legend() const { return m_legend; }
    bool Busy() const { return m_timer.isActive(); }

signals:
    // The fit of both changed: the picture is to be drawn again at the fit.
    void fitChanged();

protected:
    void timerEvent(QTimerEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum Phase { kIdle, kMeasuring, kDrawing };
    void CreateActions(QWidget* window);
    void MeasureOther();
    void StepOther();
    void OnOtherMeasured();
    // The fit of both from the picture's and the other's measures; true when it changed.
    bool TakeUnionFit();
    void OnPictureOver();
    void DrawOther();
    void ShowComposed();
    void BeginDiff();
    void StepDiff();
    void ShowLegend();
    void PlaceLegend();
    void ShowOtherListing(bool shown);
    // Line `line` of the shown program (side 0) or the other (1) selected: the other listing beside it
    // and the other's moves of it highlighted.
    void OnLineSelected(int32_t side, int32_t line);
    void HighlightOther(int32_t line);
    void StartTimer();
    int32_t ReadingOf(const char* fileName) const;

    QWidget* m_window;
    QSplitter* m_splitter;
    CListingPane* m_pane;
    CPictureView* m_view;
    RunDriver* m_runs;
    QAction* m_listingAction;
    const int32_t* m_dialect;
    QAction* m_compareAction = nullptr;
    QAction* m_endAction = nullptr;
    QAction* m_nextAction = nullptr;
    QAction* m_previousAction = nullptr;
    CListingView* m_otherListing = nullptr;
    QLabel* m_legend = nullptr;
    std::function<QString()> m_askFolder;  // where the box to choose the other begins

    QString m_otherPath;        // empty: no comparison
    std::string m_otherName;    // the other's runs' file name points here
    int32_t m_otherDialect = 0;
    Phase m_phase = kIdle;
    std::unique_ptr<RunRecord> m_run = std::make_unique<RunRecord>();  // the other's measure, then its drawing
    std::unique_ptr<ExtentsCache> m_cache = std::make_unique<ExtentsCache>();
    std::unique_ptr<LineIndex> m_index = std::make_unique<LineIndex>();  // for the other's listing
    std::unique_ptr<ViewState> m_measured = std::make_unique<ViewState>();
    std::unique_ptr<ProgramFigures> m_figures = std::make_unique<ProgramFigures>();
    bool m_otherKnown = false;  // measured, and readable
    bool m_measuredDone = false;  // a measure of the other is over, for the reading of m_measuredFor
    ViewRequest m_measuredFor{};
    QByteArray m_measuredLetters;
    std::optional<Fit> m_fit;   // of both, once both are measured
    int m_fitRestarts = 0;      // picture runs begun in a row for a new fit of both
    ViewRequest m_request{};    // the other's drawing run's
    QImage m_image;             // the other's picture
    std::optional<RasterDevice> m_device;
    QImage m_composed;          // the two composed, as shown
    int64_t m_onlyFirst = 0;
    int64_t m_onlySecond = 0;
    bool m_same = false;
    std::unique_ptr<LineDiff> m_diff = std::make_unique<LineDiff>();
    MoveFinder m_finder;        // the other's moves of a selected line
    bool m_finding = false;
    FileWatch m_watch;
    QBasicTimer m_timer;
};
