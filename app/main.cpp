// SPDX-License-Identifier: MIT
// Entry point: the window, or one of the headless modes of the command line.
#include <cstdio>
#include <cstdlib>

#include "app/app_language.h"
#include "app/quarnel_app.h"
#include "services/command_line.h"
#include "services/compare_run.h"
#include "services/picture_export.h"
#include "services/headless_run.h"
#include "services/runtime_dir.h"
#include "services/simulation_run.h"
#include "services/thumbnail.h"
#include "platform/signal_cleanup.h"
#include "window/version.h"

int main(int argc, char** argv) {
    // SIGTERM, SIGINT and SIGHUP remove the runtime folder and a temporary picture before the end,
    // set before any thread starts.
    SignalCleanupInstall();
    CommandLine line = ParseCommandLine(argc, argv);
    const bool headless = line.mode == LaunchMode::Info || line.mode == LaunchMode::Json ||
                          line.mode == LaunchMode::Png || line.mode == LaunchMode::Svg;
    if (headless && !line.compareName.empty()) {
        const PrivateRuntimeDir runtime;
        return RunCompare(argc, argv, line);
    }
    if (line.simulate && (line.mode == LaunchMode::Info || line.mode == LaunchMode::Json || line.mode == LaunchMode::Png)) {
        const PrivateRuntimeDir runtime;
        return RunSimulation(argc, argv, line);
    }
    switch (line.mode) {
    case LaunchMode::Help:
        fputs(AppLanguage().Text("CommandLine", UsageText()).toLocal8Bit().constData(), stdout);
        return 0;
    case LaunchMode::Version:
        puts(VersionText());
        return 0;
    case LaunchMode::UsageError: {
        const AppLanguage language;
        const QString error = language.Text("CommandLine", line.errorFormat)
                                  .replace(QLatin1String("%1"), QString::fromLocal8Bit(line.errorValue.c_str()));
        fprintf(stderr, "quarnel: %s\n%s", error.toLocal8Bit().constData(),
                language.Text("CommandLine", UsageText()).toLocal8Bit().constData());
        return 2;
    }
    case LaunchMode::Info:
        return RunInfo(line);
    case LaunchMode::Json:
        return RunJson(line);
    case LaunchMode::Png:
    case LaunchMode::Svg: {
        // Qt's font and platform set-up wants a runtime folder of ours: without one it warns on stderr.
        const PrivateRuntimeDir runtime;
        return ExportPicture(argc, argv, line);
    }
    case LaunchMode::Thumbnail: {
        const PrivateRuntimeDir runtime;
        return WriteThumbnail(argc, argv, line);
    }
    case LaunchMode::Window:
        break;
    }
    // Without a runtime folder of ours Qt warns on stderr; a Wayland display's socket is in the
    // folder named, which then stays.
    const char* wayland = getenv("WAYLAND_DISPLAY");
    const PrivateRuntimeDir runtime(wayland && *wayland && *wayland != '/');
    return RunWindow(argc, argv, line);
}
