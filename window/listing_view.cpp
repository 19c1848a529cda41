// SPDX-License-Identifier: MIT
// The listing: a scroll area that paints the lines on screen, read through the index as they come
// into view, with line numbers, the words coloured, the selected line and a found text marked.
#include "window/listing_view.h"

#include <QFontDatabase>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

#include "devices/text_font.h"
#include "window/listing_syntax.h"
#include "window/screen_reader.h"

namespace {

// Paints just the lines on screen from a file of any length, reading them through a line index
// into a small cache of decoded text. SetProgram() sets the file and index, and Refresh() copies
// the index's line count, which scrolling, painting and selection then go by until the next
// Refresh(). Painting asks LineText() for each line, and a miss makes Cache() read a block around
// it. User input goes through Choose(), which selects and emits lineSelected, while other code
// calls SelectLine(), which only selects.
constexpr int kMargin = 4;
constexpr int32_t kCacheRows = 256;  // lines read at once about the screen

QColor WordColour(ListingWord kind, bool dark) {
    switch (kind) {
    case ListingWord::Comment:
        return dark ? QColor(0x8f, 0xbc, 0x8f) : QColor(0x3a, 0x75, 0x3a);
    case ListingWord::Code:
        return dark ? QColor(0x8c, 0xb4, 0xff) : QColor(0x1a, 0x4a, 0xa8);
    case ListingWord::FeedSpeed:
        return dark ? QColor(0xe0, 0xa8, 0x60) : QColor(0x9a, 0x55, 0x00);
    case ListingWord::Flow:
        return dark ? QColor(0xc8, 0x96, 0xe6) : QColor(0x7a, 0x2e, 0x9a);
    case ListingWord::Expression:
        return dark ? QColor(0x6c, 0xc8, 0xc0) : QColor(0x1d, 0x75, 0x6e);
    case ListingWord::LineNumber:
    case ListingWord::PassedOver:
        return dark ? QColor(0x80, 0x80, 0x80) : QColor(0x9a, 0x9a, 0x9a);
    case ListingWord::Axis:
    case ListingWord::Plain:
        break;
    }
    // An invalid colour means no colour of its own: PaintLine() then takes the palette's text
    // colour.
    return QColor();
}

}  // namespace

CListingView::CListingView(QWidget* parent) : QAbstractScrollArea(parent), m_reader(std::make_unique<IndexedLines>()) {
    setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    setFocusPolicy(Qt::StrongFocus);
    NameForScreenReader(this, tr("Program text"));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    verticalScrollBar()->setSingleStep(1);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, viewport(), [this] { viewport()->update(); });
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, viewport(), [this] { viewport()->update(); });
}

CListingView::~CListingView() { CloseIndexedLines(m_reader.get()); }

// Only the index's address is kept, so the index must outlive its use here. The widest line is
// forgotten before Refresh(), which works out the horizontal range from it.
void CListingView::SetProgram(const std::string& fileName, const LineIndex* index) {
    m_fileName = fileName;
    m_index = index;
    m_selected = 0;
    m_foundLine = 0;
    m_widest = 0;
    verticalScrollBar()->setValue(0);
    Refresh();
}

void CListingView::SetReading(int32_t dialect, const QByteArray& pairLetters) {
    // The cache holds text without colours, and the spans are worked out at each painting, so a
    // new reading needs a repaint but no reading of the file.
    if (dialect == m_dialect && pairLetters == m_pair) return;
    m_dialect = dialect;
    m_pair = pairLetters;
    viewport()->update();
}

void CListingView::Refresh() {
    m_lines = m_index && !m_fileName.empty() ? m_index->lines : 0;
    // Dropped because the file or the index may have changed under the cached lines; the next
    // painting reads them again.
    m_cache.clear();
    UpdateScrollRange();
    viewport()->update();
}

int32_t CListingView::LineCount() const { return m_lines; }

int CListingView::RowHeight() const { return std::max(1, fontMetrics().height()); }
// Counts whole rows and is at least 1, so that paging and the scroll range hold even in a tiny
// viewport.
int CListingView::VisibleRows() const { return std::max(1, viewport()->height() / RowHeight()); }

int CListingView::GutterWidth() const {
    // Room for at least four digits, so the text does not shift sideways as a short file is
    // indexed. A file of 120,000 lines gets six.
    const int digits = static_cast<int>(QString::number(std::max(LineCount(), 9999)).size());
    return fontMetrics().horizontalAdvance(QLatin1Char('9')) * digits + 3 * kMargin;
}

int32_t CListingView::FirstShown() const { return verticalScrollBar()->value() + 1; }

void CListingView::UpdateScrollRange() {
    verticalScrollBar()->setRange(0, std::max(0, LineCount() - VisibleRows()));
    verticalScrollBar()->setPageStep(VisibleRows());
    const int textWidth = viewport()->width() - GutterWidth();
    // An estimate from the longest line read so far, counted in characters and taken as wide as an
    // M. The range can therefore grow as the user scrolls to longer lines.
    const int widest = m_widest * fontMetrics().horizontalAdvance(QLatin1Char('M')) + 2 * kMargin;
    horizontalScrollBar()->setRange(0, std::max(0, widest - textWidth));
    horizontalScrollBar()->setPageStep(std::max(1, textWidth));
}

// Makes the lines from `lineNumber` on available in m_cache, where entry 0 is line m_cacheFirst. A
// request wholly inside the cache costs nothing; any other replaces the whole block.
void CListingView::Cache(int32_t lineNumber, int32_t count) {
    const int32_t cachedEnd = m_cacheFirst + static_cast<int32_t>(m_cache.size());
    if (!m_cache.empty() && lineNumber >= m_cacheFirst && lineNumber + count <= cachedEnd) return;
    m_cache.clear();
    if (!m_index || m_fileName.empty()) return;
    m_cacheFirst = std::max(1, lineNumber - kCacheRows / 4);
    // On failure the cache stays empty and LineText() gives empty strings, so the rows show
    // numbers without text.
    if (OpenIndexedLines(m_reader.get(), *m_index, m_fileName.c_str(), m_cacheFirst) != 0) return;
    char text[kLineBufferSize];
    // A tall screen enlarges the block: 300 rows need 364 lines, the 64 before the first row
    // included.
    const int32_t want = std::max(kCacheRows, count + kCacheRows / 4);
    const int widestBefore = m_widest;
    for (int32_t i = 0; i < want && m_cacheFirst + i <= LineCount(); ++i) {
        if (NextIndexedLine(m_reader.get(), text) <= 0) break;
        m_cache.push_back(DecodeText(text, static_cast<int>(strlen(text))));
        m_widest = std::max(m_widest, static_cast<int>(m_cache.back().size()));
    }
    CloseIndexedLines(m_reader.get());
    if (m_widest != widestBefore) UpdateScrollRange();
}

QString CListingView::LineText(int32_t lineNumber) {
    Cache(lineNumber, 1);
    const int32_t at = lineNumber - m_cacheFirst;
    // The line may still be missing after Cache(), when it lies past the end or the reading
    // stopped early.
    if (at < 0 || at >= static_cast<int32_t>(m_cache.size())) return QString();
    return m_cache[static_cast<size_t>(at)];
}

// Keeps the pointer, not a copy, so `diff` must stay alive until another call replaces it. Null
// turns the tint off.
void CListingView::SetDifferences(const LineDiff* diff, int32_t side, const QColor& tint) {
    m_diff = diff;
    m_diffSide = side;
    m_diffTint = tint;
    viewport()->update();
}

void CListingView::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    const QPalette& colours = palette();
    painter.fillRect(viewport()->rect(), colours.base());
    const int gutter = GutterWidth();
    painter.fillRect(QRect(0, 0, gutter - kMargin, viewport()->height()), colours.alternateBase());
    const int32_t first = FirstShown();
    // One row more than fits whole, for the line cut off at the bottom edge.
    const int rows = VisibleRows() + 1;
    // Fetches the screen's lines in one block, so that PaintLine() finds them in the cache one by
    // one.
    Cache(first, rows);
    for (int row = 0; row < rows && first + row <= LineCount(); ++row) PaintLine(&painter, first + row, row * RowHeight());
}

void CListingView::PaintLine(QPainter* painter, int32_t lineNumber, int y) {
    const QPalette& colours = palette();
    const bool dark = colours.base().color().lightness() < 128;
    const int row = RowHeight();
    const int gutter = GutterWidth();
    const QFontMetrics metrics = fontMetrics();
    const int baseline = y + metrics.ascent();
    const bool selected = lineNumber == m_selected;
    // The selection wins over the tint of a difference, so a selected line that differs shows only
    // the highlight.
    if (!selected && m_diff && DifferenceAt(m_diff, m_diffSide, lineNumber) >= 0)
        painter->fillRect(QRect(0, y, viewport()->width(), row), m_diffTint);
    if (selected) painter->fillRect(QRect(gutter - kMargin, y, viewport()->width(), row), colours.highlight());
    painter->setPen(colours.color(QPalette::PlaceholderText));
    const QString number = QString::number(lineNumber);
    // Numbers are aligned to the right, ending two margins before the text area.
    painter->drawText(gutter - 2 * kMargin - metrics.horizontalAdvance(number), baseline, number);

    const QString text = LineText(lineNumber);
    painter->save();
    // Text scrolled sideways starts left of the gutter, and without the clip it would be drawn
    // over the line numbers.
    painter->setClipRect(QRect(gutter, y, viewport()->width() - gutter, row));
    const int left = gutter + kMargin - horizontalScrollBar()->value();
    if (lineNumber == m_foundLine && m_foundLength > 0) {
        // Measured from the same left edge as the words and painted before them, so the mark lies
        // behind the found text.
        const int x0 = left + metrics.horizontalAdvance(text.left(m_foundColumn));
        const int width = metrics.horizontalAdvance(text.mid(m_foundColumn, m_foundLength));
        painter->fillRect(QRect(x0, y, width, row), dark ? QColor(0x80, 0x70, 0x20) : QColor(0xff, 0xe8, 0x80));
    }
    int x = left;
    for (const ListingSpan& span : ListingSpans(text, m_dialect, m_pair.constData())) {
        const QString piece = text.mid(span.start, span.length);
        const QColor colour = WordColour(span.kind, dark);
        painter->setPen(selected ? colours.color(QPalette::HighlightedText)
                                 : colour.isValid() ? colour : colours.color(QPalette::Text));
        painter->drawText(x, baseline, piece);
        // The spans cover the line without gaps, blanks included, so adding up their widths puts
        // each piece in its place.
        x += metrics.horizontalAdvance(piece);
    }
    painter->restore();
}

void CListingView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    // The height decides how many rows fit and the width how far the text can scroll, so both
    // ranges follow the size.
    UpdateScrollRange();
}

void CListingView::changeEvent(QEvent* event) {
    QAbstractScrollArea::changeEvent(event);
    // A new font changes the row height and character widths that the scroll ranges are made of.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::PaletteChange) Refresh();
}

void CListingView::SelectLine(int32_t lineNumber) {
    // A number outside the listing is ignored, and the old selection stays.
    if (lineNumber < 1 || lineNumber > LineCount()) return;
    m_selected = lineNumber;
    TellScreenReader(this, tr("line %1: %2").arg(lineNumber).arg(LineText(lineNumber)));
    const int32_t first = FirstShown();
    const int rows = VisibleRows();
    if (lineNumber < first) verticalScrollBar()->setValue(lineNumber - 1);
    else if (lineNumber >= first + rows) verticalScrollBar()->setValue(lineNumber - rows);
    // Beyond the screen by far: the line in the middle, as a search or a jump expects it.
    if (lineNumber < first - rows || lineNumber > first + 2 * rows)
        verticalScrollBar()->setValue(lineNumber - 1 - rows / 2);
    viewport()->update();
}

void CListingView::MarkFound(int32_t lineNumber, int column, int length) {
    m_foundLine = lineNumber;
    m_foundColumn = column;
    m_foundLength = length;
    // Comes before the sideways scrolling: it reads the line, which may widen the horizontal range
    // that the values set below are limited to.
    SelectLine(lineNumber);
    // The hit in view across too.
    const QFontMetrics metrics = fontMetrics();
    const QString text = LineText(lineNumber);
    const int x0 = metrics.horizontalAdvance(text.left(column));
    const int x1 = x0 + metrics.horizontalAdvance(text.mid(column, length));
    QScrollBar* across = horizontalScrollBar();
    const int width = viewport()->width() - GutterWidth() - 2 * kMargin;
    // Scrolls no further than needed: a hit that ends at 900 in a text area 600 wide sets the
    // value to 300, which puts its end at the right edge.
    if (x0 < across->value()) across->setValue(x0);
    else if (x1 > across->value() + width) across->setValue(x1 - width);
}

void CListingView::Choose(int32_t lineNumber) {
    lineNumber = std::clamp(lineNumber, 1, std::max(1, LineCount()));
    if (LineCount() == 0) return;
    SelectLine(lineNumber);
    emit lineSelected(lineNumber);
}

void CListingView::keyPressEvent(QKeyEvent* event) {
    // With nothing selected the keys start from the first line on screen, and Up or Down selects
    // that line itself instead of moving past it.
    const int32_t at = m_selected > 0 ? m_selected : FirstShown();
    const int rows = VisibleRows();
    // Keys of the numeric pad carry a modifier of their own, which is masked out so that they work
    // like the others.
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    const bool control = (event->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier;
    switch (event->key()) {
    case Qt::Key_Up:
        if (plain) return Choose(m_selected > 0 ? at - 1 : at);
        break;
    case Qt::Key_Down:
        if (plain) return Choose(m_selected > 0 ? at + 1 : at);
        break;
    case Qt::Key_PageUp:
        if (plain) return Choose(at - rows);
        break;
    case Qt::Key_PageDown:
        if (plain) return Choose(at + rows);
        break;
    case Qt::Key_Home:
        if (control) return Choose(1);
        break;
    case Qt::Key_End:
        if (control) return Choose(LineCount());
        break;
    default:
        break;
    }
    QAbstractScrollArea::keyPressEvent(event);
}

void CListingView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QAbstractScrollArea::mousePressEvent(event);
    const int32_t lineNumber = FirstShown() + static_cast<int32_t>(event->position().y()) / RowHeight();
    // Tested here because Choose() would turn a click in the blank space below the text into the
    // last line.
    if (lineNumber <= LineCount()) Choose(lineNumber);
}
