// SPDX-License-Identifier: MIT
// The keys help: a small window listing the keys and mouse actions of the window (F1 or ?).
#pragma once
#include <QDialog>

struct KeyHelpRow {
    const char* keys;
    const char* does;
};
extern const KeyHelpRow kKeyHelpRows[];
extern const int kKeyHelpRowCount;

class CKeysHelp : public QDialog {
    Q_OBJECT

public:
    explicit CKeysHelp(QWidget* parent = nullptr);
};
