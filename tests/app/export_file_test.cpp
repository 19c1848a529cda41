// SPDX-License-Identifier: MIT
// Tests of what stands at a picture's path: FIFOs, devices and links, written by --png, --svg and
// --thumbnail as processes and by the window's saves, never replaced by a file. All in a private
// folder; the devices are made there with mknod (skipped where that is not permitted).
#include "services/export_file.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <string>
#include <thread>

#include "services/command_line.h"
#include "services/headless_run.h"
#include "services/picture_save_run.h"
#include "tests/support/test_support.h"
#include "window/picture_save.h"

namespace {

struct Outcome {
    int exitCode;
    QByteArray standardError;
};

// The command line's picture modes, with a 128-pixel thumbnail.
QStringList Arguments(const char* mode, const QString& program, const QString& out) {
    if (QByteArray(mode) == "--thumbnail") return {QStringLiteral("--thumbnail"), QStringLiteral("128"), program, out};
    return {QString::fromLatin1(mode), out, program};
}

class ExportTarget : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(temporary.isValid()); }

    QString Path(const char* name) const { return temporary.filePath(QString::fromLatin1(name)); }
    static std::string Local(const QString& path) { return QFile::encodeName(path).toStdString(); }

    Outcome Run(const char* mode, const QString& out) {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(QUARNEL_BINARY), Arguments(mode, program, out));
        EXPECT_TRUE(process.waitForFinished(60000)) << mode;
        return {process.exitCode(), process.readAllStandardError()};
    }

    // A character device in the folder: false when this user may not make one.
    bool MakeDevice(const QString& path, unsigned minor) {
        return mknod(Local(path).c_str(), S_IFCHR | 0666, makedev(1, minor)) == 0;
    }

    // The type of what the path names itself (a link is not followed), and its device numbers.
    static mode_t TypeOf(const QString& path, dev_t* device = nullptr) {
        struct stat info;
        if (lstat(Local(path).c_str(), &info) != 0) return 0;
        if (device) *device = info.st_rdev;
        return info.st_mode & S_IFMT;
    }

    // The names in the folder: a temporary file left behind shows here.
    QStringList Entries(const QString& folder) const {
        return QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    }

    QTemporaryDir temporary;
    QString program = QString::fromStdString(SourcePath("examples/bracket.nc"));
};

// The null device takes the picture (exit 0), the full one refuses it with the system's reason;
// both stay the devices they were.
TEST_F(ExportTarget, DevicesAreWrittenInPlaceAndAFullOneGivesItsReason) {
    const QString null = Path("null");
    const QString full = Path("full");
    if (!MakeDevice(null, 3) || !MakeDevice(full, 7)) GTEST_SKIP() << "mknod is not permitted here";
    struct Case {
        const char* mode;
        const QString& target;
        int exitCode;
    } cases[] = {{"--png", null, 0}, {"--svg", null, 0}, {"--thumbnail", null, 0},
                 {"--png", full, 1}, {"--svg", full, 1}, {"--thumbnail", full, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " " + Local(c.target));
        const Outcome outcome = Run(c.mode, c.target);
        EXPECT_EQ(outcome.exitCode, c.exitCode);
        if (c.exitCode != 0) {
            EXPECT_TRUE(outcome.standardError.contains("quarnel: " + QFile::encodeName(c.target) +
                                                       ": No space left on device\n"))
                << outcome.standardError.toStdString();
        }
        dev_t device = 0;
        EXPECT_EQ(TypeOf(c.target, &device), static_cast<mode_t>(S_IFCHR));
        EXPECT_EQ(device, makedev(1, &c.target == &null ? 3 : 7));
        EXPECT_EQ(Entries(temporary.path()), QStringList({"full", "null"}));
    }
}

// The reader, a thread of the test, receives the whole picture; the FIFO stays a FIFO.
TEST_F(ExportTarget, AFifoWithAReaderReceivesThePicture) {
    const QString fifo = Path("picture");
    ASSERT_EQ(mkfifo(Local(fifo).c_str(), 0600), 0);
    for (const char* mode : {"--png", "--svg", "--thumbnail"}) {
        SCOPED_TRACE(mode);
        QByteArray received;
        std::thread reader([&] {
            QFile in(fifo);
            if (in.open(QIODevice::ReadOnly)) received = in.readAll();
        });
        const Outcome outcome = Run(mode, fifo);
        // A run that never opened the FIFO would leave the reader waiting: a writer's open frees it,
        // and its close, before the join, ends the reader's read (held open, it would wait for ever).
        const int release = open(Local(fifo).c_str(), O_WRONLY | O_NONBLOCK);
        if (release >= 0) close(release);
        reader.join();
        EXPECT_EQ(outcome.exitCode, 0) << outcome.standardError.toStdString();
        if (QByteArray(mode) == "--svg") {
            EXPECT_TRUE(QSvgRenderer(received).isValid()) << received.size() << " bytes";
        } else {
            const QImage image = QImage::fromData(received, "PNG");
            EXPECT_FALSE(image.isNull()) << received.size() << " bytes";
            if (QByteArray(mode) == "--thumbnail") {
                EXPECT_EQ(image.width(), 128);
            }
        }
        EXPECT_EQ(TypeOf(fifo), static_cast<mode_t>(S_IFIFO));
        EXPECT_EQ(Entries(temporary.path()), QStringList({"picture"}));
    }
}

// A link, relative, to a file in another folder or to none yet: the file it names is written
// (through a temporary file beside that one) and the link stays as it was.
TEST_F(ExportTarget, ALinkIsFollowedAndStays) {
    ASSERT_TRUE(QDir(temporary.path()).mkdir(QStringLiteral("pictures")));
    const QString real = Path("pictures/real.png");
    QFile older(real);
    ASSERT_TRUE(older.open(QIODevice::WriteOnly));
    older.write("older");
    older.close();
    struct Case {
        const char* mode;
        const char* link;
        const char* named;  // relative to the link's folder
    } cases[] = {{"--png", "existing.png", "pictures/real.png"}, {"--svg", "dangling.svg", "pictures/new.svg"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link);
        ASSERT_EQ(symlink(c.named, Local(Path(c.link)).c_str()), 0);
        const Outcome outcome = Run(c.mode, Path(c.link));
        EXPECT_EQ(outcome.exitCode, 0) << outcome.standardError.toStdString();
        EXPECT_EQ(TypeOf(Path(c.link)), static_cast<mode_t>(S_IFLNK));
        EXPECT_EQ(QFile::symLinkTarget(Path(c.link)), Path(c.named));
        if (QByteArray(c.mode) == "--png")
            EXPECT_FALSE(QImage(Path(c.named), "PNG").isNull());
        else
            EXPECT_TRUE(QSvgRenderer(Path(c.named)).isValid());
    }
    EXPECT_EQ(Entries(temporary.path()), QStringList({"dangling.svg", "existing.png", "pictures"}));
    EXPECT_EQ(Entries(Path("pictures")), QStringList({"new.svg", "real.png"}));
}

// The window's saves: the shown picture, a whole run and the stepped run write a device in place,
// and a FIFO nobody reads fails at once rather than hang the window.
TEST_F(ExportTarget, WindowSavesWriteInPlaceAndNeverWaitForAReader) {
    const QString fifo = Path("fifo.png");
    ASSERT_EQ(mkfifo(Local(fifo).c_str(), 0600), 0);
    const QString null = Path("null.svg");
    const QString full = Path("full.png");
    const bool devices = MakeDevice(null, 3) && MakeDevice(full, 7);
    CommandLine line;
    line.fileName = Local(program);
    const ViewRequest request = RequestFor(line, 320, 200);
    const QImage shown(320, 200, QImage::Format_RGB32);
    QString error;

    EXPECT_FALSE(SavePictureFile(request, &shown, fifo, &error));
    EXPECT_EQ(error, fifo + ": No process reads the FIFO");
    EXPECT_FALSE(SavePictureFile(request, nullptr, fifo, &error));
    EXPECT_EQ(TypeOf(fifo), static_cast<mode_t>(S_IFIFO));
    if (!devices) GTEST_SKIP() << "mknod is not permitted here";

    EXPECT_TRUE(SavePictureFile(request, nullptr, null, &error)) << error.toStdString();
    EXPECT_FALSE(SavePictureFile(request, &shown, full, &error));
    EXPECT_EQ(error, full + ": No space left on device");
    for (const QString& path : {null, full}) {
        SCOPED_TRACE(Local(path));
        PictureSaveRun save;
        save.Begin(request, path);
        error.clear();
        EXPECT_EQ(save.Finish(&error), path == null) << error.toStdString();
        if (path == full) {
            EXPECT_EQ(error, full + ": No space left on device");
        }
        EXPECT_EQ(TypeOf(path), static_cast<mode_t>(S_IFCHR));
    }
    EXPECT_EQ(Entries(temporary.path()), QStringList({"fifo.png", "full.png", "null.svg"}));
}

}  // namespace
