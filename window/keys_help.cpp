// SPDX-License-Identifier: MIT
// The keys help window: one table, closed by Enter, Esc or its Close button.
#include "window/keys_help.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

const KeyHelpRow kKeyHelpRows[] = {
    {QT_TRANSLATE_NOOP("CKeysHelp", "Ctrl+O, drop a file"), QT_TRANSLATE_NOOP("CKeysHelp", "open a program")},
    {QT_TRANSLATE_NOOP("CKeysHelp", "F5, Ctrl+R"), QT_TRANSLATE_NOOP("CKeysHelp", "read the program again")},
    {QT_TRANSLATE_NOOP("CKeysHelp", "Ctrl+Shift+O"),
     QT_TRANSLATE_NOOP("CKeysHelp", "compare the program with another; F7, Shift+F7: the next and previous difference")},
    {QT_TRANSLATE_NOOP("CKeysHelp", "Ctrl+S"),
     QT_TRANSLATE_NOOP("CKeysHelp", "save the picture as shown (PNG or SVG)")},
    {QT_TRANSLATE_NOOP("CKeysHelp", "wheel, + and -"),
     QT_TRANSLATE_NOOP("CKeysHelp", "zoom about the pointer, about the middle")},
    {QT_TRANSLATE_NOOP("CKeysHelp", "drag, arrows, PageUp/PageDown"), QT_TRANSLATE_NOOP("CKeysHelp", "pan")},
    {QT_TRANSLATE_NOOP("CKeysHelp", "Home, Ctrl+0, double-click"), QT_TRANSLATE_NOOP("CKeysHelp", "back to the fit")},
    {QT_TRANSLATE_NOOP("CKeysHelp", "click"), QT_TRANSLATE_NOOP("CKeysHelp", "the program line drawn there")},
    {QT_TRANSLATE_NOOP("CKeysHelp", "Shift+drag"),
     QT_TRANSLATE_NOOP("CKeysHelp", "measure a distance (Esc or a click ends it)")},
    {QT_TRANSLATE_NOOP("CKeysHelp", "Ctrl+1 to Ctrl+4"),
     QT_TRANSLATE_NOOP("CKeysHelp", "the axis pair XY, YX, XZ, ZX")},
    {QT_TRANSLATE_NOOP("CKeysHelp", "Ctrl+5"),
     QT_TRANSLATE_NOOP("CKeysHelp", "the oblique view of X Y Z (modern reading); again: back to the isometric angles")},
    {QT_TRANSLATE_NOOP("CKeysHelp", "Ctrl+drag"),
     QT_TRANSLATE_NOOP("CKeysHelp", "in the oblique view: turn (across) and tilt (up and down)")},
    {QT_TRANSLATE_NOOP("CKeysHelp", "Ctrl+D"),
     QT_TRANSLATE_NOOP("CKeysHelp", "read the program as RS-274/NGC (modern) or classic")},
    {QT_TRANSLATE_NOOP("CKeysHelp", "Ctrl+L"), QT_TRANSLATE_NOOP("CKeysHelp", "the program's text beside the picture")},
    {QT_TRANSLATE_NOOP("CKeysHelp", "Ctrl+G"), QT_TRANSLATE_NOOP("CKeysHelp", "go to a line of the program")},
    {QT_TRANSLATE_NOOP("CKeysHelp", "Ctrl+F, F3, Shift+F3"),
     QT_TRANSLATE_NOOP("CKeysHelp", "find a text in the program, the next and the previous")},
    {QT_TRANSLATE_NOOP("CKeysHelp", "click a line, Up/Down"),
     QT_TRANSLATE_NOOP("CKeysHelp", "its move in the picture")},
    {QT_TRANSLATE_NOOP("CKeysHelp", "Ctrl+T"),
     QT_TRANSLATE_NOOP("CKeysHelp", "step through the path: up to a line, the rest dimmed")},
    {QT_TRANSLATE_NOOP("CKeysHelp", "Ctrl+Left/Right, with Shift"),
     QT_TRANSLATE_NOOP("CKeysHelp", "while stepping: a line back or on, a hundred")},
    {QT_TRANSLATE_NOOP("CKeysHelp", "Ctrl+Home/End, Space"),
     QT_TRANSLATE_NOOP("CKeysHelp", "while stepping: the first or last line; play and pause")},
    {QT_TRANSLATE_NOOP("CKeysHelp", "Ctrl+Up/Down"),
     QT_TRANSLATE_NOOP("CKeysHelp", "one layer of Z up or down (modern reading)")},
    {QT_TRANSLATE_NOOP("CKeysHelp", "Ctrl+Shift+Up/Down"),
     QT_TRANSLATE_NOOP("CKeysHelp", "a layer up or down, with all the layers below it")},
    {QT_TRANSLATE_NOOP("CKeysHelp", "Ctrl+Alt+0"), QT_TRANSLATE_NOOP("CKeysHelp", "all of Z again")},
    {QT_TRANSLATE_NOOP("CKeysHelp", "right-click, Menu, Shift+F10"), QT_TRANSLATE_NOOP("CKeysHelp", "the menu")},
    {QT_TRANSLATE_NOOP("CKeysHelp", "F1, ?"), QT_TRANSLATE_NOOP("CKeysHelp", "this help")},
    {QT_TRANSLATE_NOOP("CKeysHelp", "Esc"),
     QT_TRANSLATE_NOOP("CKeysHelp", "end a save, a measure, the find or the step-through; leave the listing")},
    {QT_TRANSLATE_NOOP("CKeysHelp", "Ctrl+W, Ctrl+Q, Alt+F4"), QT_TRANSLATE_NOOP("CKeysHelp", "close the window")},
};
const int kKeyHelpRowCount = static_cast<int>(sizeof kKeyHelpRows / sizeof kKeyHelpRows[0]);

CKeysHelp::CKeysHelp(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("Quarnel keys"));
    QString table = QStringLiteral("<table cellspacing=\"0\" cellpadding=\"3\">");
    for (const KeyHelpRow& row : kKeyHelpRows)
        table += QStringLiteral("<tr><td><b>%1</b></td><td>%2</td></tr>")
                     .arg(tr(row.keys).toHtmlEscaped(), tr(row.does).toHtmlEscaped());
    table += QStringLiteral("</table>");
    auto* text = new QLabel(table, this);
    text->setTextFormat(Qt::RichText);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}
