// SPDX-License-Identifier: MIT
// The status font and the decoding of the program's 8-bit texts.
#include "devices/text_font.h"

#include <QByteArrayView>
#include <QFontDatabase>
#include <QStringDecoder>

namespace {

// Terminus carries hand-drawn bitmaps; at 16 px its cell is 8 x 16, which fits a 17-row strip.
constexpr const char* kTerminusFamily = "Terminus (TTF)";
constexpr int kTerminusPixels = 16;
// DejaVu Sans Mono hinted to the pixel grid also advances 8 px at 13 px, 15 rows high.
constexpr const char* kFallbackFamily = "DejaVu Sans Mono";
constexpr int kFallbackPixels = 13;

}  // namespace

QFont StatusFont() {
    const bool terminus = QFontDatabase::hasFamily(QString::fromLatin1(kTerminusFamily));
    QFont font(QString::fromLatin1(terminus ? kTerminusFamily : kFallbackFamily));
    font.setPixelSize(terminus ? kTerminusPixels : kFallbackPixels);
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setKerning(false);
    // One-bit glyphs: the strips should look the same on every screen and in every golden image.
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::NoSubpixelAntialias));
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

QString DecodeText(const char* text, int count) {
    if (count <= 0) return QString();
    QStringDecoder decoder("windows-1250");
    // Without ICU's code pages the bytes are still shown, as Latin-1.
    if (!decoder.isValid()) return QString::fromLatin1(text, count);
    return decoder.decode(QByteArrayView(text, count));
}
