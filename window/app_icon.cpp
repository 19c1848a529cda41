// SPDX-License-Identifier: MIT
// The application's icon, from the resources compiled into this library.
#include "window/app_icon.h"

// Outside any namespace: the macro declares the resource initialiser of the static library.
static void InitResources() { Q_INIT_RESOURCE(quarnel); }

QIcon AppIcon() {
    static bool loaded = false;
    if (!loaded) {
        InitResources();
        loaded = true;
    }
    QIcon icon;
    icon.addFile(QStringLiteral(":/quarnel/quarnel.svg"));
    icon.addFile(QStringLiteral(":/quarnel/quarnel-32.png"), QSize(32, 32));
    return icon;
}
