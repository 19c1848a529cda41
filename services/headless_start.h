// SPDX-License-Identifier: MIT
// Qt's start-up for the picture modes without a window, kept off the run's path.
#pragma once
#include <thread>

// Made once the application object is, destroyed before it (it joins its thread). The status font
// is looked up on a thread of its own while the run reads: the font database's first use reads the
// fontconfig set-up, some milliseconds the run's first status text would wait for. And Qt's plugin
// folders are left out, so that writing the PNG loads no image format plugins (PNG is Qt's own).
class HeadlessStart {
public:
    HeadlessStart();
    ~HeadlessStart();
    HeadlessStart(const HeadlessStart&) = delete;
    HeadlessStart& operator=(const HeadlessStart&) = delete;

private:
    std::jthread m_fonts;
};
