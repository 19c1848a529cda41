// SPDX-License-Identifier: MIT
// The listing pane: the program's text and, under it, the find bar; Ctrl+G goes to a line, Ctrl+F,
// F3 and Shift+F3 find a text in slices through the whole file, and Esc stops a find.
#pragma once
#include <QBasicTimer>
#include <QWidget>
#include <cstdint>
#include <memory>

#include "window/listing_view.h"

class QLabel;
class QLineEdit;
struct LineSearch;

class CListingPane : public QWidget {
    Q_OBJECT

public:
    explicit CListingPane(QWidget* parent = nullptr);
    ~CListingPane() override;

    CListingView* View() const { return m_view; }
    // Asks for a line number and selects it.
    void AskGoToLine();
    // Shows the find bar with its text selected.
    void ShowFind();
    // Looks for the find bar's text after (before) the selected line, round the file's end.
    void FindNext(bool forward);
    // Stops a find under way; returns whether there was one.
    bool StopFind();
    bool Finding() const { return m_timer.isActive(); }

signals:
    // The user selected a line: in the listing, by Ctrl+G or by a find.
    void lineSelected(int32_t lineNumber);

protected:
    void timerEvent(QTimerEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void EndFind(int32_t result);

    CListingView* m_view;
    QWidget* m_findBar;
    QLineEdit* m_findText;
    QLabel* m_findState;
    std::unique_ptr<LineSearch> m_search;
    QByteArray m_searchText;  // the search's text, which it points into
    QBasicTimer m_timer;
};
