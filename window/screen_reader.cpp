// SPDX-License-Identifier: MIT
// What a screen reader reads of the window.
#include "window/screen_reader.h"

#include <QAccessible>
#include <QStringList>
#include <QWidget>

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
