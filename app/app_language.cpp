// SPDX-License-Identifier: MIT
// The user's language: Quarnel's translation and Qt's, loaded by the system locale.
#include "app/app_language.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>

AppLanguage::AppLanguage() : AppLanguage(QLocale::system(), Folder()) {}

AppLanguage::AppLanguage(const QLocale& locale, const QString& folder) {
    // English needs no file; a failed load leaves the translator empty, which returns nothing.
    (void)m_own.load(locale, QStringLiteral("quarnel"), QStringLiteral("_"), folder);
    (void)m_qt.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

QString AppLanguage::Text(const char* context, const char* text) const {
    const QString translated = m_own.translate(context, text);
    return translated.isEmpty() ? QString::fromUtf8(text) : translated;
}

void AppLanguage::Install(QCoreApplication* app) {
    if (!m_qt.isEmpty()) app->installTranslator(&m_qt);
    if (!m_own.isEmpty()) app->installTranslator(&m_own);
}

QString AppLanguage::Folder() {
    // The program's own path, known before the application object is made.
    const QString program = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    const QDir beside(QFileInfo(program).absolutePath());
    const QString built = beside.filePath(QStringLiteral("translations"));
    if (QFileInfo(built).isDir()) return built;
    return QDir::cleanPath(beside.filePath(QStringLiteral("../share/quarnel/translations")));
}
