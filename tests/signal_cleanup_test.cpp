// SPDX-License-Identifier: MIT
// Tests of the signal cleanup, each in a child process that the signal ends: what the table names is
// removed (a folder with what is in it), what was dropped stays, the end is by that signal.
#include "platform/signal_cleanup.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

class SignalCleanup : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "quarnel-signals-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    // Runs `body` in a child with the ending signals at their defaults; returns its wait status.
    template <typename Body>
    int InChild(Body body) {
        const pid_t child = fork();
        if (child == 0) {
            for (int signalNumber : {SIGTERM, SIGINT, SIGHUP}) signal(signalNumber, SIG_DFL);
            sigset_t none;
            sigemptyset(&none);
            sigprocmask(SIG_SETMASK, &none, nullptr);
            body();
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        return status;
    }

    std::string folder;
};

class EndingSignal : public SignalCleanup, public testing::WithParamInterface<int> {};

TEST_P(EndingSignal, RemovesWhatTheTableNamesAndEndsByTheSignal) {
    const int signalNumber = GetParam();
    const std::string kept = folder + "/kept.png";
    const int status = InChild([&] {
        std::string pattern = folder + "/runtime-XXXXXX";
        int32_t slot = -1;
        if (SignalCleanupMakeFolder(pattern.data(), &slot) != 0 || slot < 0) _exit(2);
        std::ofstream(pattern + "/left by Qt") << "x";
        mkdir((pattern + "/empty folder").c_str(), 0700);
        const std::string temporary = folder + "/picture.png.part";
        std::ofstream(temporary) << "half";
        if (SignalCleanupAdd(temporary.c_str(), kCleanupFile) < 0) _exit(3);
        std::ofstream(kept) << "renamed into place";
        SignalCleanupDrop(SignalCleanupAdd(kept.c_str(), kCleanupFile));
        SignalCleanupInstall();
        raise(signalNumber);
        _exit(4);
    });
    ASSERT_TRUE(WIFSIGNALED(status)) << "exit status " << WEXITSTATUS(status);
    EXPECT_EQ(WTERMSIG(status), signalNumber);
    int entries = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        ++entries;
        EXPECT_EQ(entry.path().string(), kept);
    }
    EXPECT_EQ(entries, 1);
}

INSTANTIATE_TEST_SUITE_P(EachSignal, EndingSignal, testing::Values(SIGTERM, SIGINT, SIGHUP),
                         [](const testing::TestParamInfo<int>& info) { return std::string(sigabbrev_np(info.param)); });

// As under nohup: a signal ignored when the process starts stays ignored, and nothing is removed.
TEST_F(SignalCleanup, ASignalIgnoredAtStartStaysIgnored) {
    const std::string temporary = folder + "/picture.png.part";
    const int status = InChild([&] {
        signal(SIGHUP, SIG_IGN);
        std::ofstream(temporary) << "half";
        SignalCleanupAdd(temporary.c_str(), kCleanupFile);
        SignalCleanupInstall();
        raise(SIGHUP);
        _exit(7);
    });
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 7);
    EXPECT_TRUE(std::filesystem::exists(temporary));
}

}  // namespace
