// SPDX-License-Identifier: MIT
// Lines of a run's file read ahead of the pass by the run's reading: one reader fills a ring of
// lines, the pass takes them in order. The reader is a thread of the run's own, made with the run's
// records and kept for all its passes (a run takes nothing from the heap), or the pass itself when
// the ring is empty (one core, or tests).
#include "run/read_ahead.h"

#include <cassert>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <pthread.h>
#include <system_error>
#include <thread>

#include "input/line_reader.h"
#include "render/arc_interpolation.h"
#include "run/classic_move.h"
#include "run/line_rules.h"
#include "run/one_way_ring.h"
#include "run/reading_choice.h"
#include "run/run_record.h"

namespace {

constexpr uint32_t kBatch = 64;  // lines published, and given back, at a time
// A side that has to wait sleeps until this many lines (or free places) are there: a wake-up
// costs some microseconds, so a reader and a pass of about the same speed must not take turns
// line batch by line batch.
constexpr uint32_t kWakeLines = 1024;
// Chord ends made ahead, and the most one arc can have (its angle steps by at
// least a thousandth of a turn over less than two turns).
constexpr uint32_t kChordRingPoints = 65536;
constexpr int32_t kMostArcChords = 2048;
// The passes' shares of the progress: together they count each byte of the file about once.
constexpr double kMeasuringShare = 0.2;
constexpr double kDrawingShare = 0.8;

// The arc an AheadLine's chords were made for.
struct ArcAhead {
    int32_t flags;
    Point3 start;
    Point3 centre;
    Point3 end;
};

}  // namespace

class ReadAhead {
public:
    // Lines, and chord ends. The chord ring's points are published with the lines that carry them
    // (AheadLine::chordsAfter), so only its `given` count is used.
    OneWayRing<AheadLine, kReadingSlots> lines;
    OneWayRing<ChordEnd, kChordRingPoints> chords;
    std::atomic<bool> stop{false};
    std::atomic<bool> passWaiting{false};
    std::atomic<bool> readerWaiting{false};
    std::atomic<bool> readerEnded{true};  // the reader thread has no pass to read
    // The reader holds a line that needs the machine's state until the pass has taken every line
    // before it; the pass then gives the reader its modal state to follow on from (StartFollowing).
    std::atomic<bool> followerWanted{false};
    std::atomic<bool> programStopped{false};  // by the pass (StopAheadProgram)
    std::atomic<uint32_t> job{0};          // passes given to the reader thread
    std::mutex mutex;
    std::condition_variable wake;

    // The pass's side.
    bool active = false;
    bool threaded = std::thread::hardware_concurrency() >= 2;
    bool holding = false;  // the line last handed out is still in use
    uint32_t next = 0;     // the pass's next line
    uint32_t seen = 0;     // `written` as the pass last loaded it
    uint32_t chordsDone = 0;  // chord points the pass is done with

    // The reader's side; set up before the reader starts. Apart from the pass's side by a cache line
    // pair (the pair a core's prefetcher fetches together), so that neither side's writes take the
    // other's lines away.
    alignas(128) LineReader reader;  // the pass's, begun where the run's state left the file
    Readings readings;  // one of each kind, made with the reader
    Reading* reading = nullptr;  // the run's, for the pass under way
    uint32_t filled = 0;
    bool ended = false;  // the end of the file or a failed read has been put in the ring
    // The drawing pass of the classic reading follows the blocks itself to make arcs' chords, on a
    // copy of the run's state at the pass's start and of its request, view and clip rectangle.
    bool makesChords = false;
    ViewState follower;
    ViewRequest request;
    ViewTransform transform;
    ArcClip clip;
    StepTurn lastTurn{};  // zero: no step yet
    Point3 lastDrawn;  // where the pass's pen stands: the end of the last counted move
    uint32_t chordFilled = 0;  // points
    ArcAhead arcs[kReadingSlots];  // of the lines whose chords were made, by slot

    std::jthread thread;  // last: made once the rest is, stopped and joined first

    ReadAhead();
    ~ReadAhead();
};

namespace {



// Chord ends of an arc from the pass's pen into the chord ring, where there is room for the most
// an arc can have; else none, and the pass makes them itself.
void MakeChords(ReadAhead* ahead, AheadLine* out, const Point3& centre, const Point3& end, int32_t flags) {
    uint32_t at = ahead->chordFilled & (kChordRingPoints - 1);
    const uint32_t skipped = at + kMostArcChords > kChordRingPoints ? kChordRingPoints - at : 0;
    if (ahead->chords.Room(ahead->chordFilled) < skipped + kMostArcChords) return;
    ahead->chordFilled += skipped;
    at = ahead->chordFilled & (kChordRingPoints - 1);
    const int32_t count = ArcChordPoints(ahead->transform, &ahead->lastTurn, ahead->lastDrawn, centre, end, flags,
                                         ahead->clip, &ahead->chords.At(at), kMostArcChords);
    if (count < 0) return;
    ahead->arcs[ahead->filled & (kReadingSlots - 1)] = {flags, ahead->lastDrawn, centre, end};
    out->chordStart = at;
    out->chordCount = count;
    ahead->chordFilled += static_cast<uint32_t>(count);
}

// The drawing pass's handling of the line (DrawLine), on the reader's copy of the run's state:
// the line rules, the modal state and the position, and an arc's chords.
void FollowBlock(ReadAhead* ahead, AheadLine* out) {
    ViewState* follower = &ahead->follower;
    ApplyLineRules(follower, out->first);
    if (out->result != kLineRead) return;
    ClassicMove move;
    if (!TakeClassicMove(follower, *out->classic, &ahead->request, &move)) return;
    // Chords are made only while the pass has more than half the ring before it: then the pass is
    // the slower side and the reader has time to spare; else the pass makes them.
    const bool arc = move.kind == kClockwiseArc || move.kind == kCounterClockwiseArc;
    if (arc && ahead->filled - ahead->lines.given.load() > ahead->lines.kSize / 2)
        MakeChords(ahead, out, move.centre, move.end, move.kind == kClockwiseArc ? kArcClockwise : 0);
    ahead->lastDrawn = move.end;
}

// The reading's next line into *out, with the reader's counters after it; false for a line the
// reading holds until the pass's modal state is given.
bool FillLine(ReadAhead* ahead, AheadLine* out) {
    LineReader* reader = &ahead->reader;
    if (ahead->programStopped.load(std::memory_order_relaxed)) ahead->reading->Abandon();
    if (!ahead->reading->ReadBlock(reader, ahead->filled, out)) return false;
    static_cast<ReadCounters&>(*out) = *reader;
    out->slicerMark = reader->slicerMark;  // a slicer's mark read with the line, taken once
    reader->slicerMark = 0;
    out->chordCount = -1;
    if (ahead->makesChords) FollowBlock(ahead, out);
    out->chordsAfter = ahead->chordFilled;
    if (out->result != kLineRead) ahead->ended = true;
    return true;
}

void Notify(ReadAhead* ahead) {
    std::lock_guard<std::mutex> lock(ahead->mutex);
    ahead->wake.notify_all();
}

// While the pass waits it has given back every line, so `given` is where it stands.
bool EnoughForPass(const ReadAhead* ahead) { return ahead->lines.Waiting() >= kWakeLines; }
bool EnoughForReader(const ReadAhead* ahead) { return ahead->lines.kSize - ahead->lines.Waiting() >= kWakeLines; }

// Fills up to `count` lines (stopping after the last one of the file) and publishes them.
void FillBatch(ReadAhead* ahead, uint32_t count) {
    assert(count <= ahead->lines.Room(ahead->filled));
    bool held = false;
    for (uint32_t i = 0; i < count && !ahead->ended; ++i) {
        ClaimForWriting(&ahead->lines.At(ahead->filled + kSlotsClaimedAhead), sizeof(AheadLine));
        if (!FillLine(ahead, &ahead->lines.At(ahead->filled))) {
            held = true;
            break;
        }
        ahead->filled += 1;
    }
    ahead->lines.written.store(ahead->filled);
    // Wanted only once every line before the held one is published: the pass takes them all first.
    if (held) ahead->followerWanted.store(true);
    if (ahead->passWaiting.load() && (ahead->ended || held || EnoughForPass(ahead))) Notify(ahead);
}

void ReadLines(ReadAhead* ahead) {
    while (!ahead->ended && !ahead->stop.load()) {
        if (ahead->followerWanted.load()) {
            std::unique_lock<std::mutex> lock(ahead->mutex);
            ahead->wake.wait(lock, [ahead] { return ahead->stop.load() || !ahead->followerWanted.load(); });
            continue;
        }
        const uint32_t room = ahead->lines.Room(ahead->filled);
        if (room == 0) {
            std::unique_lock<std::mutex> lock(ahead->mutex);
            ahead->readerWaiting.store(true);
            ahead->wake.wait(lock, [ahead] { return ahead->stop.load() || EnoughForReader(ahead); });
            ahead->readerWaiting.store(false);
            continue;
        }
        FillBatch(ahead, room < kBatch ? room : kBatch);
    }
}

// The reader thread: one pass after another, as the pass side hands them over, until it is stopped.
void ReaderThread(std::stop_token token, ReadAhead* ahead) {
    pthread_setname_np(pthread_self(), "quarnel-reader");
    uint32_t done = 0;
    for (;;) {
        {
            std::unique_lock<std::mutex> lock(ahead->mutex);
            ahead->wake.wait(lock, [&] { return token.stop_requested() || ahead->job.load() != done; });
        }
        if (token.stop_requested()) return;
        done = ahead->job.load();
        ReadLines(ahead);
        {
            std::lock_guard<std::mutex> lock(ahead->mutex);
            ahead->readerEnded.store(true);
            ahead->wake.notify_all();
        }
    }
}

// Where the system refuses a thread the pass reads for itself.
void MakeReaderThread(ReadAhead* ahead) {
    if (ahead->thread.joinable()) return;
    try {
        ahead->thread = std::jthread(ReaderThread, ahead);
    } catch (const std::system_error&) {
        ahead->threaded = false;
    }
}

// The pass has taken every line before the held one: the reading follows on from the pass's modal
// state, while the reader waits (or on the pass's own thread).
void StartFollowing(ReadAhead* ahead, const RunRecord* run) {
    {
        std::lock_guard<std::mutex> lock(ahead->mutex);
        ahead->reading->Follow(run->state.modal);
        ahead->followerWanted.store(false);
    }
    ahead->wake.notify_all();
}

void GiveBack(ReadAhead* ahead) {
    ahead->chords.given.store(ahead->chordsDone);
    ahead->lines.given.store(ahead->next);
    if (ahead->readerWaiting.load() && EnoughForReader(ahead)) Notify(ahead);
}

// Waits until the reader thread has left its pass.
void WaitReaderIdle(ReadAhead* ahead) {
    std::unique_lock<std::mutex> lock(ahead->mutex);
    ahead->wake.wait(lock, [ahead] { return ahead->readerEnded.load(); });
}

void Start(ReadAhead* ahead, const RunRecord* run) {
    const ViewState* state = &run->state;
    const ViewRequest* request = &run->request;
    // The reader goes on from the run's file and counters; the follower from a copy of its state.
    LineReader* reader = &ahead->reader;
    *reader = LineReader{};
    static_cast<ReadCounters&>(*reader) = *state;
    reader->file = state->file;
    reader->bytesRead = state->readFrom;
    reader->progressShare = state->pass == kMeasuringPass ? kMeasuringShare : kDrawingShare;
    ahead->reading = ahead->readings.Of(request->dialect);
    // The figures, layers and views key on the dialect: its reading must make the blocks they expect.
    assert(ahead->reading->Blocks() == (DialectMakesNgcBlocks(request->dialect) ? kNgcBlocks : kClassicBlocks));
    // Resumed inside a "%" program (at a checkpoint): its closing "%" still ends it.
    ahead->reading->BeginPass(*request, state->modal, state->readFrom > 0 && state->inProgram != 0);
    const Rect32& picture = state->layout.picture;
    // Only the reader thread follows the pass: a pass that reads for itself makes its chords.
    ahead->makesChords = ahead->threaded && ahead->reading->Blocks() == kClassicBlocks &&
                         state->pass == kDrawingPass && picture.right > picture.left && picture.bottom > picture.top;
    if (ahead->makesChords) {
        ahead->follower = *state;
        ahead->request = run->request;
        ahead->request.fileName = nullptr;
    }
    ahead->transform = run->transform;
    ahead->lastDrawn = state->trace.lastModel;
    // The clip rectangle the run sets for the picture (SetClipOrdered).
    ahead->clip = {picture.left, picture.top, picture.right, picture.bottom};
    ahead->chordFilled = 0;
    ahead->chordsDone = 0;
    ahead->chords.Empty();

    ahead->filled = 0;
    ahead->ended = false;
    ahead->next = 0;
    ahead->seen = 0;
    ahead->holding = false;
    ahead->lines.Empty();
    ahead->followerWanted.store(false);
    ahead->programStopped.store(false);
    ahead->stop.store(false);
    ahead->active = true;
    if (!ahead->threaded || !ahead->thread.joinable()) {
        ahead->readerEnded.store(true);
        return;
    }
    std::lock_guard<std::mutex> lock(ahead->mutex);
    ahead->readerEnded.store(false);
    ahead->job.fetch_add(1);
    ahead->wake.notify_all();
}

}  // namespace

ReadAhead::ReadAhead() {
    if (threaded) MakeReaderThread(this);
}

ReadAhead::~ReadAhead() {
    StopReadAhead(this);
    if (!thread.joinable()) return;
    thread.request_stop();
    Notify(this);
    thread.join();
}

ReadAhead* MakeReadAhead() { return new ReadAhead; }

void ReadAheadDeleter::operator()(ReadAhead* ahead) const { delete ahead; }

const AheadLine* NextAheadLine(RunRecord* run) {
    ReadAhead* ahead = run->ahead.get();
    if (!ahead->active) Start(ahead, run);
    // The reader draws its chords through its copy of the view: the run's must stay the same.
    assert(!ahead->makesChords || memcmp(&ahead->transform, &run->transform, sizeof ahead->transform) == 0);
    if (ahead->holding) {
        ahead->chordsDone = ahead->lines.At(ahead->next).chordsAfter;
        ahead->next += 1;
        ahead->holding = false;
        if ((ahead->next & (kBatch - 1)) == 0) GiveBack(ahead);
    }
    while (ahead->next == ahead->seen) {
        ahead->seen = ahead->lines.written.load();
        if (ahead->next != ahead->seen) break;
        GiveBack(ahead);
        if (ahead->followerWanted.load()) {
            ahead->seen = ahead->lines.written.load();
            if (ahead->next != ahead->seen) break;
            StartFollowing(ahead, run);
            continue;
        }
        if (ahead->readerEnded.load()) {
            // No reader thread, or it has stopped: the pass reads the next lines itself. After the
            // end of the file that is the end again, as ReadNextLine gives it.
            WaitReaderIdle(ahead);
            ahead->seen = ahead->lines.written.load();  // its last lines may have come meanwhile
            if (ahead->next != ahead->seen) break;
            ahead->ended = false;
            FillBatch(ahead, kBatch);
            continue;
        }
        std::unique_lock<std::mutex> lock(ahead->mutex);
        ahead->passWaiting.store(true);
        ahead->wake.wait(lock, [ahead] {
            return EnoughForPass(ahead) || ahead->readerEnded.load() || ahead->followerWanted.load();
        });
        ahead->passWaiting.store(false);
    }
    ahead->holding = true;
    return &ahead->lines.At(ahead->next);
}

namespace {

bool SameBits(const Point3& a, const Point3& b) { return memcmp(&a, &b, sizeof a) == 0; }

}  // namespace

const ChordEnd* ChordsMadeAhead(const ReadAhead* ahead, const AheadLine& line, const Point3& start,
                                const Point3& centre, const Point3& end, int32_t flags) {
    if (line.chordCount < 0) return nullptr;
    const ArcAhead& arc = ahead->arcs[static_cast<uint32_t>(&line - ahead->lines.slots)];
    if (arc.flags != flags || !SameBits(arc.start, start) || !SameBits(arc.centre, centre) || !SameBits(arc.end, end))
        return nullptr;
    return &ahead->chords.At(line.chordStart);
}

int32_t AheadBlocks(const ReadAhead* ahead, int32_t dialect) { return ahead->readings.Of(dialect)->Blocks(); }

void StopReadAhead(ReadAhead* ahead) {
    if (!ahead->active) return;
    ahead->stop.store(true);
    Notify(ahead);
    WaitReaderIdle(ahead);
    ahead->active = false;
    ahead->reading->EndPass(&ahead->reader);
}

void StopAheadProgram(ReadAhead* ahead) { ahead->programStopped.store(true, std::memory_order_relaxed); }

ReadingError AheadProgramError(const ReadAhead* ahead) { return ahead->reading->Error(); }

void SetReadAheadThreaded(ReadAhead* ahead, bool threaded) {
    StopReadAhead(ahead);
    ahead->threaded = threaded;
    if (threaded) MakeReaderThread(ahead);
}
