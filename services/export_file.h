// SPDX-License-Identifier: MIT
// The file a picture is written to, as a QIODevice over the platform's output file: a regular file
// is replaced only once the new one is complete, a FIFO or device is written as it stands.
#pragma once
#include <QIODevice>
#include <QString>
#include <memory>

struct OutputFile;

// How the export treats a FIFO with nobody reading it.
enum class FifoReader {
    Wait,    // the command line: the open waits for a reader, as a shell's `>` does
    Refuse,  // the window: it must not hang, so the save fails at once
};

class ExportFile : public QIODevice {
public:
    explicit ExportFile(const QString& path, FifoReader fifo = FifoReader::Refuse);
    ~ExportFile() override;  // what is not committed is discarded

    // Write-only; false with errorString() "the system's reason" when the target cannot be written.
    bool open(OpenMode mode) override;
    // Finishes the file: true when every write, the sync, the close and the rename succeeded, else
    // false with errorString() saying why, any temporary file removed and an older file kept.
    bool commit();
    // Drops the file: a temporary file is removed, an older file stays.
    void cancelWriting();
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override;

private:
    void Fail(int32_t error);

    QString m_path;
    FifoReader m_fifo;
    std::unique_ptr<OutputFile> m_out;  // large (its buffer), and only while open
};
