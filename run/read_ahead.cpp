// Lines of the run's file read, cleaned and scanned ahead of the pass: one reader fills a ring of
// lines, the pass takes them in order. The reader is a thread of its own, made at the first pass and
// kept for the next ones (a run takes nothing from the heap), or the pass itself when the ring is
// empty (one core, or tests).
#include "run/read_ahead.h"

#include <atomic>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <pthread.h>
#include <thread>

#include "input/line_reader.h"
#include "input/modern_cleaner.h"
#include "input/word_scanner.h"

namespace {

constexpr uint32_t kRingSize = 4096;  // lines; a power of two
constexpr uint32_t kRingMask = kRingSize - 1;
constexpr uint32_t kBatch = 64;       // lines published, and given back, at a time
// A side that has to wait sleeps until this many lines (or free places) are there: a wake-up
// costs some microseconds, so a reader and a pass of about the same speed must not take turns
// line batch by line batch.
constexpr uint32_t kWakeLines = 1024;

struct ReadAhead {
    AheadLine ring[kRingSize];
    // Counts of lines, wrapping: written by the reader, given back by the pass.
    std::atomic<uint32_t> written{0};
    std::atomic<uint32_t> given{0};
    std::atomic<bool> stop{false};
    std::atomic<bool> passWaiting{false};
    std::atomic<bool> readerWaiting{false};
    std::atomic<bool> readerEnded{true};  // the reader thread has no pass to read
    std::atomic<uint32_t> job{0};          // passes given to the reader thread
    std::atomic<bool> quit{false};
    std::mutex mutex;
    std::condition_variable wake;
    pthread_t thread;
    bool threadMade = false;

    // The pass's side.
    bool active = false;
    bool threaded = std::thread::hardware_concurrency() >= 2;
    bool holding = false;  // the line last handed out is still in use
    uint32_t next = 0;     // the pass's next line
    uint32_t seen = 0;     // `written` as the pass last loaded it

    // The reader's side; set up before the reader starts.
    ViewState reader;  // only its reading fields are used
    char line[kLineBufferSize];
    uint32_t filled = 0;
    bool ended = false;  // the end of the file or a failed read has been put in the ring
    bool modern = false;
    ViewRequest request;
    char axisLetters[3];

    // The reader thread ends with the program, a pass left half way stopped first.
    ~ReadAhead() {
        if (!threadMade) return;
        quit.store(true);
        stop.store(true);
        {
            std::lock_guard<std::mutex> lock(mutex);
            wake.notify_all();
        }
        pthread_join(thread, nullptr);
    }
};

ReadAhead ahead;

// One line into *out, as the run's loop would see it after cleaning and the line rules.
void FillLine(AheadLine* out) {
    ViewState* reader = &ahead.reader;
    char* line = ahead.line;
    out->result = ReadNextLine(reader, line);
    if (ahead.modern) CleanModernLine(line);
    else CleanClassicLine(line);
    out->first = line[0];
    // The line rules empty a "%" line before it is interpreted.
    const char* block = line[0] == '%' ? "" : line;
    if (ahead.modern) {
        out->empty = block[0] == '\0';
        if (!out->empty) ReadModernBlockWords(block, &out->modern);
    } else {
        ScanClassicBlock(block, &ahead.request, &out->classic);
        out->empty = out->classic.empty;
    }
    out->lineNumber = reader->lineNumber;
    out->lineLength = reader->lineLength;
    out->errorCode = reader->errorCode;
    out->progressBytes = reader->progressBytes;
    out->readStatus = reader->readStatus;
    if (out->result != kLineRead) ahead.ended = true;
}

void Notify() {
    std::lock_guard<std::mutex> lock(ahead.mutex);
    ahead.wake.notify_all();
}

// While the pass waits it has given back every line, so `given` is where it stands.
bool EnoughForPass() { return ahead.written.load() - ahead.given.load() >= kWakeLines; }
bool EnoughForReader() { return kRingSize - (ahead.written.load() - ahead.given.load()) >= kWakeLines; }

// Fills up to `count` lines (stopping after the last one of the file) and publishes them.
void FillBatch(uint32_t count) {
    for (uint32_t i = 0; i < count && !ahead.ended; ++i) {
        FillLine(&ahead.ring[ahead.filled & kRingMask]);
        ahead.filled += 1;
    }
    ahead.written.store(ahead.filled);
    if (ahead.passWaiting.load() && (ahead.ended || EnoughForPass())) Notify();
}

void ReadLines() {
    while (!ahead.ended && !ahead.stop.load()) {
        uint32_t room = kRingSize - (ahead.filled - ahead.given.load());
        if (room == 0) {
            std::unique_lock<std::mutex> lock(ahead.mutex);
            ahead.readerWaiting.store(true);
            ahead.wake.wait(lock, [] { return ahead.stop.load() || EnoughForReader(); });
            ahead.readerWaiting.store(false);
            continue;
        }
        FillBatch(room < kBatch ? room : kBatch);
    }
}

// The reader thread: one pass after another, as the pass side hands them over.
void* ReaderThread(void*) {
    uint32_t done = 0;
    for (;;) {
        {
            std::unique_lock<std::mutex> lock(ahead.mutex);
            ahead.wake.wait(lock, [&] { return ahead.quit.load() || ahead.job.load() != done; });
        }
        if (ahead.quit.load()) return nullptr;
        done = ahead.job.load();
        ReadLines();
        {
            std::lock_guard<std::mutex> lock(ahead.mutex);
            ahead.readerEnded.store(true);
            ahead.wake.notify_all();
        }
    }
}

// Makes the reader thread once; false where the system refuses one.
bool MakeReaderThread() {
    if (ahead.threadMade) return true;
    ahead.threadMade = pthread_create(&ahead.thread, nullptr, ReaderThread, nullptr) == 0;
    if (ahead.threadMade) pthread_setname_np(ahead.thread, "quarnel-reader");
    return ahead.threadMade;
}

void GiveBack() {
    ahead.given.store(ahead.next);
    if (ahead.readerWaiting.load() && EnoughForReader()) Notify();
}

// Waits until the reader thread has left its pass.
void WaitReaderIdle() {
    std::unique_lock<std::mutex> lock(ahead.mutex);
    ahead.wake.wait(lock, [] { return ahead.readerEnded.load(); });
}

void Start(ViewState* state, const ViewRequest* request) {
    ViewState* reader = &ahead.reader;
    reader->file = state->file;
    reader->pass = state->pass;
    memcpy(reader->readBuffer, state->readBuffer, sizeof reader->readBuffer);
    reader->bufferCount = state->bufferCount;
    reader->bufferPos = state->bufferPos;
    reader->lineNumber = state->lineNumber;
    reader->lineLength = state->lineLength;
    reader->readStatus = state->readStatus;
    reader->progressBytes = state->progressBytes;
    reader->finished = state->finished;
    reader->errorCode = state->errorCode;

    ahead.request = *request;
    ahead.axisLetters[0] = request->axisLetters ? request->axisLetters[0] : 'X';
    ahead.axisLetters[1] = request->axisLetters ? request->axisLetters[1] : 'Y';
    ahead.axisLetters[2] = '\0';
    ahead.request.axisLetters = ahead.axisLetters;
    ahead.request.fileName = nullptr;
    ahead.modern = request->dialect == kDialectModern;

    ahead.filled = 0;
    ahead.ended = false;
    ahead.next = 0;
    ahead.seen = 0;
    ahead.holding = false;
    ahead.written.store(0);
    ahead.given.store(0);
    ahead.stop.store(false);
    ahead.active = true;
    // Without a thread (the system refused one) the pass reads for itself.
    if (!ahead.threaded || !MakeReaderThread()) {
        ahead.readerEnded.store(true);
        return;
    }
    std::lock_guard<std::mutex> lock(ahead.mutex);
    ahead.readerEnded.store(false);
    ahead.job.fetch_add(1);
    ahead.wake.notify_all();
}

}  // namespace

const AheadLine* NextAheadLine(ViewState* state, const ViewRequest* request) {
    if (!ahead.active) Start(state, request);
    if (ahead.holding) {
        ahead.next += 1;
        ahead.holding = false;
        if ((ahead.next & (kBatch - 1)) == 0) GiveBack();
    }
    while (ahead.next == ahead.seen) {
        ahead.seen = ahead.written.load();
        if (ahead.next != ahead.seen) break;
        GiveBack();
        if (ahead.readerEnded.load()) {
            // No reader thread, or it has stopped: the pass reads the next lines itself. After the
            // end of the file that is the end again, as ReadNextLine gives it.
            WaitReaderIdle();
            ahead.seen = ahead.written.load();  // its last lines may have come meanwhile
            if (ahead.next != ahead.seen) break;
            ahead.ended = false;
            FillBatch(kBatch);
            continue;
        }
        std::unique_lock<std::mutex> lock(ahead.mutex);
        ahead.passWaiting.store(true);
        ahead.wake.wait(lock, [] { return EnoughForPass() || ahead.readerEnded.load(); });
        ahead.passWaiting.store(false);
    }
    ahead.holding = true;
    return &ahead.ring[ahead.next & kRingMask];
}

void StopReadAhead() {
    if (!ahead.active) return;
    ahead.stop.store(true);
    {
        std::lock_guard<std::mutex> lock(ahead.mutex);
        ahead.wake.notify_all();
    }
    WaitReaderIdle();
    ahead.active = false;
}

void SetReadAheadThreaded(bool threaded) {
    StopReadAhead();
    ahead.threaded = threaded;
}
