// SPDX-License-Identifier: MIT
// The label's text for a search's result.
#include "window/found_line.h"

#include <QCoreApplication>
#include <string>

#include "devices/text_font.h"
#include "services/pointer_label.h"
#include "window/move_finder.h"

namespace {

QString Tr(const char* text) { return QCoreApplication::translate("CPictureView", text); }

}  // namespace

QString FoundLineLabel(const MoveFinder& finder, const std::function<QString(QPointF)>& modelText) {
    const NearestMoveDevice& found = finder.Device();
    if (finder.ForLine()) {
        const LineWatch& watch = finder.Watch();
        if (!watch.seen) return Tr(QT_TRANSLATE_NOOP("CPictureView", "line %1: not read in this view")).arg(finder.LineNumber());
        const QString from = modelText(QPointF(watch.before.x, watch.before.y));
        const QString to = modelText(QPointF(watch.after.x, watch.after.y));
        if (!found.Found())
            return Tr(QT_TRANSLATE_NOOP("CPictureView", "line %1: no move drawn here; the tool at %2"))
                .arg(finder.LineNumber())
                .arg(to);
        return Tr(QT_TRANSLATE_NOOP("CPictureView", "line %1: from %2 to %3")).arg(finder.LineNumber()).arg(from, to);
    }
    if (finder.LineNumber() <= 0)
        return Tr(QT_TRANSLATE_NOOP("CPictureView", "no move drawn within %1 pixels")).arg(MoveFinder::kReach);
    const std::string text = ProgramLineText(finder.LineNumber(), finder.LineText().c_str());
    return DecodeText(text.data(), static_cast<int>(text.size()));
}
