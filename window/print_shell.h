// SPDX-License-Identifier: MIT
// A print's part of the window: a print (a program that extrudes) opens in the view and colours
// kept for prints, the oblique view in its features' colours until the user chooses others; its
// travel and its retraction marks by menu checks kept in the settings, and its features hidden one
// by one for the program shown.
#pragma once
#include <QObject>
#include <cstdint>
#include <functional>
#include <string>

#include "services/axis_pairs.h"
#include "state/view_request.h"
#include "window/settings.h"

class QAction;
class QMenu;
class QWidget;
class RunDriver;
class ViewExtras;

class PrintShell : public QObject {
    Q_OBJECT

public:
    // `takePair` shows a pair or the oblique view in the window (the dialog's); the settings hold
    // the view shown, which the shell swaps with the other kind's when a print follows another
    // program or one follows a print. Everything given outlives the shell.
    PrintShell(QWidget* owner, WindowSettings* settings, ViewExtras* extras, const RunDriver* runs,
               std::function<void(const AxisPairItem&)> takePair);

    // The program `fileName` is shown: a print in the prints' view, another in the others'. Another
    // file's features are all shown again; the same file's (a reload) stay as they were.
    void ShowProgram(const std::string& fileName);
    // Its travel, its retraction marks and the features hidden, into the next run's request.
    void FillRequest(ViewRequest* request) const;
    // Adds "Print" after the colours while a print is shown: the travel, the retractions, and a
    // check for each feature the shown print extrudes.
    void AddToMenu(QMenu* menu);
    // The settings to write, each kind's view in its place.
    void StoreViews(WindowSettings* settings) const;

    bool PrintShown() const { return m_print; }
    uint32_t HiddenFeatures() const { return m_hidden; }
    QAction* TravelAction() const { return m_travel; }
    QAction* RetractionsAction() const { return m_retractions; }

signals:
    // The next picture differs; atFit when its fit may too.
    void pictureChanged(bool atFit);

private:
    struct View {
        QByteArray pair;  // kAxisPairs' name or "ISO"
        int32_t colours;
    };
    View ShownView() const;
    void TakeView(const View& view);
    void SetFeatureShown(int32_t feature, bool shown);

    WindowSettings* m_settings;
    ViewExtras* m_extras;
    const RunDriver* m_runs;
    std::function<void(const AxisPairItem&)> m_takePair;
    QAction* m_travel;
    QAction* m_retractions;
    bool m_print = false;      // the program shown is a print: the settings' view is the prints'
    View m_otherView{};        // the other programs' view while a print is shown
    std::string m_fileName;    // of the program whose features are hidden
    uint32_t m_hidden = 0;     // bit 1 << feature: not drawn
};
