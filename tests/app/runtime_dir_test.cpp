// SPDX-License-Identifier: MIT
// Tests of the headless runs' private files under a signal: SIGTERM, SIGINT or SIGHUP in the middle
// of --png, --svg or --thumbnail leaves nothing in TMPDIR, and the process ends by that signal.
#include "services/runtime_dir.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

// A program that keeps each mode busy for a second or more: full circles drawn in many segments.
class Signalled : public testing::TestWithParam<std::pair<const char*, int>> {
protected:
    static void SetUpTestSuite() {
        std::string pattern = (fs::temp_directory_path() / "quarnel-program-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        programFolder = pattern;
        std::ofstream out(programFolder + "/circles.nc");
        out << "G0X0Y0\n";
        for (int i = 0; i < 300000; ++i) out << "G2X0Y0I50J0\nG1X" << i % 7 << "Y0\n";
    }
    static void TearDownTestSuite() { fs::remove_all(programFolder); }

    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "quarnel-tmpdir-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        tmpdir = pattern;
    }
    void TearDown() override { fs::remove_all(tmpdir); }

    // Starts quarnel with TMPDIR set to the test's folder, no runtime folder, the ending signals at
    // their defaults (a shell's background job would ignore SIGINT) and its output discarded.
    pid_t Start(const std::vector<std::string>& arguments) {
        std::vector<std::string> environment{"TMPDIR=" + tmpdir};
        for (char** e = environ; *e; ++e) {
            const std::string entry = *e;
            const std::string name = entry.substr(0, entry.find('='));
            if (name != "TMPDIR" && name != "XDG_RUNTIME_DIR" && name != "QT_QPA_PLATFORM") environment.push_back(entry);
        }
        std::vector<char*> argv{const_cast<char*>(QUARNEL_BINARY)};
        for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        std::vector<char*> envp;
        for (std::string& e : environment) envp.push_back(e.data());
        envp.push_back(nullptr);

        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        sigset_t defaults;
        sigemptyset(&defaults);
        for (int s : {SIGTERM, SIGINT, SIGHUP}) sigaddset(&defaults, s);
        sigset_t none;
        sigemptyset(&none);
        posix_spawnattr_setsigdefault(&attributes, &defaults);
        posix_spawnattr_setsigmask(&attributes, &none);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        const std::string discarded = programFolder + "/output.txt";
        posix_spawn_file_actions_addopen(&actions, 1, discarded.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
        pid_t child = -1;
        const int error = posix_spawn(&child, QUARNEL_BINARY, &actions, &attributes, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&actions);
        posix_spawnattr_destroy(&attributes);
        EXPECT_EQ(error, 0) << strerror(error);
        return error == 0 ? child : -1;
    }

    // True once TMPDIR holds a name starting with each of `prefixes`, within about 20 s.
    bool AwaitEntries(const std::vector<std::string>& prefixes) const {
        for (int wait = 0; wait < 4000; ++wait) {
            size_t found = 0;
            for (const std::string& prefix : prefixes) {
                for (const auto& entry : fs::directory_iterator(tmpdir)) {
                    if (entry.path().filename().string().rfind(prefix, 0) == 0) {
                        ++found;
                        break;
                    }
                }
            }
            if (found == prefixes.size()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return false;
    }

    static std::string programFolder;
    std::string tmpdir;
};

std::string Signalled::programFolder;

TEST_P(Signalled, LeavesNothingInTmpdirAndEndsByTheSignal) {
    const std::string mode = GetParam().first;
    const int signalNumber = GetParam().second;
    const std::string program = programFolder + "/circles.nc";
    const std::string out = tmpdir + (mode == "--svg" ? "/picture.svg" : "/picture.png");
    std::vector<std::string> arguments{mode, out, program};
    if (mode == "--thumbnail") arguments = {mode, "128", program, out};
    // The runtime folder is made first; a PNG or SVG's temporary file is there before the run begins.
    std::vector<std::string> awaited{"quarnel-runtime-"};
    if (mode != "--thumbnail") awaited.push_back(fs::path(out).filename().string() + ".quarnel-");

    const pid_t child = Start(arguments);
    ASSERT_GT(child, 0);
    const bool started = AwaitEntries(awaited);
    kill(child, signalNumber);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(started) << "the run's files never appeared";
    ASSERT_TRUE(WIFSIGNALED(status)) << "ended by itself with " << WEXITSTATUS(status) << ": the run was too short";
    EXPECT_EQ(WTERMSIG(status), signalNumber);
    for (const auto& entry : fs::directory_iterator(tmpdir)) ADD_FAILURE() << "left " << entry.path();
}

INSTANTIATE_TEST_SUITE_P(
    ModesAndSignals, Signalled,
    testing::Values(std::pair{"--png", SIGTERM}, std::pair{"--png", SIGINT}, std::pair{"--svg", SIGHUP},
                    std::pair{"--svg", SIGTERM}, std::pair{"--thumbnail", SIGTERM}, std::pair{"--thumbnail", SIGHUP},
                    std::pair{"--thumbnail", SIGINT}),
    [](const testing::TestParamInfo<std::pair<const char*, int>>& info) {
        return std::string(info.param.first + 2) + "_" + sigabbrev_np(info.param.second);
    });

}  // namespace
