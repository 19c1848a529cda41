// SPDX-License-Identifier: MIT
// The listing pane: the view, the find bar, and the find's slices on a timer of its own.
#include "window/listing_pane.h"

#include <QHBoxLayout>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTimerEvent>
#include <QToolButton>
#include <QVBoxLayout>

#include "run/line_search.h"
#include "run/run_control.h"
#include "window/screen_reader.h"

CListingPane::CListingPane(QWidget* parent)
    : QWidget(parent),
      m_view(new CListingView(this)),
      m_findBar(new QWidget(this)),
      m_findText(new QLineEdit(m_findBar)),
      m_findState(new QLabel(m_findBar)),
      m_search(std::make_unique<LineSearch>()) {
    auto* bar = new QHBoxLayout(m_findBar);
    bar->setContentsMargins(2, 2, 2, 2);
    m_findText->setPlaceholderText(tr("Find in the program"));
    m_findText->setClearButtonEnabled(true);
    auto* close = new QToolButton(m_findBar);
    close->setAutoRaise(true);
    close->setText(QStringLiteral("\u00d7"));
    close->setToolTip(tr("Close the find bar (Esc)"));
    NameForScreenReader(m_findBar, tr("Find bar"));
    NameForScreenReader(m_findText, tr("Find in the program"));
    for (QToolButton* clear : m_findText->findChildren<QToolButton*>()) NameForScreenReader(clear, tr("Clear the find text"));
    NameForScreenReader(close, tr("Close the find bar"));
    bar->addWidget(m_findText, 1);
    bar->addWidget(m_findState);
    bar->addWidget(close);
    m_findBar->hide();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_view, 1);
    layout->addWidget(m_findBar);
    connect(m_view, &CListingView::lineSelected, this, &CListingPane::lineSelected);
    connect(m_findText, &QLineEdit::returnPressed, this, [this] { FindNext(true); });
    connect(close, &QToolButton::clicked, this, [this] {
        StopFind();
        m_findBar->hide();
        m_view->setFocus();
    });
}

CListingPane::~CListingPane() { StopFind(); }

void CListingPane::AskGoToLine() {
    const int32_t count = m_view->LineCount();
    if (count == 0) return;
    bool ok = false;
    const int32_t at = m_view->SelectedLine() > 0 ? m_view->SelectedLine() : 1;
    const int32_t line = QInputDialog::getInt(this, tr("Go to line"), tr("Line (1 to %1):").arg(count), at, 1, count, 1, &ok);
    if (!ok) return;
    m_view->SelectLine(line);
    m_view->setFocus();
    emit lineSelected(line);
}

void CListingPane::ShowFind() {
    m_findBar->show();
    m_findText->setFocus();
    m_findText->selectAll();
}

void CListingPane::FindNext(bool forward) {
    if (m_findText->text().isEmpty()) return ShowFind();
    const LineIndex* index = m_view->Index();
    if (!index || m_view->LineCount() == 0) return;
    StopFind();
    m_searchText = m_findText->text().toLocal8Bit();
    const int32_t from = m_view->SelectedLine();
    const int32_t error = BeginLineSearch(m_search.get(), *index, m_view->FileName().c_str(), m_searchText.constData(),
                                          forward ? from : (from > 0 ? from : m_view->LineCount() + 1), forward);
    if (error != 0) return EndFind(error);
    m_findState->setText(tr("looking..."));
    m_timer.start(0, this);
}

bool CListingPane::StopFind() {
    if (!m_timer.isActive()) return false;
    m_timer.stop();
    EndLineSearch(m_search.get());
    m_findState->setText(tr("stopped"));
    return true;
}

void CListingPane::timerEvent(QTimerEvent* event) {
    if (event->timerId() != m_timer.timerId()) return QWidget::timerEvent(event);
    const int32_t result = StepLineSearch(m_search.get(), kSliceMilliseconds);
    if (result == 1) {
        const int32_t lines = std::max(1, m_view->LineCount());
        m_findState->setText(tr("looking... %1 %").arg(100LL * m_search->scanned / lines));
        return;
    }
    m_timer.stop();
    EndFind(result);
}

void CListingPane::EndFind(int32_t result) {
    if (result != 0 || m_search->hitLine == 0) {
        m_findState->setText(result == 0 ? tr("not found") : tr("cannot be read"));
        return;
    }
    const int32_t line = m_search->hitLine;
    m_findState->setText(tr("line %1").arg(line));
    m_view->MarkFound(line, m_search->hitColumn, static_cast<int>(m_search->length));
    emit lineSelected(line);
}

void CListingPane::keyPressEvent(QKeyEvent* event) {
    // The find bar's Enter finds, and that is all it does.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && m_findText->hasFocus()) return;
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        if (StopFind()) return;
        if (m_findBar->isVisible()) {
            m_findBar->hide();
            m_view->setFocus();
            return;
        }
    }
    QWidget::keyPressEvent(event);
}
