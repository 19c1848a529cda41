// SPDX-License-Identifier: MIT
// The program's text beside the picture: the lines on screen are read from the file on demand,
// found through the picture run's index of line starts, so a listing of any size costs no memory.
#pragma once
#include <QAbstractScrollArea>
#include <QByteArray>
#include <QColor>
#include <QString>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "run/line_diff.h"
#include "run/line_index.h"

class CListingView : public QAbstractScrollArea {
    Q_OBJECT

public:
    explicit CListingView(QWidget* parent = nullptr);
    ~CListingView() override;

    // The program shown and the index of its lines, which outlives the view.
    void SetProgram(const std::string& fileName, const LineIndex* index);
    // The reading and the pair, which colour the words.
    void SetReading(int32_t dialect, const QByteArray& pairLetters);
    int32_t Dialect() const { return m_dialect; }
    // The index grew or was made anew: the scroll range follows, the lines are read again.
    void Refresh();

    // Selects line `lineNumber` (from 1) and scrolls it into view, without a signal.
    void SelectLine(int32_t lineNumber);
    int32_t SelectedLine() const { return m_selected; }
    const std::string& FileName() const { return m_fileName; }
    const LineIndex* Index() const { return m_index; }
    // Lines known at the last refresh: all of them once the measuring pass is over.
    int32_t LineCount() const;
    // Marks `length` characters from `column` of line `lineNumber`: a hit of the find.
    void MarkFound(int32_t lineNumber, int column, int length);
    // The text of line `lineNumber` as shown; empty when it cannot be read.
    QString LineText(int32_t lineNumber);
    // Marks the lines of program `side` (0 or 1) that `diff` finds differing, in `tint`; null: none.
    // The diff outlives the view or is set to null first.
    void SetDifferences(const LineDiff* diff, int32_t side, const QColor& tint);

signals:
    // The user selected a line: a click or a key.
    void lineSelected(int32_t lineNumber);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    int RowHeight() const;
    int VisibleRows() const;
    int GutterWidth() const;
    int32_t FirstShown() const;
    void UpdateScrollRange();
    // Reads lines around `lineNumber` into the cache unless they are there.
    void Cache(int32_t lineNumber, int32_t count);
    void Choose(int32_t lineNumber);
    void PaintLine(class QPainter* painter, int32_t lineNumber, int y);

    std::string m_fileName;
    const LineIndex* m_index = nullptr;
    int32_t m_dialect = 0;
    QByteArray m_pair = "XY";
    int32_t m_selected = 0;
    int32_t m_lines = 0;              // the index's lines at the last refresh
    int32_t m_cacheFirst = 0;         // the line of m_cache[0]
    std::vector<QString> m_cache;     // the lines about the screen, as read last
    std::unique_ptr<IndexedLines> m_reader;
    int m_widest = 0;                 // characters of the longest line read so far
    const LineDiff* m_diff = nullptr;
    int32_t m_diffSide = 0;
    QColor m_diffTint;
    int32_t m_foundLine = 0;
    int m_foundColumn = 0;
    int m_foundLength = 0;
};
