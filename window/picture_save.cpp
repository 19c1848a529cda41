// SPDX-License-Identifier: MIT
// Saving the window's picture.
#include "window/picture_save.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QGuiApplication>
#include <QSize>

#include "services/picture_export.h"

QString AskPicturePath(QWidget* parent, const QString& proposed) {
    QFileDialog dialog(parent, QCoreApplication::translate("CQuarnelDlg", "Save picture"), proposed,
                       QCoreApplication::translate("CQuarnelDlg", "PNG image (*.png);;SVG image (*.svg)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("png"));
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& filter) {
        const bool svg = filter.contains(QLatin1String("*.svg"));
        dialog.setDefaultSuffix(svg ? QStringLiteral("svg") : QStringLiteral("png"));
    });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
    return dialog.selectedFiles().constFirst();
}

bool SavePictureFile(const ViewRequest& request, const QImage* shown, const QString& path, QString* error) {
    if (shown && PictureFormatFor(path) == PictureFormat::Png &&
        shown->size() == QSize(request.areaRight, request.areaBottom))
        return WritePng(*shown, path, error);  // without reading the program again
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);  // a whole run: a second on a long program
    const bool written = WritePicture(request, path, error);
    QGuiApplication::restoreOverrideCursor();
    return written;
}
