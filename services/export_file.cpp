// SPDX-License-Identifier: MIT
// The export file: QIODevice calls passed on to OutputOpen, OutputWrite, OutputCommit, OutputDiscard.
#include "services/export_file.h"

#include <QFile>
#include <algorithm>

#include "platform/output_file.h"

ExportFile::ExportFile(const QString& path, FifoReader fifo) : m_path(path), m_fifo(fifo) {}

ExportFile::~ExportFile() { cancelWriting(); }

bool ExportFile::open(OpenMode mode) {
    if (isOpen() || (mode & ReadOnly) || !(mode & WriteOnly)) return false;
    m_out = std::make_unique<OutputFile>();
    const int32_t error = OutputOpen(m_out.get(), QFile::encodeName(m_path).constData(),
                                     m_fifo == FifoReader::Wait ? kOutputWaitForReader : 0);
    if (error != 0) {
        Fail(error);
        m_out.reset();
        return false;
    }
    return QIODevice::open(mode | Unbuffered);
}

qint64 ExportFile::writeData(const char* data, qint64 size) {
    if (!m_out) return -1;
    for (qint64 done = 0; done < size;) {
        const uint32_t part = static_cast<uint32_t>(std::min<qint64>(size - done, kOutputBufferSize));
        const int32_t error = OutputWrite(m_out.get(), data + done, part);
        if (error != 0) {
            Fail(error);
            return -1;
        }
        done += part;
    }
    return size;
}

bool ExportFile::commit() {
    if (!m_out) return false;
    const int32_t error = OutputCommit(m_out.get());
    m_out.reset();
    QIODevice::close();
    if (error != 0) Fail(error);
    return error == 0;
}

void ExportFile::cancelWriting() {
    if (!m_out) return;
    OutputDiscard(m_out.get());
    m_out.reset();
    QIODevice::close();
}

void ExportFile::Fail(int32_t error) { setErrorString(QString::fromLocal8Bit(OutputErrorText(error))); }
