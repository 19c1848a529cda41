// SPDX-License-Identifier: MIT
// The About box: icon, one line on what the program does, the version and an OK button.
#pragma once
#include <QDialog>

class CAboutBox : public QDialog {
    Q_OBJECT

public:
    explicit CAboutBox(QWidget* parent = nullptr);
};
