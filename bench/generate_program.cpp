// SPDX-License-Identifier: MIT
// quarnel_generate LINES OUT: writes a large, realistic NC program for benchmarks and comparisons.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "bench/program_generator.h"

// Checks the arguments, opens the output, lets GenerateProgram write and turns its result into the
// exit status: 0 for success, 1 for an open or write failure, 2 for wrong usage.
int main(int argc, char** argv) {
    char* end = nullptr;
    long long lines = argc == 3 ? strtoll(argv[1], &end, 10) : -1;
    if (argc != 3 || lines < 0 || *end != '\0') {
        fputs("Usage: quarnel_generate LINES OUT\n"
              "Writes a deterministic NC program of LINES lines (CR LF ends) to OUT (\"-\": standard output).\n",
              stderr);
        return 2;
    }
    const bool toStdout = strcmp(argv[2], "-") == 0;
    FILE* out = toStdout ? stdout : fopen(argv[2], "wb");
    if (!out) {
        fprintf(stderr, "quarnel_generate: %s: %s\n", argv[2], strerror(errno));
        return 1;
    }
    long long bytes = GenerateProgram(lines, out);
    // Closing can still report a write error, so it counts as one; standard output stays open,
    // already flushed by GenerateProgram.
    if (!toStdout && fclose(out) != 0) bytes = -1;
    if (bytes < 0) {
        fprintf(stderr, "quarnel_generate: %s: write failed\n", argv[2]);
        return 1;
    }
    return 0;
}
