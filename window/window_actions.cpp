// SPDX-License-Identifier: MIT
// The window's actions and its context menu.
#include "window/window_actions.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QKeySequence>
#include <QMenu>
#include <QWidget>

namespace {

QString Tr(const char* text) { return QCoreApplication::translate("CQuarnelDlg", text); }

QAction* MakeAction(QWidget* owner, const char* text, const QList<QKeySequence>& keys = {}, bool checkable = false) {
    auto* action = new QAction(Tr(text), owner);
    action->setCheckable(checkable);
    if (!keys.isEmpty()) {
        action->setShortcuts(keys);
        owner->addAction(action);
    }
    return action;
}

}  // namespace

WindowActions CreateWindowActions(QWidget* owner) {
    WindowActions actions;
    auto* group = new QActionGroup(owner);
    group->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    for (int i = 0; i < kAxisPairCount; ++i) {
        const QKeySequence key(QString::fromLatin1(kAxisPairs[i].shortcut), QKeySequence::PortableText);
        actions.pairs[i] = MakeAction(owner, kAxisPairs[i].menuText, {key}, true);
        group->addAction(actions.pairs[i]);
    }
    actions.oblique = MakeAction(owner, kObliqueView.menuText,
                                 {QKeySequence(QString::fromLatin1(kObliqueView.shortcut), QKeySequence::PortableText)},
                                 true);
    actions.oblique->setToolTip(Tr(QT_TRANSLATE_NOOP("CQuarnelDlg", "X Y Z seen from the isometric direction; Ctrl+drag turns and tilts it")));
    group->addAction(actions.oblique);
    actions.open = MakeAction(owner, QT_TRANSLATE_NOOP("CQuarnelDlg", "Open..."), QKeySequence::keyBindings(QKeySequence::Open));
    actions.save = MakeAction(owner, QT_TRANSLATE_NOOP("CQuarnelDlg", "Save picture..."),
                              QKeySequence::keyBindings(QKeySequence::Save));
    actions.reload = MakeAction(owner, QT_TRANSLATE_NOOP("CQuarnelDlg", "Reload"),
                                {QKeySequence(Qt::Key_F5), QKeySequence(Qt::CTRL | Qt::Key_R)});
    actions.toolTable = MakeAction(owner, QT_TRANSLATE_NOOP("CQuarnelDlg", "Tool table..."));
    actions.toolTable->setToolTip(
        Tr(QT_TRANSLATE_NOOP("CQuarnelDlg", "The tools' diameters and lengths for the modern reading, in LinuxCNC's format")));
    actions.noToolTable = MakeAction(owner, QT_TRANSLATE_NOOP("CQuarnelDlg", "No tool table"));
    actions.fit = MakeAction(owner, QT_TRANSLATE_NOOP("CQuarnelDlg", "Fit"), {QKeySequence(Qt::CTRL | Qt::Key_0)});
    actions.close = MakeAction(owner, QT_TRANSLATE_NOOP("CQuarnelDlg", "Close"),
                               {QKeySequence(Qt::CTRL | Qt::Key_W), QKeySequence(Qt::CTRL | Qt::Key_Q),
                                QKeySequence(Qt::ALT | Qt::Key_F4)});  // Alt+F4 also where no window manager takes it
    actions.dialect = MakeAction(owner, QT_TRANSLATE_NOOP("CQuarnelDlg", "Modern dialect (RS-274/NGC)"),
                                 {QKeySequence(Qt::CTRL | Qt::Key_D)}, true);
    actions.fanucDialect = MakeAction(owner, QT_TRANSLATE_NOOP("CQuarnelDlg", "Fanuc / Haas"), {}, true);
    actions.blockDelete = MakeAction(owner, QT_TRANSLATE_NOOP("CQuarnelDlg", "Block delete"), {}, true);
    actions.blockDelete->setToolTip(Tr(QT_TRANSLATE_NOOP("CQuarnelDlg", "Fanuc / Haas: the blocks that begin with / are skipped")));
    actions.oldDecimalPoint = MakeAction(owner, QT_TRANSLATE_NOOP("CQuarnelDlg", "Old decimal point (X10 = 0.010 mm)"), {}, true);
    actions.oldDecimalPoint->setToolTip(
        Tr(QT_TRANSLATE_NOOP("CQuarnelDlg", "Fanuc / Haas: a distance without a decimal point counts least increments")));
    actions.autoDialect = MakeAction(owner, QT_TRANSLATE_NOOP("CQuarnelDlg", "Automatic reading"), {}, true);
    actions.autoDialect->setToolTip(
        Tr(QT_TRANSLATE_NOOP("CQuarnelDlg", "The modern dialect when the program's start shows it, else the classic one")));
    actions.measure = MakeAction(owner, QT_TRANSLATE_NOOP("CQuarnelDlg", "Measure"));
    actions.measure->setToolTip(Tr(QT_TRANSLATE_NOOP("CQuarnelDlg", "Drag from one point to another; Shift+drag measures at any time")));
    actions.originMark = MakeAction(owner, QT_TRANSLATE_NOOP("CQuarnelDlg", "Origin mark"), {}, true);
    actions.scaleBar = MakeAction(owner, QT_TRANSLATE_NOOP("CQuarnelDlg", "Scale bar"), {}, true);
    actions.listing = MakeAction(owner, QT_TRANSLATE_NOOP("CQuarnelDlg", "Program text"),
                                 {QKeySequence(Qt::CTRL | Qt::Key_L)}, true);
    actions.goToLine = MakeAction(owner, QT_TRANSLATE_NOOP("CQuarnelDlg", "Go to line..."),
                                  {QKeySequence(Qt::CTRL | Qt::Key_G)});
    actions.find = MakeAction(owner, QT_TRANSLATE_NOOP("CQuarnelDlg", "Find..."),
                              {QKeySequence(Qt::CTRL | Qt::Key_F)});
    actions.findNext = MakeAction(owner, QT_TRANSLATE_NOOP("CQuarnelDlg", "Find next"),
                                  {QKeySequence(Qt::Key_F3)});
    actions.findPrevious = MakeAction(owner, QT_TRANSLATE_NOOP("CQuarnelDlg", "Find previous"),
                                      {QKeySequence(Qt::SHIFT | Qt::Key_F3)});
    actions.stepThrough = MakeAction(owner, QT_TRANSLATE_NOOP("CQuarnelDlg", "Step through"),
                                     {QKeySequence(Qt::CTRL | Qt::Key_T)}, true);
    actions.stepOn = MakeAction(owner, QT_TRANSLATE_NOOP("CQuarnelDlg", "Next line"), {QKeySequence(Qt::CTRL | Qt::Key_Right)});
    actions.stepBack = MakeAction(owner, QT_TRANSLATE_NOOP("CQuarnelDlg", "Previous line"), {QKeySequence(Qt::CTRL | Qt::Key_Left)});
    actions.stepOnMany = MakeAction(owner, QT_TRANSLATE_NOOP("CQuarnelDlg", "A hundred lines on"),
                                    {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Right)});
    actions.stepBackMany = MakeAction(owner, QT_TRANSLATE_NOOP("CQuarnelDlg", "A hundred lines back"),
                                      {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Left)});
    actions.stepStart = MakeAction(owner, QT_TRANSLATE_NOOP("CQuarnelDlg", "First line"), {QKeySequence(Qt::CTRL | Qt::Key_Home)});
    actions.stepEnd = MakeAction(owner, QT_TRANSLATE_NOOP("CQuarnelDlg", "Last line"), {QKeySequence(Qt::CTRL | Qt::Key_End)});
    actions.play = MakeAction(owner, QT_TRANSLATE_NOOP("CQuarnelDlg", "Play"), {QKeySequence(Qt::Key_Space)});
    for (QAction* step : {actions.stepOn, actions.stepBack, actions.stepOnMany, actions.stepBackMany, actions.stepStart,
                          actions.stepEnd, actions.play})
        step->setEnabled(false);
    actions.layerUp = MakeAction(owner, QT_TRANSLATE_NOOP("CQuarnelDlg", "Layer up"), {QKeySequence(Qt::CTRL | Qt::Key_Up)});
    actions.layerDown =
        MakeAction(owner, QT_TRANSLATE_NOOP("CQuarnelDlg", "Layer down"), {QKeySequence(Qt::CTRL | Qt::Key_Down)});
    actions.layerUpBelow = MakeAction(owner, QT_TRANSLATE_NOOP("CQuarnelDlg", "Layer up, and all below"),
                                      {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Up)});
    actions.layerDownBelow = MakeAction(owner, QT_TRANSLATE_NOOP("CQuarnelDlg", "Layer down, and all below"),
                                        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Down)});
    actions.allLayers = MakeAction(owner, QT_TRANSLATE_NOOP("CQuarnelDlg", "All of Z"),
                                   {QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_0)});
    actions.keys = MakeAction(owner, QT_TRANSLATE_NOOP("CQuarnelDlg", "Keys..."),
                              QKeySequence::keyBindings(QKeySequence::HelpContents));
    actions.about = MakeAction(owner, QT_TRANSLATE_NOOP("CQuarnelDlg", "About..."));
    return actions;
}

void FillWindowMenu(QMenu* menu, const WindowActions& actions, int shownPair) {
    menu->addAction(actions.open);
    menu->addAction(actions.save);
    menu->addAction(actions.reload);
    menu->addAction(actions.toolTable);
    menu->addAction(actions.noToolTable);
    menu->addAction(actions.fit);
    menu->addSeparator();
    for (int i = 0; i < kAxisPairCount; ++i) {
        actions.pairs[i]->setChecked(i == shownPair);
        menu->addAction(actions.pairs[i]);
    }
    actions.oblique->setChecked(shownPair == kAxisPairCount);
    menu->addAction(actions.oblique);
    menu->addAction(actions.dialect);
    menu->addAction(actions.fanucDialect);
    menu->addAction(actions.autoDialect);
    menu->addAction(actions.blockDelete);
    menu->addAction(actions.oldDecimalPoint);
    menu->addSeparator();
    menu->addAction(actions.measure);
    menu->addAction(actions.originMark);
    menu->addAction(actions.scaleBar);
    menu->addSeparator();
    menu->addAction(actions.listing);
    menu->addAction(actions.goToLine);
    menu->addAction(actions.find);
    menu->addAction(actions.stepThrough);
    menu->addSeparator();
    menu->addAction(actions.keys);
    menu->addAction(actions.about);
}
