// SPDX-License-Identifier: MIT
// Tests of the output file: a regular file replaced whole or not at all with its permissions, a FIFO
// whose reader leaves, and targets refused at once; all in a private folder.
#include "platform/output_file.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class OutputFileTest : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "quarnel-output-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::string Path(const char* name) const { return folder + "/" + name; }
    int Entries() const {
        int n = 0;
        for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) ++n;
        return n;
    }

    std::string folder;
    std::unique_ptr<OutputFile> out = std::make_unique<OutputFile>();
};

TEST_F(OutputFileTest, ARegularFileIsReplacedWholeWithItsPermissionsOrKept) {
    const std::string path = Path("picture.png");
    for (const bool commit : {false, true}) {
        SCOPED_TRACE(commit ? "committed" : "discarded");
        std::ofstream(path) << "older";
        ASSERT_EQ(chmod(path.c_str(), 0640), 0);
        ASSERT_EQ(OutputOpen(out.get(), path.c_str(), 0), 0);
        EXPECT_EQ(out->inPlace, 0);
        const std::string bytes(200000, 'n');  // past the buffer: some of it written before the end
        ASSERT_EQ(OutputWrite(out.get(), bytes.data(), static_cast<uint32_t>(bytes.size())), 0);
        EXPECT_EQ(ReadAll(path), "older") << "the file changed before the end";
        EXPECT_EQ(Entries(), 2) << "the new file is written beside it";
        if (commit)
            EXPECT_EQ(OutputCommit(out.get()), 0);
        else
            OutputDiscard(out.get());
        EXPECT_EQ(ReadAll(path), commit ? bytes : "older");
        struct stat info;
        ASSERT_EQ(stat(path.c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 0777, 0640u);
        EXPECT_EQ(Entries(), 1) << "a temporary file was left";
    }
}

// A reader that leaves early makes the write fail with EPIPE; a SIGPIPE would end this test program.
TEST_F(OutputFileTest, AFifoWhoseReaderLeavesGivesBrokenPipe) {
    const std::string path = Path("pipe");
    ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
    std::thread reader([&path] {
        const int fd = open(path.c_str(), O_RDONLY);
        char first[16];
        if (fd >= 0 && read(fd, first, sizeof first) > 0) close(fd);
    });
    ASSERT_EQ(OutputOpen(out.get(), path.c_str(), kOutputWaitForReader), 0);
    EXPECT_EQ(out->inPlace, 1);
    const std::vector<char> bytes(1 << 20, 'p');  // more than the pipe holds
    int32_t error = OutputWrite(out.get(), bytes.data(), static_cast<uint32_t>(bytes.size()));
    reader.join();
    if (error == 0) error = OutputCommit(out.get());
    else OutputDiscard(out.get());
    EXPECT_EQ(error, EPIPE);
    EXPECT_STREQ(OutputErrorText(error), strerror(EPIPE));
    sigset_t pending;
    sigpending(&pending);
    EXPECT_EQ(sigismember(&pending, SIGPIPE), 0) << "the signal was left pending";
    struct stat info;
    ASSERT_EQ(lstat(path.c_str(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
}

// Neither waits: a socket cannot be opened for writing, and a FIFO nobody reads is refused when
// the caller must not wait. Both stay where they are.
TEST_F(OutputFileTest, ASocketAndAFifoWithoutReaderAreRefusedAtOnce) {
    const std::string socketPath = Path("socket");
    const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(listener, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    ASSERT_LT(socketPath.size(), sizeof address.sun_path);
    strcpy(address.sun_path, socketPath.c_str());
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    const std::string fifoPath = Path("fifo");
    ASSERT_EQ(mkfifo(fifoPath.c_str(), 0600), 0);

    struct Case {
        const std::string& path;
        int32_t error;
        const char* text;
    } cases[] = {{socketPath, kOutputIsSocket, "Is a socket, not a file, FIFO or device"},
                 {fifoPath, kOutputNoReader, "No process reads the FIFO"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(OutputOpen(out.get(), c.path.c_str(), 0), c.error);
        EXPECT_STREQ(OutputErrorText(c.error), c.text);
        EXPECT_EQ(OutputCommit(out.get()), c.error) << "the failure is kept";
        struct stat info;
        ASSERT_EQ(lstat(c.path.c_str(), &info), 0);
        EXPECT_FALSE(S_ISREG(info.st_mode));
    }
    EXPECT_EQ(Entries(), 2);
    close(listener);
}

}  // namespace
