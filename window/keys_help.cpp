// SPDX-License-Identifier: MIT
// The keys help window: one table, closed by Enter, Esc or its Close button.
#include "window/keys_help.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

const KeyHelpRow kKeyHelpRows[] = {
    {"Ctrl+O, drop a file", "open a program"},
    {"F5, Ctrl+R", "read the program again"},
    {"Ctrl+Shift+O", "compare the program with another; F7, Shift+F7: the next and previous difference"},
    {"Ctrl+S", "save the picture as shown (PNG or SVG)"},
    {"wheel, + and -", "zoom about the pointer, about the middle"},
    {"drag, arrows, PageUp/PageDown", "pan"},
    {"Home, Ctrl+0, double-click", "back to the fit"},
    {"click", "the program line drawn there"},
    {"Shift+drag", "measure a distance (Esc or a click ends it)"},
    {"Ctrl+1 to Ctrl+4", "the axis pair XY, YX, XZ, ZX"},
    {"Ctrl+5", "the oblique view of X Y Z (modern reading); again: back to the isometric angles"},
    {"Ctrl+drag", "in the oblique view: turn (across) and tilt (up and down)"},
    {"Ctrl+D", "read the program as RS-274/NGC (modern) or classic"},
    {"Ctrl+L", "the program's text beside the picture"},
    {"Ctrl+G", "go to a line of the program"},
    {"Ctrl+F, F3, Shift+F3", "find a text in the program, the next and the previous"},
    {"click a line, Up/Down", "its move in the picture"},
    {"Ctrl+T", "step through the path: up to a line, the rest dimmed"},
    {"Ctrl+Left/Right, with Shift", "while stepping: a line back or on, a hundred"},
    {"Ctrl+Home/End, Space", "while stepping: the first or last line; play and pause"},
    {"Ctrl+Up/Down", "one layer of Z up or down (modern reading)"},
    {"Ctrl+Shift+Up/Down", "a layer up or down, with all the layers below it"},
    {"Ctrl+Alt+0", "all of Z again"},
    {"right-click, Menu, Shift+F10", "the menu"},
    {"F1, ?", "this help"},
    {"Esc", "end a save, a measure, the find or the step-through; leave the listing"},
    {"Ctrl+W, Ctrl+Q, Alt+F4", "close the window"},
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
