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

struct Language {
    const char* name;
    const char* open;   // the menu's "Open..."
    const char* usage;  // the start of --help
};

const Language kLanguages[] = {
    {"de", "Öffnen...", "Aufruf: quarnel"},
    {"fr", "Ouvrir...", "Usage : quarnel"},
    {"es", "Abrir...", "Uso: quarnel"},
};

struct Message {
    QString context, source, translation;
};

QList<Message> ReadTs(const QString& path) {
    QList<Message> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return messages;
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    while (!xml.atEnd()) {
        if (!xml.readNextStartElement()) continue;
        if (xml.name() == QLatin1String("name")) context = xml.readElementText();
        if (xml.name() == QLatin1String("source")) message = {context, xml.readElementText(), {}};
        if (xml.name() == QLatin1String("translation")) {
            message.translation = xml.readElementText();
            messages.append(message);
        }
    }
    return messages;
}

QSet<QString> Placeholders(const QString& text) {
    QSet<QString> found;
    static const QRegularExpression pattern(QStringLiteral("%[1-9]"));
    for (auto match = pattern.globalMatch(text); match.hasNext();) found.insert(match.next().captured());
    return found;
}

QProcessEnvironment LanguageEnvironment(const char* lang) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"}) environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("LANG"), QString::fromLatin1(lang));
    return environment;
}

QByteArray RunQuarnel(const QStringList& arguments, const char* lang, QByteArray* error = nullptr) {
    QProcess process;
    process.setProcessEnvironment(LanguageEnvironment(lang));
    process.start(QStringLiteral(QUARNEL_BINARY), arguments);
    process.waitForFinished(30000);
    if (error) *error = process.readAllStandardError();
    return process.readAllStandardOutput();
}

class TranslatedWindow : public WindowFixture, public ::testing::WithParamInterface<Language> {};

}  // namespace

TEST(Translations, EveryTextKeepsItsPlaceholdersAndIsFinished) {
    for (const Language& language : kLanguages) {
        const QString path = QStringLiteral(QUARNEL_SOURCE_DIR "/app/translations/quarnel_%1.ts").arg(language.name);
        const QList<Message> messages = ReadTs(path);
        ASSERT_GT(messages.size(), 100) << path.toStdString();
        for (const Message& message : messages) {
            EXPECT_FALSE(message.translation.isEmpty()) << language.name << ": " << message.source.toStdString();
            EXPECT_EQ(Placeholders(message.source), Placeholders(message.translation))
                << language.name << ": " << message.translation.toStdString();
        }
    }
}

// The translators leave the application with the language object, so the next case starts in English.
TEST_P(TranslatedWindow, MenusSpeakTheLocalesLanguage) {
    AppLanguage language(QLocale(QString::fromLatin1(GetParam().name)), QStringLiteral(QUARNEL_TRANSLATIONS));
    language.Install(qApp);
    CQuarnelDlg dialog;
    QStringList texts;
    for (const QAction* action : dialog.findChildren<QAction*>()) texts << action->text();
    EXPECT_TRUE(texts.contains(QString::fromUtf8(GetParam().open))) << texts.join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(texts.contains(QStringLiteral("Open...")));
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslatedWindow, ::testing::ValuesIn(kLanguages),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Translations, CommandLineHelpIsTranslatedAndTheStatusTextsAreNot) {
    const QString program = QStringLiteral(QUARNEL_SOURCE_DIR "/examples/bracket.nc");
    const QByteArray english = RunQuarnel({QStringLiteral("--info"), program}, "C");
    ASSERT_TRUE(english.startsWith("viewing completed\nDimensions:")) << english.toStdString();
    EXPECT_TRUE(RunQuarnel({QStringLiteral("--help")}, "C").startsWith("Usage: quarnel"));
    for (const Language& language : kLanguages) {
        const QByteArray lang = QByteArray(language.name) + "_" + QByteArray(language.name).toUpper() + ".UTF-8";
        EXPECT_TRUE(RunQuarnel({QStringLiteral("--help")}, lang.constData()).startsWith(language.usage)) << language.name;
        EXPECT_EQ(RunQuarnel({QStringLiteral("--info"), program}, lang.constData()), english) << language.name;
        const QByteArray json = RunQuarnel({QStringLiteral("--json"), program}, lang.constData());
        EXPECT_EQ(json, RunQuarnel({QStringLiteral("--json"), program}, "C")) << language.name;
        QByteArray error;
        RunQuarnel({QStringLiteral("--size"), QStringLiteral("3")}, lang.constData(), &error);
        EXPECT_TRUE(error.contains("\"3\"") || error.contains("« 3 »")) << error.toStdString();
        EXPECT_FALSE(error.contains("bad size")) << error.toStdString();
    }
}
