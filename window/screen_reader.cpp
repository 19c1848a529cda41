// SPDX-License-Identifier: MIT
// What a screen reader reads of the window.
#include "window/screen_reader.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QMenu>
#include <QStringList>
#include <QWidget>

namespace {

// The window, with its context menu as its last child while the menu is open.
class WindowAccessible : public QAccessibleWidget {
public:
    explicit WindowAccessible(QWidget* window) : QAccessibleWidget(window, QAccessible::Window) {}

    int childCount() const override { return QAccessibleWidget::childCount() + (OpenMenu() ? 1 : 0); }
    QAccessibleInterface* child(int index) const override {
        if (index == QAccessibleWidget::childCount() && OpenMenu()) return QAccessible::queryAccessibleInterface(OpenMenu());
        return QAccessibleWidget::child(index);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (child && OpenMenu() && child->object() == OpenMenu()) return QAccessibleWidget::childCount();
        return QAccessibleWidget::indexOfChild(child);
    }

private:
    QMenu* OpenMenu() const {
        for (QMenu* menu : widget()->findChildren<QMenu*>(Qt::FindDirectChildrenOnly))
            if (menu->isVisible()) return menu;
        return nullptr;
    }
};

QAccessibleInterface* ScreenReaderRole(const QString& className, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget) return nullptr;
    if (className == QLatin1String("CPictureView")) return new QAccessibleWidget(widget, QAccessible::Graphic);
    if (className == QLatin1String("CQuarnelDlg")) return new WindowAccessible(widget);
    return nullptr;
}

}  // namespace

void InstallScreenReaderRoles() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    QAccessible::installFactory(ScreenReaderRole);
}

void NameForScreenReader(QWidget* widget, const QString& name) { widget->setAccessibleName(name); }

void TellScreenReader(QWidget* widget, const QString& description) {
    if (widget->accessibleDescription() == description) return;
    widget->setAccessibleDescription(description);
    QAccessibleEvent event(widget, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
}

QString PictureDescription(const char* progress, const char* dimensions, const QString& message, const QString& info) {
    QStringList lines;
    for (const QString& text : {QString::fromLatin1(progress), QString::fromLatin1(dimensions), message, info}) {
        const QString line = text.simplified();
        if (!line.isEmpty()) lines << line;
    }
    return lines.join(QLatin1Char('\n'));
}
