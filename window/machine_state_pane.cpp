// SPDX-License-Identifier: MIT
// The machine's state pane and its text.
#include "window/machine_state_pane.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QLabel>
#include <QVBoxLayout>
#include <cmath>

namespace {

QString Number(double value) {
    if (!std::isfinite(value)) return QStringLiteral("?");
    QString text = QString::number(value, 'f', 4);
    while (text.contains(QLatin1Char('.')) && (text.endsWith(QLatin1Char('0')) || text.endsWith(QLatin1Char('.'))))
        text.chop(1);
    return text == QLatin1String("-0") ? QStringLiteral("0") : text;
}

}  // namespace

QString ClockText(double seconds) {
    const long long total = std::isfinite(seconds) && seconds > 0 ? std::llround(seconds) : 0;
    return QStringLiteral("%1:%2:%3")
        .arg(total / 3600)
        .arg(total / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(total % 60, 2, 10, QLatin1Char('0'));
}

QString MachineStateText(const MachineState& m) {
    QStringList rows;
    rows << QCoreApplication::translate("CMachineStatePane", "Line %1").arg(m.line);
    if (!m.modern) {
        rows << QStringLiteral("%1 %2  %3 %4")
                    .arg(QString(QLatin1Char(m.pairLetters[0])), Number(m.pair[0]), QString(QLatin1Char(m.pairLetters[1])),
                         Number(m.pair[1]));
        rows << QString::fromLatin1(m.modes);
        return rows.join(QLatin1Char('\n'));
    }
    rows << QStringLiteral("X %1  Y %2  Z %3").arg(Number(m.position[0]), Number(m.position[1]), Number(m.position[2]));
    QStringList rotary;
    for (int axis = 0; axis < 3; ++axis)
        if (m.rotarySeen & (1 << axis)) rotary << QStringLiteral("%1 %2").arg(QString(QLatin1Char("ABC"[axis])), Number(m.rotary[axis]));
    if (!rotary.isEmpty()) rows << rotary.join(QStringLiteral("  "));
    const QString tool = m.tool >= 0 ? QString::number(m.tool) : QStringLiteral("-");
    rows << QStringLiteral("F %1  S %2  T %3").arg(Number(m.feed), Number(m.speed), tool);
    rows << QString::fromLatin1(m.modes);
    rows << QCoreApplication::translate("CMachineStatePane", "Elapsed %1  left %2").arg(ClockText(m.elapsed), ClockText(m.remaining));
    return rows.join(QLatin1Char('\n'));
}

CMachineStatePane::CMachineStatePane(QWidget* parent) : QWidget(parent), m_text(new QLabel(this)) {
    m_text->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m_text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_text->setAccessibleName(tr("Machine state"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 4, 6, 4);
    layout->addWidget(m_text);
    ShowNone();
}

void CMachineStatePane::ShowState(const MachineState& state) { m_text->setText(MachineStateText(state)); }

void CMachineStatePane::ShowNone() {
    m_text->setText(tr("Select a line, or step through the program,\nfor the machine's state after it."));
}

QString CMachineStatePane::Text() const { return m_text->text(); }
