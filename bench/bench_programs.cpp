// SPDX-License-Identifier: MIT
// Generated NC programs for the benchmarks, written once per process into a temporary folder.
#include "bench/bench_programs.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sys/stat.h>

#include "bench/program_generator.h"
#include "input/line_reader.h"
#include "input/word_scanner.h"
#include "state/view_state.h"

namespace {

std::string& Folder() {
    static std::string folder;
    if (folder.empty()) {
        std::string pattern = (std::filesystem::temp_directory_path() / "quarnel-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) {
            perror("quarnel_bench: mkdtemp");
            exit(1);
        }
        folder = pattern;
        atexit([] { std::filesystem::remove_all(Folder()); });
    }
    return folder;
}

}  // namespace

const std::string& ProgramFile(int64_t lines) {
    static std::map<int64_t, std::string> files;
    auto found = files.find(lines);
    if (found != files.end()) return found->second;
    std::string path = Folder() + "/program-" + std::to_string(lines) + ".nc";
    FILE* out = fopen(path.c_str(), "wb");
    if (!out || GenerateProgram(lines, out) < 0 || fclose(out) != 0) {
        fprintf(stderr, "quarnel_bench: cannot write %s\n", path.c_str());
        exit(1);
    }
    return files.emplace(lines, path).first->second;
}

int64_t FileBytes(const std::string& path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0 ? static_cast<int64_t>(info.st_size) : 0;
}

std::vector<std::string> CleanedLines(int64_t lines) {
    std::vector<std::string> result;
    LineReader reader{};
    if (FileOpenRead(ProgramFile(lines).c_str(), &reader.file) != 0) return result;
    char line[kLineBufferSize];
    while (ReadNextLine(&reader, line) == 0) {
        StripBlanks(line);
        result.emplace_back(line);
    }
    FileClose(reader.file);
    return result;
}

const std::vector<int64_t>& ProgramSizes() {
    static const std::vector<int64_t> sizes = {10000, 100000, 1000000};
    return sizes;
}
