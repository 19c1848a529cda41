// Entry point: the window, or one of the headless modes of the command line.
#include <cstdio>

#include "app/command_line.h"
#include "app/headless_export.h"
#include "app/headless_run.h"
#include "app/quarnel_app.h"
#include "app/thumbnail.h"

int main(int argc, char** argv) {
    CommandLine line = ParseCommandLine(argc, argv);
    switch (line.mode) {
    case LaunchMode::Help:
        fputs(UsageText(), stdout);
        return 0;
    case LaunchMode::Version:
        puts("Quarnel 1.0.0.1");
        return 0;
    case LaunchMode::UsageError:
        fprintf(stderr, "quarnel: %s\n%s", line.error.c_str(), UsageText());
        return 2;
    case LaunchMode::Info:
        return RunInfo(line);
    case LaunchMode::Png:
    case LaunchMode::Svg:
        return ExportPicture(argc, argv, line);
    case LaunchMode::Thumbnail:
        return WriteThumbnail(argc, argv, line);
    case LaunchMode::Window:
        break;
    }
    return RunWindow(argc, argv, line);
}
