// SPDX-License-Identifier: MIT
// The settings file: XDG location, a bounded read, an atomic write and a line-keeping INI edit.
#include "window/settings.h"

#include "services/axis_pairs.h"
#include "window/window_place.h"

#include "services/command_line.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QSaveFile>
#include <QStringList>

namespace {

// Loads and stores the window's settings as INI text. One scan serves reading and editing: the
// text is cut into byte ranges, each range is classed as a section, a key or something else, and
// lookups and edits go by that class. Reading fetches the text once and looks up one key after
// another, with a fallback for what is absent. Writing starts from the file's present text, passes
// it through a chain of single-key edits, each working on the result of the one before, and
// replaces the file at the end. Nothing is cached between calls.
constexpr const char* kWindowSection = "Quarnel";

// Byte offsets into the text they were cut from, so they no longer fit once that text is edited.
// "a=1\r\nb" gives {0, 3, 5} and {5, 6, 6}: the gap between end and next is the line's own ending,
// and no gap means that the text stops there.
struct Line {
    qsizetype begin;  // first byte
    qsizetype end;    // one past the content: before the "\n", or before "\r\n"
    qsizetype next;   // start of the following line, or the text's size
};

// An empty text gives no lines, and a newline at the very end adds no empty line after it.
QList<Line> Lines(const QByteArray& text) {
    QList<Line> lines;
    qsizetype begin = 0;
    while (begin < text.size()) {
        qsizetype newline = text.indexOf('\n', begin);
        qsizetype next = newline < 0 ? text.size() : newline + 1;
        qsizetype end = newline < 0 ? text.size() : newline;
        // On an empty line the byte before `end` belongs to the line before, or lies outside the
        // text, hence the check against `begin`.
        if (end > begin && text[end - 1] == '\r') --end;
        lines.append({begin, end, next});
        begin = next;
    }
    return lines;
}

// Other covers blank lines, comments and whatever cannot be read; such lines are passed over but
// kept by an edit.
enum class Kind { Other, Section, Key };

struct Parsed {
    Kind kind = Kind::Other;
    QByteArray name;
    QByteArray value;
};

// Blanks around the line are cut first, so indented sections, keys and comments count too. A
// comment mark matters only at the line's start: "a=1 ; x" has the value "1 ; x".
Parsed Parse(const QByteArray& text, const Line& line) {
    Parsed parsed;
    const QByteArray content = text.mid(line.begin, line.end - line.begin).trimmed();
    if (content.startsWith('[')) {
        const qsizetype close = content.indexOf(']');
        // Without a closing bracket the line is Other, and the section before it goes on. Text
        // after the bracket is ignored.
        if (close > 0) {
            parsed.kind = Kind::Section;
            parsed.name = content.mid(1, close - 1).trimmed();
        }
        return parsed;
    }
    if (content.startsWith(';') || content.startsWith('#')) return parsed;
    const qsizetype equals = content.indexOf('=');
    // The first "=" splits, so "a=b=c" has the value "b=c"; a line that begins with "=" has no
    // name and stays Other.
    if (equals > 0) {
        parsed.kind = Kind::Key;
        parsed.name = content.left(equals).trimmed();
        parsed.value = content.mid(equals + 1).trimmed();
    }
    return parsed;
}

bool SameName(const QByteArray& a, const char* b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

bool IsBlank(const QByteArray& text, const Line& line) {
    return text.mid(line.begin, line.end - line.begin).trimmed().isEmpty();
}

}  // namespace

QString SettingsFilePath() {
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    // The XDG rules ignore a relative path here.
    if (base.isEmpty() || QDir::isRelativePath(base)) base = QDir::homePath() + QStringLiteral("/.config");
    return base + QStringLiteral("/quarnel/quarnel.ini");
}

QByteArray ReadSettingsText(const QString& path, bool* whole) {
    if (whole) *whole = true;
    // Only regular files: a FIFO or a device in its place must not block or flood the start.
    if (!QFileInfo(path).isFile()) return QByteArray();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return QByteArray();
    QByteArray text = file.read(kSettingsReadLimit + 1);
    if (text.size() > kSettingsReadLimit) {
        if (whole) *whole = false;
        text.truncate(kSettingsReadLimit);
        text.truncate(text.lastIndexOf('\n') + 1);  // no half line
    }
    return text;
}

bool WriteSettingsText(const QString& path, const QByteArray& text, QString* error) {
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder)) {
        *error = QStringLiteral("cannot create the folder ") + folder;
        return false;
    }
    // QSaveFile writes a temporary file and renames it over the old one only when all went well.
    QSaveFile file(path);
    // The three steps run in order and stop at the first failure. Without a successful commit()
    // the temporary file is dropped and the old file stays as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit()) {
        *error = file.errorString();
        return false;
    }
    return true;
}

// The first match wins, and sections of the same name are searched as if they were one. A key that
// is present with nothing after its "=" gives an empty value, not the fallback; the fallback
// itself is not cut to `limit`.
QByteArray ProfileValue(const QByteArray& text, const char* section, const char* key, const char* fallback,
                        qsizetype limit) {
    bool inSection = false;
    for (const Line& line : Lines(text)) {
        const Parsed parsed = Parse(text, line);
        if (parsed.kind == Kind::Section)
            inSection = SameName(parsed.name, section);
        else if (parsed.kind == Kind::Key && inSection && SameName(parsed.name, key))
            return parsed.value.left(limit);
    }
    return QByteArray(fallback);
}

// Replaces the same line that ProfileValue would find, so the new value is the one read back.
// `value` goes in as it is: the caller must keep line breaks out of it, or the rest would become a
// line of its own.
QByteArray WithProfileValue(const QByteArray& text, const char* section, const char* key, const QByteArray& value) {
    const QByteArray entry = QByteArray(key) + '=' + value;
    const QList<Line> lines = Lines(text);
    qsizetype insertAfter = -1;  // last non-blank line of the first matching section
    int sectionsFound = 0;
    bool inSection = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const Line& line = lines[i];
        const Parsed parsed = Parse(text, line);
        if (parsed.kind == Kind::Section) {
            inSection = SameName(parsed.name, section);
            // The place starts at the header itself, so a section without content gets its key
            // right below it.
            if (inSection && ++sectionsFound == 1) insertAfter = i;
            continue;
        }
        if (!inSection) continue;
        // The cut ends at `end`, not `next`, so the line keeps its own "\n" or "\r\n".
        if (parsed.kind == Kind::Key && SameName(parsed.name, key))
            return text.left(line.begin) + entry + text.mid(line.end);
        // Blank lines do not move the place: in "[Quarnel]\na=1\n\n[Other]" a new key goes right
        // after "a=1", and the empty line still parts the two sections.
        if (sectionsFound == 1 && !IsBlank(text, line)) insertAfter = i;
    }

    if (insertAfter >= 0) {
        const Line& line = lines[insertAfter];
        // The new line takes the ending of the line it follows, so a file with "\r\n" stays
        // uniform there.
        const QByteArray eol = line.next - line.end == 2 ? QByteArray("\r\n") : QByteArray("\n");
        if (text[line.next - 1] != '\n') return text + eol + entry + eol;  // the file ends without a newline
        return text.left(line.next) + entry + eol + text.mid(line.next);
    }

    // No such section yet: it goes at the end, parted from earlier text by an empty line. An empty
    // text gets no leading blank line.
    QByteArray out = text;
    if (!out.isEmpty()) {
        if (!out.endsWith('\n')) out += '\n';
        out += '\n';
    }
    return out + '[' + section + "]\n" + entry + '\n';
}

namespace {

// The stored value of one key of the window's section, checked as it is taken.
class SectionReader {
public:
    SectionReader(const QByteArray& text, WindowSettings* settings) : m_text(text), m_settings(settings) {}

    // The value, or "" when the key is absent.
    QByteArray Value(const char* key, qsizetype limit = kProfileValueLimit) const {
        return ProfileValue(m_text, kWindowSection, key, "", limit);
    }
    // YES or NO in any case; `fallback` when absent or not understood.
    bool YesNo(const char* key, bool fallback) {
        const QByteArray value = Value(key).toUpper();
        if (value == "YES" || value == "NO") return value == "YES";
        Unknown(key, value);
        return fallback;
    }
    // The index of the value in `names` (any case), or `fallback`.
    int32_t Named(const char* key, const char* const* names, int32_t count, int32_t fallback) {
        const QByteArray value = Value(key);
        for (int32_t i = 0; i < count; ++i)
            if (value.compare(names[i], Qt::CaseInsensitive) == 0) return i;
        Unknown(key, value);
        return fallback;
    }
    // A present value that is not understood: its key is noted, once; an absent key is no fault.
    void Unknown(const char* key, const QByteArray& value) {
        if (value.isEmpty() && !Present(key)) return;
        if (!m_settings->unknownValues.contains(key)) m_settings->unknownValues.append(key);
    }

private:
    bool Present(const char* key) const { return ProfileValue(m_text, kWindowSection, key, "\n") != "\n"; }

    const QByteArray& m_text;
    WindowSettings* m_settings;
};

constexpr const char* kDialectNames[] = {"classic", "modern", "auto", "fanuc"};  // in kDialect order
constexpr const char* kColourNames[kColourModeCount] = {"default", "depth", "tool", "feed", "feature"};
constexpr const char* kPairLetters[] = {"XY", "XZ"};
constexpr const char* kThemeNames[] = {"auto", "light", "dark"};  // in kTheme order

}  // namespace

WindowSettings ReadWindowSettings() {
    WindowSettings settings;
    const QByteArray text = ReadSettingsText(SettingsFilePath(), &settings.readWhole);
    SectionReader read(text, &settings);
    settings.inverted = read.YesNo("Inverted", false);
    settings.axisLetters = kPairLetters[read.Named("Coordinates", kPairLetters, 2, 0)];
    settings.oblique = read.YesNo("Oblique", false);
    settings.lastFolder = QFile::decodeName(read.Value("LastFolder", kPathValueLimit));
    settings.originMark = read.YesNo("OriginMark", false);
    settings.scaleBar = read.YesNo("ScaleBar", false);
    settings.listing = read.YesNo("Listing", false);
    const QByteArray width = read.Value("ListingWidth");
    bool number = false;
    settings.listingWidth = width.toInt(&number);
    if (!number || settings.listingWidth < 1 || settings.listingWidth > 16000) {
        settings.listingWidth = 0;
        read.Unknown("ListingWidth", width);
    }
    settings.dialect = read.Named("Dialect", kDialectNames, 4, kDialectAuto);
    settings.figuresPanel = read.YesNo("FiguresPanel", false);
    settings.machineState = read.YesNo("MachineState", false);
    settings.colourMode = read.Named("Colours", kColourNames, kColourModeCount, kColourModeDefault);
    settings.subroutineFolders = read.Value("SubroutineFolders", kPathValueLimit);
    settings.toolTable = QFile::decodeName(read.Value("ToolTable", kPathValueLimit));
    settings.theme = read.Named("Theme", kThemeNames, 3, kThemeAuto);
    for (int i = 1; i <= kRecentFileCount; ++i) {
        const QByteArray path = read.Value(("RecentFile" + QByteArray::number(i)).constData(), kPathValueLimit);
        if (!path.isEmpty()) settings.recentFiles << QFile::decodeName(path);
    }
    const QByteArray printView = read.Value("PrintView");
    if (FindAxisPair(printView.toStdString())) settings.printView = printView;
    else read.Unknown("PrintView", printView);
    settings.printColours = read.Named("PrintColours", kColourNames, kColourModeCount, kColourModeFeature);
    settings.printTravel = read.YesNo("PrintTravel", false);
    settings.retractionMarks = read.YesNo("Retractions", false);
    settings.blockDelete = read.YesNo("BlockDelete", false);
    settings.decimalPointOld = read.YesNo("OldDecimalPoint", false);
    settings.simulate = read.YesNo("Simulate", false);
    settings.geometry = read.Value("WindowGeometry");
    if (!ParseGeometry(settings.geometry.constData())) {
        read.Unknown("WindowGeometry", settings.geometry);
        settings.geometry.clear();
    }
    return settings;
}

QString SettingsNotice(const WindowSettings& settings) {
    QStringList parts;
    if (!settings.readWhole)
        parts << QCoreApplication::translate(
                     "SettingsNotice", "the settings file is over %1 KiB: only its start was read, and it is not written back")
                     .arg(kSettingsReadLimit / 1024);
    if (!settings.unknownValues.isEmpty())
        parts << QCoreApplication::translate("SettingsNotice", "settings not understood, their defaults used: %1")
                     .arg(QString::fromLatin1(settings.unknownValues.join(", ")));
    return parts.join(QStringLiteral("; "));
}

bool WriteWindowSettings(const WindowSettings& settings, QString* error) {
    const QString path = SettingsFilePath();
    bool whole = true;
    QByteArray text = ReadSettingsText(path, &whole);
    // Written back from its start, a larger file would lose what lies past the limit.
    if (!settings.readWhole || !whole) {
        *error = QStringLiteral("the file is over %1 KiB and is left as it is").arg(kSettingsReadLimit / 1024);
        return false;
    }
    text = WithProfileValue(text, kWindowSection, "Inverted", settings.inverted ? "YES" : "NO");
    text = WithProfileValue(text, kWindowSection, "Coordinates", settings.axisLetters);
    // Only once a folder has been used; a name with a line break cannot stand in an INI line.
    const QByteArray folder = QFile::encodeName(settings.lastFolder);
    if (!folder.isEmpty() && !folder.contains('\n') && !folder.contains('\r'))
        text = WithProfileValue(text, kWindowSection, "LastFolder", folder);
    // The marks' keys once either was turned on, so that the default file keeps its two keys.
    const auto markKey = [&](const char* key, bool on) {
        if (on || !ProfileValue(text, kWindowSection, key, "").isEmpty())
            text = WithProfileValue(text, kWindowSection, key, on ? "YES" : "NO");
    };
    markKey("Oblique", settings.oblique);
    markKey("OriginMark", settings.originMark);
    markKey("ScaleBar", settings.scaleBar);
    markKey("Listing", settings.listing);
    if (settings.listingWidth > 0)
        text = WithProfileValue(text, kWindowSection, "ListingWidth", QByteArray::number(settings.listingWidth));
    markKey("FiguresPanel", settings.figuresPanel);
    markKey("MachineState", settings.machineState);
    markKey("BlockDelete", settings.blockDelete);
    markKey("OldDecimalPoint", settings.decimalPointOld);
    markKey("Simulate", settings.simulate);
    const int32_t colours = settings.colourMode >= 0 && settings.colourMode < kColourModeCount ? settings.colourMode : 0;
    if (colours != kColourModeDefault || !ProfileValue(text, kWindowSection, "Colours", "").isEmpty())
        text = WithProfileValue(text, kWindowSection, "Colours", kColourNames[colours]);
    // Likewise the reading, once another than the automatic choice was chosen.
    if (settings.dialect != kDialectAuto || !ProfileValue(text, kWindowSection, "Dialect", "").isEmpty()) {
        const int32_t dialect = settings.dialect >= 0 && settings.dialect <= kDialectFanuc ? settings.dialect : kDialectAuto;
        text = WithProfileValue(text, kWindowSection, "Dialect", kDialectNames[dialect]);
    }
    // The tool table once one was chosen, empty once none is; a name with a line break is not written.
    const QByteArray table = QFile::encodeName(settings.toolTable);
    const bool stored = !ProfileValue(text, kWindowSection, "ToolTable", "").isEmpty();
    if ((!table.isEmpty() || stored) && !table.contains('\n') && !table.contains('\r'))
        text = WithProfileValue(text, kWindowSection, "ToolTable", table);
    const int32_t theme = settings.theme >= kThemeAuto && settings.theme <= kThemeDark ? settings.theme : kThemeAuto;
    if (theme != kThemeAuto || !ProfileValue(text, kWindowSection, "Theme", "").isEmpty())
        text = WithProfileValue(text, kWindowSection, "Theme", kThemeNames[theme]);
    // The recent files once there are any; a place left empty is written empty.
    for (int i = 1; i <= kRecentFileCount; ++i) {
        const QByteArray key = "RecentFile" + QByteArray::number(i);
        const QByteArray path =
            i <= settings.recentFiles.size() ? QFile::encodeName(settings.recentFiles[i - 1]) : QByteArray();
        if (path.contains('\n') || path.contains('\r')) continue;
        if (!path.isEmpty() || !ProfileValue(text, kWindowSection, key.constData(), "").isEmpty())
            text = WithProfileValue(text, kWindowSection, key.constData(), path);
    }
    markKey("PrintTravel", settings.printTravel);
    markKey("Retractions", settings.retractionMarks);
    // A print's view and colours once the user chose others than the oblique view in features.
    const int32_t printColours = settings.printColours >= 0 && settings.printColours < kColourModeCount
                                     ? settings.printColours : kColourModeFeature;
    if (printColours != kColourModeFeature || !ProfileValue(text, kWindowSection, "PrintColours", "").isEmpty())
        text = WithProfileValue(text, kWindowSection, "PrintColours", kColourNames[printColours]);
    if (settings.printView != "ISO" || !ProfileValue(text, kWindowSection, "PrintView", "").isEmpty())
        text = WithProfileValue(text, kWindowSection, "PrintView", settings.printView);
    if (!settings.geometry.isEmpty()) text = WithProfileValue(text, kWindowSection, "WindowGeometry", settings.geometry);
    return WriteSettingsText(path, text, error);
}
