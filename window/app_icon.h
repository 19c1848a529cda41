// SPDX-License-Identifier: MIT
// The application's icon, shown by the windows and the About box.
#pragma once
#include <QIcon>

// The icon from the resources (scalable, and drawn for 32 x 32).
QIcon AppIcon();
