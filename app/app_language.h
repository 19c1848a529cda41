// SPDX-License-Identifier: MIT
// The user's language: Quarnel's own translation and Qt's, chosen by the locale (LANGUAGE, LC_ALL,
// LC_MESSAGES, LANG), for the command line's texts and for the window.
#pragma once
#include <QLocale>
#include <QString>
#include <QTranslator>

class QCoreApplication;

class AppLanguage {
public:
    // Loads the translations of the system locale; English (none loaded) where there are none.
    AppLanguage();
    // The translations of `locale` from `folder` (Quarnel's) and Qt's own place.
    AppLanguage(const QLocale& locale, const QString& folder);

    // The text translated in its context; usable before the application object exists.
    QString Text(const char* context, const char* text) const;

    // Gives both translations to the application, for tr() and Qt's own dialogs.
    void Install(QCoreApplication* app);

    // Where Quarnel's .qm files are: beside the program in a build, else in share/quarnel.
    static QString Folder();

private:
    QTranslator m_own;
    QTranslator m_qt;
};
