// SPDX-License-Identifier: MIT
// Qt's start-up for the picture modes without a window, kept off the run's path.
#include "services/headless_start.h"

#include <QCoreApplication>
#include <QStringList>
#include <pthread.h>
#include <system_error>

#include "devices/text_font.h"

HeadlessStart::HeadlessStart() {
    QCoreApplication::setLibraryPaths(QStringList());
    try {
        // QFontDatabase locks its own data: the run's first text waits for what is not done yet.
        m_fonts = std::jthread([] {
            pthread_setname_np(pthread_self(), "quarnel-fonts");
            (void)StatusFont();
        });
    } catch (const std::system_error&) {
        // Without a thread the run's first text looks the font up itself.
    }
}

HeadlessStart::~HeadlessStart() = default;
