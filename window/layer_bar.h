// SPDX-License-Identifier: MIT
// The layers' bar under the picture: a slider over the program's layers, "and all below", the range
// shown, and a button back to all of Z.
#pragma once
#include <QWidget>
#include <cstdint>

class QCheckBox;
class QLabel;
class QSlider;

class CLayerBar : public QWidget {
    Q_OBJECT

public:
    explicit CLayerBar(QWidget* parent = nullptr);

    // The program's layers (1, the lowest, to `count`), the layer shown and the text saying its
    // range; no signal. A count of 0 leaves the slider off, for a text that says why.
    void ShowLayer(int32_t count, int32_t layer, bool andBelow, const QString& text);
    int32_t Layer() const;
    bool AndBelow() const;
    QString Text() const;

signals:
    // The user moved the slider or changed "and all below".
    void layerChosen(int32_t layer, bool andBelow);
    void closeAsked();

private:
    QSlider* m_slider;
    QCheckBox* m_below;
    QLabel* m_where;
};
