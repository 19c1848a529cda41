// SPDX-License-Identifier: MIT
// The translations: loaded by the locale for the window and the command line, whole in their
// placeholders, and never reaching the status texts or the figures.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>

#include "app/app_language.h"
#include "window/quarnel_dlg.h"
#include "window_support.h"

namespace {

// Checks the translations at three levels: the .ts sources read as XML, a window built under one
// locale, and the program run as a process with a chosen LANG. The language table drives all of
// them: its name picks the .ts file, the QLocale and the LANG value, and its two texts are what
// the menu and the help must show. The process cases first take the output under "C" as a
// reference and check that it is plausible, then hold each language's output against it. Help and
// error messages must change with the language, while the --info and --json output must stay equal
// byte for byte.
struct Language {
    const char* name;
    const char* open;   // the menu's "Open..."
    const char* usage;  // the start of --help
};

// A language added here joins every case below. The texts must match the translations letter for
// letter, down to the blank before the French colon.
const Language kLanguages[] = {
    {"de", "Öffnen...", "Aufruf: quarnel"},
    {"fr", "Ouvrir...", "Usage : quarnel"},
    {"es", "Abrir...", "Uso: quarnel"},
};

struct Message {
    QString context, source, translation;
};

// Collects the messages in file order. A file that does not open gives an empty list, which the
// caller has to tell from a file without faults.
QList<Message> ReadTs(const QString& path) {
    QList<Message> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return messages;
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    bool numerus = false;
    while (!xml.atEnd()) {
        // False here mostly means that an element such as a message has just closed, so reading
        // goes on; only the end of TS stops it early.
        if (!xml.readNextStartElement()) {
            if (xml.isEndElement() && xml.name() == QLatin1String("TS")) break;
            continue;
        }
        // readElementText leaves the reader on the closing tag of the same name, so at most one of
        // these branches acts in a round.
        if (xml.name() == QLatin1String("name")) context = xml.readElementText();
        // Set anew by each message. In a plural the translation element is entered rather than
        // read as text, because readElementText reports an error when it meets child elements.
        if (xml.name() == QLatin1String("message")) numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
        // The empty braces drop the translation of the message before, so nothing carries over.
        if (xml.name() == QLatin1String("source")) message = {context, xml.readElementText(), {}};
        // A plural's translation holds one form per number, each read as a message of its own.
        if (xml.name() == QLatin1String(numerus ? "numerusform" : "translation")) {
            message.translation = xml.readElementText();
            messages.append(message);
        }
    }
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ":" << xml.lineNumber() << ": " << xml.errorString().toStdString();
    return messages;
}

// A set, so order and repeats do not count: "%2 of %1 (%1)" gives %1 and %2. Only one digit is
// taken, and a plural's %n is not matched.
QSet<QString> Placeholders(const QString& text) {
    QSet<QString> found;
    static const QRegularExpression pattern(QStringLiteral("%[1-9]"));
    for (auto match = pattern.globalMatch(text); match.hasNext();) found.insert(match.next().captured());
    return found;
}

// The three variables removed take precedence over LANG; one left over from the session running
// the tests would decide the language instead.
QProcessEnvironment LanguageEnvironment(const char* lang) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"}) environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("LANG"), QString::fromLatin1(lang));
    return environment;
}

// Blocks for up to 30 seconds and returns standard output alone. Standard error is handed over
// only if the caller passes a place for it, and the exit status is not reported.
QByteArray RunQuarnel(const QStringList& arguments, const char* lang, QByteArray* error = nullptr) {
    QProcess process;
    process.setProcessEnvironment(LanguageEnvironment(lang));
    process.start(QStringLiteral(QUARNEL_BINARY), arguments);
    process.waitForFinished(30000);
    if (error) *error = process.readAllStandardError();
    return process.readAllStandardOutput();
}

// Gives "de_DE.UTF-8" for "de". This works only for languages whose country code is the language
// code in capitals.
QByteArray LangOf(const Language& language) {
    return QByteArray(language.name) + "_" + QByteArray(language.name).toUpper() + ".UTF-8";
}

// The options the help lists, in its order: the first word of each line that begins with "  --".
QStringList HelpOptions(const QString& help) {
    QStringList options;
    // Without mid(2) the first section would be the empty text before the leading blank. A line
    // starting "  --size N" gives "--size".
    for (const QString& line : help.split(QLatin1Char('\n')))
        if (line.startsWith(QLatin1String("  --"))) options << line.mid(2).section(QLatin1Char(' '), 0, 0);
    return options;
}

class TranslatedWindow : public WindowFixture, public ::testing::WithParamInterface<Language> {};

}  // namespace

TEST(Translations, EveryTextKeepsItsPlaceholdersAndIsFinished) {
    for (const Language& language : kLanguages) {
        const QString path = QStringLiteral(QUARNEL_SOURCE_DIR "/app/translations/quarnel_%1.ts").arg(language.name);
        const QList<Message> messages = ReadTs(path);
        // Keeps the loop from passing on nothing: an unreadable file yields no messages and so no
        // failed check.
        ASSERT_GT(messages.size(), 100) << path.toStdString();
        for (const Message& message : messages) {
            EXPECT_FALSE(message.translation.isEmpty()) << language.name << ": " << message.source.toStdString();
            // Compared as sets, so a translation may reorder its placeholders but may neither lose
            // one nor bring in a new one.
            EXPECT_EQ(Placeholders(message.source), Placeholders(message.translation))
                << language.name << ": " << message.translation.toStdString();
        }
    }
}

// The translators leave the application with the language object, so the next case starts in English.
TEST_P(TranslatedWindow, MenusSpeakTheLocalesLanguage) {
    // Installed before the dialog is built, so that texts set during construction already pass
    // through the translators. Being declared first, it also outlives the dialog.
    AppLanguage language(QLocale(QString::fromLatin1(GetParam().name)), QStringLiteral(QUARNEL_TRANSLATIONS));
    language.Install(qApp);
    CQuarnelDlg dialog;
    QStringList texts;
    for (const QAction* action : dialog.findChildren<QAction*>()) texts << action->text();
    EXPECT_TRUE(texts.contains(QString::fromUtf8(GetParam().open))) << texts.join(QLatin1Char('|')).toStdString();
    // The English text must be gone as well, which catches an action left untranslated beside a
    // translated one.
    EXPECT_FALSE(texts.contains(QStringLiteral("Open...")));
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslatedWindow, ::testing::ValuesIn(kLanguages),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Translations, CommandLineHelpIsTranslatedAndTheStatusTextsAreNot) {
    const QString program = QStringLiteral(QUARNEL_SOURCE_DIR "/examples/bracket.nc");
    const QByteArray english = RunQuarnel({QStringLiteral("--info"), program}, "C");
    // Stops here if the reference is not real output; two empty outputs would otherwise compare as
    // equal below.
    ASSERT_TRUE(english.startsWith("viewing completed\nDimensions:")) << english.toStdString();
    EXPECT_TRUE(RunQuarnel({QStringLiteral("--help")}, "C").startsWith("Usage: quarnel"));
    for (const Language& language : kLanguages) {
        const QByteArray lang = LangOf(language);
        EXPECT_TRUE(RunQuarnel({QStringLiteral("--help")}, lang.constData()).startsWith(language.usage)) << language.name;
        EXPECT_EQ(RunQuarnel({QStringLiteral("--info"), program}, lang.constData()), english) << language.name;
        const QByteArray json = RunQuarnel({QStringLiteral("--json"), program}, lang.constData());
        EXPECT_EQ(json, RunQuarnel({QStringLiteral("--json"), program}, "C")) << language.name;
        QByteArray error;
        // A size of 3 is refused, and the complaint goes to standard error. The refused value must
        // appear in straight or French quotation marks, and the English wording must not.
        RunQuarnel({QStringLiteral("--size"), QStringLiteral("3")}, lang.constData(), &error);
        EXPECT_TRUE(error.contains("\"3\"") || error.contains("« 3 »")) << error.toStdString();
        EXPECT_FALSE(error.contains("bad size")) << error.toStdString();
    }
}

// A translated help lists every option the English one does, in the same order, within 80 columns,
// its descriptions starting at column 21 beside the option or on the line below it.
TEST(Translations, HelpListsEveryOptionInItsColumn) {
    const QStringList options = HelpOptions(QString::fromUtf8(RunQuarnel({QStringLiteral("--help")}, "C")));
    // Guards the comparison below against two empty lists.
    ASSERT_GT(options.size(), 20);
    const QString indent(21, QLatin1Char(' '));
    // True if the text has a blank just before index `at` and something else on it. Indexes count
    // from 0, so 21 characters stand before the description.
    const auto startsText = [](const QString& text, qsizetype at) {
        return text.size() > at && text[at - 1] == QLatin1Char(' ') && text[at] != QLatin1Char(' ');
    };
    for (const Language& language : kLanguages) {
        const QString help = QString::fromUtf8(RunQuarnel({QStringLiteral("--help")}, LangOf(language).constData()));
        // Joined into one string, so a failure prints both whole lists and a change of order shows
        // as well as a missing option.
        EXPECT_EQ(HelpOptions(help).join(QLatin1Char(' ')).toStdString(), options.join(QLatin1Char(' ')).toStdString())
            << language.name;
        const QStringList lines = help.split(QLatin1Char('\n'));
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const QString& line = lines[i];
            // The size is that of the decoded QString, so "ö" counts once and not as its two UTF-8
            // bytes.
            EXPECT_LE(line.size(), 80) << language.name << ": " << line.toStdString();
            if (line.startsWith(QLatin1String("  --"))) {
                // An option too long to leave a blank before index 21 must have its description on
                // the next line; the index test keeps the last line from reading past the list.
                EXPECT_TRUE(startsText(line, 21) || (i + 1 < lines.size() && lines[i + 1].startsWith(indent)))
                    << language.name << ": " << line.toStdString();
            } else if (line.startsWith(QLatin1Char(' '))) {
                // Other indented lines continue a description: exactly 21 blanks, as a 22nd would
                // put a blank on index 21.
                EXPECT_TRUE(line.startsWith(indent) && startsText(line, 21)) << language.name << ": " << line.toStdString();
            }
        }
    }
}
