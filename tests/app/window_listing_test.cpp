// SPDX-License-Identifier: MIT
// The listing beside the picture, on Qt's offscreen platform: hidden at first and kept in the
// settings, the program's lines as the reading reads them, a line and its moves found from each
// other, Ctrl+G and the find; and the words' colours of each reading.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>

#include "render/view_transform.h"
#include "tests/app/window_support.h"
#include "tests/support/test_support.h"
#include "window/listing_pane.h"
#include "window/listing_syntax.h"
#include "window/picture_view.h"
#include "window/quarnel_dlg.h"
#include "window/step_bar.h"

namespace {

class WindowListing : public WindowFixture {
protected:
    void Start(CQuarnelDlg* dialog) {
        dialog->m_cmdInfo.fileName = SourcePath("examples/bracket.nc");
        dialog->show();
        ASSERT_TRUE(RunOver(*dialog));
    }
    static CListingView* List(const CQuarnelDlg& dialog) { return dialog.Listing()->View(); }
    static QString Info(const CQuarnelDlg& dialog) { return dialog.View()->Marks().info; }
    static void Press(QWidget* widget, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(widget, static_cast<Qt::Key>(key), modifiers);
    }
};

TEST_F(WindowListing, HiddenAtFirstThenShowsTheProgramAndIsKept) {
    {
        CQuarnelDlg dialog;
        Start(&dialog);
        EXPECT_TRUE(dialog.Listing()->isHidden());
        EXPECT_EQ(dialog.View()->size(), dialog.size());  // the picture has the whole window
        Press(&dialog, Qt::Key_L, Qt::ControlModifier);
        ASSERT_TRUE(ProcessUntil([&] { return dialog.Listing()->isVisible(); }));
        EXPECT_LT(dialog.View()->width(), dialog.width());
        ASSERT_TRUE(RunOver(dialog));  // the narrower picture is drawn again
        ASSERT_EQ(List(dialog)->LineCount(), 22);
        EXPECT_EQ(List(dialog)->LineText(1), "%");
        EXPECT_EQ(List(dialog)->LineText(11), "N90 G2 X40 Y60 I-10 J0");
        EXPECT_EQ(List(dialog)->LineText(22), "%");
    }
    EXPECT_TRUE(StoredSettings().contains("Listing=YES"));
    CQuarnelDlg again;
    Start(&again);
    EXPECT_TRUE(again.Listing()->isVisible());
    EXPECT_EQ(List(again)->LineCount(), 22);
}

TEST_F(WindowListing, ALineShowsItsMovesAndAClickOnAMoveSelectsItsLine) {
    StoreSettings("[Quarnel]\nListing=YES\n");
    CQuarnelDlg dialog;
    Start(&dialog);
    CListingView* list = List(dialog);
    list->SelectLine(10);
    list->setFocus();
    Press(list, Qt::Key_Down);  // line 11: the half circle from (60, 60) to (40, 60)
    EXPECT_EQ(list->SelectedLine(), 11);
    ASSERT_TRUE(RunOver(dialog));
    EXPECT_EQ(Info(dialog), "line 11: from X 60.0  Y 60.0 to X 40.0  Y 60.0");
    EXPECT_GT(dialog.View()->Marks().highlight.size(), 10);
    Press(list, Qt::Key_Home, Qt::ControlModifier);  // "%": no move
    ASSERT_TRUE(RunOver(dialog));
    EXPECT_TRUE(Info(dialog).startsWith("line 1: no move drawn here")) << Info(dialog).toStdString();
    EXPECT_TRUE(dialog.View()->Marks().highlight.isEmpty());

    // A click on the feed along Y = 0 selects line 6.
    const ViewTransform& view = dialog.Runs().PictureRun().transform;
    Point3 p = {50, 0, 0};
    ProjectPoint(view, &p);
    const QPointF at(view.originX + p.x, view.originY - p.y);
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, at, dialog.mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(dialog.View(), &event);
    }
    ASSERT_TRUE(RunOver(dialog));
    EXPECT_EQ(list->SelectedLine(), 6);
}

TEST_F(WindowListing, FindGoesForwardAndBackRoundTheProgram) {
    CQuarnelDlg dialog;
    Start(&dialog);
    Press(&dialog, Qt::Key_F, Qt::ControlModifier);
    ASSERT_TRUE(dialog.Listing()->isVisible());
    QLineEdit* text = dialog.Listing()->findChild<QLineEdit*>();
    ASSERT_TRUE(text && text->hasFocus());
    QTest::keyClicks(text, "g2 x");
    const auto found = [&](int key, Qt::KeyboardModifiers modifiers) {
        Press(QApplication::focusWidget(), key, modifiers);
        EXPECT_TRUE(ProcessUntil([&] { return !dialog.Listing()->Finding(); }));
        return List(dialog)->SelectedLine();
    };
    EXPECT_EQ(found(Qt::Key_Return, Qt::NoModifier), 11);
    EXPECT_TRUE(dialog.isVisible());  // Enter found; it did not close the window
    EXPECT_EQ(found(Qt::Key_F3, Qt::NoModifier), 17);
    EXPECT_EQ(found(Qt::Key_F3, Qt::NoModifier), 19);
    EXPECT_EQ(found(Qt::Key_F3, Qt::NoModifier), 11);  // round the end
    EXPECT_EQ(found(Qt::Key_F3, Qt::ShiftModifier), 19);
    text->setText("G7");
    EXPECT_EQ(found(Qt::Key_F3, Qt::NoModifier), 19);  // not found: the selection stays
    Press(text, Qt::Key_Escape);
    EXPECT_TRUE(dialog.isVisible());  // Esc closed the find bar, not the window
    EXPECT_FALSE(text->isVisible());
}

std::string Kinds(const char* line, int32_t dialect) {
    const QString text = QString::fromLatin1(line);
    std::string out;
    for (const ListingSpan& span : ListingSpans(text, dialect, "XY")) {
        static const char kLetters[] = "pcgafnxoe";
        out += kLetters[static_cast<int>(span.kind)];
        out += ':' + text.mid(span.start, span.length).toStdString() + ' ';
    }
    return out;
}

TEST(ListingWords, EachReadingColoursWhatItReads) {
    const struct {
        const char* line;
        int32_t dialect;
        const char* kinds;
    } cases[] = {
        {"N10 G01 X5 Z-2 F300 (cut)", kDialectClassic, "x:N10  g:G01  a:X5  x:Z-2 F300 (cut) "},
        {"N10 G01 X5 Z-2 F300 (cut)", kDialectModern, "n:N10  g:G01  a:X5 Z-2  f:F300  c:(cut) "},
        {"G2 X1 I2 J0 ; arc", kDialectModern, "g:G2  a:X1 I2 J0  c:; arc "},
        {"#1=[#2+SIN[30]] X#1", kDialectModern, "e:#1=[#2+SIN[30]]  a:X e:#1 "},
        {"#<depth>=2 o100 call", kDialectModern, "e:#<depth>=2  o:o100 call "},
        {"G0 @1.5 ^30 (polar)", kDialectModern, "g:G0  a:@1.5 ^30  c:(polar) "},
        {"%", kDialectClassic, "p:% "},
        // What each reading removes is a comment, and only that: the classic reading removes quoted
        // texts and reads the words in ( ) and after ; as any others.
        {"\"PART T2925 X999\"", kDialectClassic, "c:\"PART T2925 X999\" "},
        {"G1 X5 \"T2 X9\" Y3", kDialectClassic, "g:G1  a:X5  c:\"T2 X9\" p:  a:Y3 "},
        {"G1 X5 \"unclosed Y9", kDialectClassic, "g:G1  a:X5  c:\"unclosed Y9 "},
        {"G1 (X5) ; Y2", kDialectClassic, "g:G1  x:( a:X5 x:) p:  x:; p:  a:Y2 "},
        {"G1 X5 \"T2 X9\" Y3", kDialectModern, "g:G1  a:X5  c:\"T2 X9\" p:  a:Y3 "},
        {"(T2 \"X9) ; G0 X1", kDialectModern, "c:(T2 \"X9) p:  c:; G0 X1 "},
        {"G1 X[2 (two) + 3] Y1", kDialectModern, "g:G1  a:X e:[2  c:(two) e: + 3]  a:Y1 "},
        {"o100 if [#1 GT 0] \"why\"", kDialectModern, "o:o100 if [#1 GT 0]  c:\"why\" "},
        // The Fanuc reading's program numbers, statements, variables and functions.
        {"O1000 (MAIN)", kDialectFanuc, "o:O1000  c:(MAIN) "},
        {"N20 IF [#1 GT 0] GOTO 10", kDialectFanuc, "n:N20  o:IF p:  e:[#1 GT 0]  o:GOTO 10 "},
        {"WHILE [#2 LT 3] DO1", kDialectFanuc, "o:WHILE p:  e:[#2 LT 3]  o:DO1 "},
        {"#100=SIN[30]+#1 ;", kDialectFanuc, "e:#100=SIN[30]+#1  c:; "},
        {"END1", kDialectFanuc, "o:END1 "},
        {"G1 X#1 Y2. F100", kDialectFanuc, "g:G1  a:X e:#1  a:Y2.  f:F100 "},
    };
    for (const auto& c : cases) EXPECT_EQ(Kinds(c.line, c.dialect), c.kinds) << c.line;
}

}  // namespace

namespace {

// The step-through: the keys step it, the bar and the listing follow, the picture shows the path
// up to the line reached over the rest dimmed, and ending it leaves the picture as it was.
TEST_F(WindowListing, StepThroughFollowsTheKeysAndTheListingFollowsIt) {
    StoreSettings("[Quarnel]\nListing=YES\n");
    CQuarnelDlg dialog;
    Start(&dialog);
    const QImage picture = dialog.View()->grab().toImage();
    const auto reached = [&] {
        EXPECT_TRUE(RunOver(dialog));
        return dialog.Runs().Stepper().Reached();
    };
    Press(&dialog, Qt::Key_T, Qt::ControlModifier);
    ASSERT_FALSE(dialog.StepBar()->isHidden());
    EXPECT_EQ(reached(), 1);
    Press(dialog.View(), Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(reached(), 2);
    List(dialog)->setFocus();
    Press(List(dialog), Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(reached(), 3);
    EXPECT_EQ(List(dialog)->SelectedLine(), 3);
    Press(&dialog, Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(reached(), 22);
    EXPECT_TRUE(dialog.Runs().Stepper().AtEnd());
    Press(&dialog, Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(reached(), 1);
    List(dialog)->SelectLine(8);
    Press(List(dialog), Qt::Key_Down);  // a line chosen in the listing: the step-through goes there
    EXPECT_EQ(reached(), 9);
    EXPECT_EQ(dialog.StepBar()->Line(), 9);
    EXPECT_NE(dialog.View()->grab().toImage(), picture);
    Press(&dialog, Qt::Key_T, Qt::ControlModifier);
    EXPECT_TRUE(dialog.StepBar()->isHidden());
    ASSERT_TRUE(RunOver(dialog));
    EXPECT_FALSE(dialog.Runs().Stepper().Active());
}

}  // namespace

namespace {

// A program the modern reading stops on: the label names the line and the listing shows it.
TEST_F(WindowListing, ProgramStoppedByAnErrorShowsItsLine) {
    StoreSettings("[Quarnel]\nListing=YES\nDialect=modern\n");
    const std::string path = WriteTempFile("stops.ngc", "G1 X10\n#1=0\nG1 Y[5/#1]\nG1 X20\n");
    CQuarnelDlg dialog;
    dialog.m_cmdInfo.fileName = path;
    dialog.show();
    ASSERT_TRUE(RunOver(dialog));
    EXPECT_TRUE(dialog.Runs().Failed());
    EXPECT_TRUE(dialog.View()->Marks().message.contains("line 3: division by zero"))
        << dialog.View()->Marks().message.toStdString();
    EXPECT_EQ(List(dialog)->SelectedLine(), 3);
    EXPECT_EQ(List(dialog)->LineCount(), 4);
}

}  // namespace

namespace {

// The listing's colours follow the reading in force: the automatic choice, again once the file
// changes its form, and Ctrl+D.
TEST_F(WindowListing, ColoursFollowTheReadingInForce) {
    StoreSettings("[Quarnel]\nListing=YES\nDialect=auto\n");
    const std::string path = WriteTempFile("reading.nc", "G1 X5 T2 Y3\nG1 X6\n");  // T: a tool to the modern reading
    CQuarnelDlg dialog;
    dialog.m_cmdInfo.fileName = path;
    dialog.show();
    ASSERT_TRUE(RunOver(dialog));
    CListingView* list = List(dialog);
    EXPECT_EQ(list->Dialect(), kDialectClassic);
    const QImage classic = list->viewport()->grab().toImage();
    WriteTempFile("reading.nc", "G1 X5 T2 Y3\nG18 X6\n");  // G18, another plane: the modern form
    dialog.Reload();
    ASSERT_TRUE(RunOver(dialog));
    EXPECT_EQ(list->Dialect(), kDialectModern);
    const QImage modern = list->viewport()->grab().toImage();
    EXPECT_NE(modern, classic);
    Press(&dialog, Qt::Key_D, Qt::ControlModifier);  // the modern reading, chosen
    EXPECT_EQ(list->Dialect(), kDialectModern);
    Press(&dialog, Qt::Key_D, Qt::ControlModifier);  // the classic one
    EXPECT_EQ(list->Dialect(), kDialectClassic);
    ASSERT_TRUE(RunOver(dialog));
    EXPECT_NE(list->viewport()->grab().toImage(), modern);
}

}  // namespace
