// SPDX-License-Identifier: MIT
// The About box; OK is the default button, so Enter and Esc both close it.
#include "window/about_box.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "window/app_icon.h"
#include "window/version.h"

CAboutBox::CAboutBox(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("About Quarnel..."));

    auto* icon = new QLabel(this);
    icon->setPixmap(AppIcon().pixmap(32, 32));
    icon->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto* about = new QLabel(tr("This program can show ISO NC code"), this);
    about->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    about->setMinimumWidth(300);

    auto* version = new QLabel(tr("Version %1").arg(QLatin1String(VersionNumber())) + QLatin1Char('\t') + tr("Quarnel developers"), this);

    auto* ok = new QPushButton(tr("OK"), this);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* grid = new QGridLayout(this);
    grid->addWidget(icon, 0, 0);
    grid->addWidget(about, 0, 1, 1, 2);
    grid->addWidget(version, 1, 0, 1, 2, Qt::AlignBottom);
    grid->addWidget(ok, 1, 2, Qt::AlignRight | Qt::AlignBottom);
    grid->setColumnStretch(1, 1);
    grid->setRowMinimumHeight(0, 48);
    // A fixed frame, as a modal box has.
    grid->setSizeConstraint(QLayout::SetFixedSize);
}
