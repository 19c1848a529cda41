// SPDX-License-Identifier: MIT
// The layers' bar under the picture: a slider with two handles over the program's layers (the
// lowest and the highest shown), a slider through the top layer's moves, "and all below", the range
// shown, and a button back to all of Z.
#pragma once
#include <QWidget>
#include <cstdint>

class CRangeSlider;
class QCheckBox;
class QLabel;
class QSlider;

class CLayerBar : public QWidget {
    Q_OBJECT

public:
    explicit CLayerBar(QWidget* parent = nullptr);

    // The program's layers (1, the lowest, to `count`), the lowest and the highest shown and the text
    // saying their range; no signal. A count of 0 leaves the slider off, for a text that says why.
    void ShowLayer(int32_t count, int32_t low, int32_t layer, bool andBelow, const QString& text);
    int32_t Layer() const;
    int32_t LowLayer() const;
    CRangeSlider* Range() const { return m_range; }
    // The top layer's moves the last picture came to, `seen`, and those drawn (0 all); no signal.
    void ShowMoves(int64_t seen, int64_t drawn);
    QSlider* Moves() const { return m_moves; }
    bool AndBelow() const;
    QString Text() const;

signals:
    // The user moved the slider or changed "and all below".
    void layerChosen(int32_t layer, bool andBelow);
    // The user moved a handle: layers `low` to `high` shown.
    void rangeChosen(int32_t low, int32_t high);
    // The user moved the moves' slider: the top layer up to its move `moves`.
    void movesChosen(int64_t moves);
    void closeAsked();

private:
    CRangeSlider* m_range;
    QSlider* m_moves;
    QCheckBox* m_below;
    QLabel* m_where;
};
