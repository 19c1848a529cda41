// SPDX-License-Identifier: MIT
// Tests of the picture modes' start as a process: the status font looked up beside the run and Qt's
// plugin folders left out still give the picture the run draws in this process, text and all.
#include "services/headless_start.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <memory>

#include "services/command_line.h"
#include "services/headless_run.h"
#include "services/picture_export.h"
#include "run/run_record.h"
#include "tests/support/test_support.h"

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 400;

struct Process {
    int exitCode;
    QByteArray standardError;
};

// The binary with ld.so's list of the files it loads (LD_DEBUG=files) on its standard error.
Process RunBinary(const QStringList& arguments) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("LD_DEBUG"), QStringLiteral("files"));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(QUARNEL_BINARY), arguments);
    EXPECT_TRUE(process.waitForFinished(60000));
    return {process.exitCode(), process.readAllStandardError()};
}

TEST(HeadlessStart, PngOfTheProcessIsThePictureDrawnHereAndLoadsNoImagePlugin) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::string program = SourcePath("examples/bracket.nc");
    const QString out = folder.filePath(QStringLiteral("bracket.png"));
    const Process process = RunBinary({QStringLiteral("--png"), out, QStringLiteral("--size"),
                                       QStringLiteral("640x400"), QString::fromStdString(program)});
    ASSERT_EQ(process.exitCode, 0) << process.standardError.toStdString();
    EXPECT_FALSE(process.standardError.contains("/imageformats/")) << "an image format plugin was loaded";

    CommandLine line;
    line.fileName = program;
    QImage here;
    const auto run = std::make_unique<RunRecord>();
    ASSERT_EQ(DrawPicture(run.get(), RequestFor(line, kWidth, kHeight), &here), 0);
    const QImage written = QImage(out).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(written.size(), QSize(kWidth, kHeight));
    EXPECT_TRUE(written == here) << "the status texts or the path differ";
}

// The SVG's texts are measured with the status font: the process's are this process's.
TEST(HeadlessStart, SvgOfTheProcessIsTheOneWrittenHere) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::string program = SourcePath("examples/bracket.nc");
    const QString there = folder.filePath(QStringLiteral("there.svg"));
    const QString hereFile = folder.filePath(QStringLiteral("here.svg"));
    const Process process = RunBinary({QStringLiteral("--svg"), there, QStringLiteral("--size"),
                                       QStringLiteral("640x400"), QString::fromStdString(program)});
    ASSERT_EQ(process.exitCode, 0) << process.standardError.toStdString();

    CommandLine line;
    line.fileName = program;
    ASSERT_TRUE(WritePicture(RequestFor(line, kWidth, kHeight), hereFile, nullptr));
    QFile a(there), b(hereFile);
    ASSERT_TRUE(a.open(QIODevice::ReadOnly));
    ASSERT_TRUE(b.open(QIODevice::ReadOnly));
    EXPECT_EQ(a.readAll(), b.readAll());
}

}  // namespace
