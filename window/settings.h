// SPDX-License-Identifier: MIT
// The viewer's settings file: a small INI file in the user's configuration folder, read and
// rewritten line by line so that sections, keys and comments of others stay as they were.
#pragma once
#include <QByteArray>
#include <QByteArrayList>
#include <QString>
#include <QStringList>
#include <cstdint>

#include "state/view_request.h"

// A larger file is not one we wrote: only its first 64 KiB (whole lines) are read, and the file is
// left as it is.
constexpr qsizetype kSettingsReadLimit = 64 * 1024;
// Longer values are cut to this many bytes.
constexpr qsizetype kProfileValueLimit = 98;
// The limit for a value that holds a path: Linux's PATH_MAX.
constexpr qsizetype kPathValueLimit = 4096;

// $XDG_CONFIG_HOME/quarnel/quarnel.ini, or ~/.config/quarnel/quarnel.ini.
QString SettingsFilePath();

// The file's text, at most kSettingsReadLimit bytes; empty if it is missing or unreadable. *whole,
// when given, is false for a file over the limit, of which only the first whole lines are returned.
QByteArray ReadSettingsText(const QString& path, bool* whole = nullptr);

// Replaces the file in one step, creating its folder; false and a reason in *error on failure.
bool WriteSettingsText(const QString& path, const QByteArray& text, QString* error);

// The value of `key` in `section`, blanks around it removed and cut to `limit` bytes; `fallback`
// when the key is absent. Names are compared without regard to ASCII case.
QByteArray ProfileValue(const QByteArray& text, const char* section, const char* key, const char* fallback,
                        qsizetype limit = kProfileValueLimit);

// `text` with `key` in `section` set to `value`: the key's line replaced, else the key added after
// the section's last line, else the section appended; every other line kept byte for byte.
QByteArray WithProfileValue(const QByteArray& text, const char* section, const char* key, const QByteArray& value);

constexpr int kRecentFileCount = 10;  // the programs "Open recent" offers

// What the window keeps between sessions, in the file's [Quarnel] section.
struct WindowSettings {
    bool inverted = false;          // the pair is shown inverted: YX or ZX
    bool oblique = false;           // the oblique view in place of the pair (its angles are not kept)
    QByteArray axisLetters = "XY";  // "XY", "XZ", or the stored text
    QString lastFolder;             // of the last open, drop or save; empty: none yet
    bool originMark = false;        // the program's zero marked over the picture
    bool scaleBar = false;          // a scale bar over the picture
    bool listing = false;           // the program's text beside the picture
    int listingWidth = 0;           // its width in pixels; 0: not set yet
    int32_t dialect = kDialectAuto;  // the reading: "Dialect=classic", "Dialect=modern"; unset: kDialectAuto
    QByteArray geometry;            // "x y width height" of the window; empty: not shown yet
    bool figuresPanel = false;      // the figures panel is shown ("FiguresPanel=YES")
    bool machineState = false;      // the machine state pane under the listing ("MachineState=YES")
    int32_t colourMode = 0;         // kColourMode...: the path's colours ("Colours=depth")
    QByteArray subroutineFolders;   // folders of outside subroutines, ':' between them; read, never written
    QString toolTable;              // the tool table the modern reading takes tools from; empty: none
    int32_t theme = 0;              // kTheme...: the picture's colours ("Theme=auto", "light", "dark")
    QStringList recentFiles;        // the programs opened last, the latest first ("RecentFile1"...)
    // A print's view (a program that extrudes), kept apart from the others': the pair or "ISO", the
    // colours, its travel drawn, its retractions marked.
    QByteArray printView = "ISO";
    int32_t printColours = kColourModeFeature;
    bool printTravel = false;
    bool retractionMarks = false;
    bool blockDelete = false;       // the Fanuc reading skips the blocks that begin with / ("BlockDelete=YES")
    bool decimalPointOld = false;   // the Fanuc reading's old decimal-point rule ("OldDecimalPoint=YES")
    bool simulate = false;          // the picture shows the simulated part ("Simulate=YES")

    // What the read found, never written: a file over the read limit is left as it is for the
    // session; a key whose value is not understood has its default.
    bool readWhole = true;
    QByteArrayList unknownValues;   // the keys, in the file's order of the fields above
};

// Returns the stored settings. Values are taken in any case: YES or NO; Coordinates XY or XZ;
// Dialect classic, modern or auto; Colours default, depth, tool or feed; ListingWidth 1 to 16000;
// WindowGeometry "x y width height"; ToolTable and LastFolder any path. An absent key gives its default; any other value gives its
// default too, and its key in unknownValues.
WindowSettings ReadWindowSettings();

// What the window tells of the read: the file not read whole and not written back, the keys whose
// values were not understood; empty when all was read.
QString SettingsNotice(const WindowSettings& settings);

// Stores `settings` in the settings file, its other lines kept; false with a reason in *error. A
// file not read whole, when read, or over the read limit now, is left as it is: false with the reason.
bool WriteWindowSettings(const WindowSettings& settings, QString* error);
