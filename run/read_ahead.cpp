// SPDX-License-Identifier: MIT
// Lines of a run's file read, cleaned and scanned ahead of the pass: one reader fills a ring of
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

#include "input/ngc/lathe_cycles.h"
#include "input/line_reader.h"
#include "input/ngc/ngc_flow.h"
#include "input/ngc/ngc_machine.h"
#include "input/word_scanner.h"
#include "render/arc_interpolation.h"
#include "run/classic_move.h"
#include "run/line_rules.h"
#include "run/one_way_ring.h"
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

}  // namespace

class ReadAhead {
public:
    // Lines, and chord ends. The chord ring's points are published with the lines that carry them
    // (AheadLine::chordsAfter), so only its `given` count is used.
    OneWayRing<AheadLine, 4096> lines;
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
    ViewState follower;  // the run's state at the pass's start, whose modal state and position the
                         // reader follows (the classic drawing pass's chords, the modern parameters)
    char line[kLineBufferSize];
    uint32_t filled = 0;
    bool ended = false;  // the end of the file or a failed read has been put in the ring
    bool modern = false;
    NgcFlow flow;      // the modern reading's parameters and O-word flow, followed from the pass's start
    LatheProfile lathe;  // the follower's: where a lathe cycle leaves the tool
    ViewRequest request;
    char axisLetters[3];
    // The drawing pass of the classic reading follows the blocks itself to make arcs' chords, with
    // copies of the run's view and clip rectangle.
    bool makesChords = false;
    ViewTransform transform;
    ArcClip clip;
    StepTurn lastTurn{};  // zero: no step yet
    Point3 lastDrawn;  // where the pass's pen stands: the end of the last counted move
    uint32_t chordFilled = 0;  // points

    std::jthread thread;  // last: made once the rest is, stopped and joined first

    ReadAhead();
    ~ReadAhead();
};

namespace {



// Chord ends of an arc from the pass's pen into the chord ring, where there is room for the most
// an arc can have; else none, and the pass makes them itself.
void MakeChords(ReadAhead* ahead, AheadLine* out, const Point3& centre, const Point3& end, int32_t flags) {
    out->arcFlags = flags;
    out->arcStart = ahead->lastDrawn;
    out->arcCentre = centre;
    out->arcEnd = end;
    uint32_t at = ahead->chordFilled & (kChordRingPoints - 1);
    const uint32_t skipped = at + kMostArcChords > kChordRingPoints ? kChordRingPoints - at : 0;
    if (ahead->chords.Room(ahead->chordFilled) < skipped + kMostArcChords) return;
    ahead->chordFilled += skipped;
    at = ahead->chordFilled & (kChordRingPoints - 1);
    const int32_t count = ArcChordPoints(ahead->transform, &ahead->lastTurn, ahead->lastDrawn, centre, end, flags,
                                         ahead->clip, &ahead->chords.At(at), kMostArcChords);
    if (count < 0) return;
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
    if (!TakeClassicMove(follower, out->classic, &ahead->request, &move)) return;
    // Chords are made only while the pass has more than half the ring before it: then the pass is
    // the slower side and the reader has time to spare; else the pass makes them.
    const bool arc = move.kind == kClockwiseArc || move.kind == kCounterClockwiseArc;
    if (arc && ahead->filled - ahead->lines.given.load() > ahead->lines.kSize / 2)
        MakeChords(ahead, out, move.centre, move.end, move.kind == kClockwiseArc ? kArcClockwise : 0);
    ahead->lastDrawn = move.end;
}

// The modern reading's line: the one the program's flow reaches, its values evaluated. False for a
// line held until the machine's state is followed (nothing filled then).
bool FillModernLine(ReadAhead* ahead, AheadLine* out) {
    LineReader* reader = &ahead->reader;
    ViewState* follower = &ahead->follower;
    NgcFlow* flow = &ahead->flow;
    char* line = ahead->line;
    if (ahead->programStopped.load(std::memory_order_relaxed)) AbandonNgcFlow(flow);
    const int32_t stoppedBefore = flow->error;
    int32_t disposition = kNgcLinePassedOver;
    const int32_t profilesBefore = flow->profileFrames;
    const int32_t levelBefore = flow->parameters.level;
    out->result = NextNgcLine(flow, reader, line, &disposition);
    if (disposition == kNgcLineHeld) return false;
    out->slicerMark = reader->slicerMark;
    reader->slicerMark = 0;
    // A return gives back the modes its call saved with M73: the pass is told on this line.
    const int32_t returnedFrom = flow->parameters.level < levelBefore ? levelBefore : 0;
    out->profile = flow->profileFrames > 0;
    out->profileEnd = flow->profileFrames < profilesBefore;
    // An error drops the profile's frames with the rest: the program ended there, not the profile.
    out->profileCut = out->profileEnd && flow->error != 0;
    // The cycle leaves the tool at its start, as the pass does (EndLatheCycle).
    if (out->profileEnd && flow->following) {
        EndLatheCycle(&ahead->lathe, &follower->modal);
        NoteNgcMachine(&flow->parameters, follower->modal, false);
    }
    if (disposition != kNgcLineWords) line[0] = '\0';
    out->first = line[0];
    if (disposition == kNgcLineTooLong) {
        // Counted as a line passed over, as the pass counts a control line.
        ReadModernBlockWords("", &out->modern, nullptr);
        out->modern.controlLine = true;
        out->empty = false;
        out->parametric = flow->used != 0;
        out->programError = false;
        return true;
    }
    // The line rules empty a "%" line before it is interpreted.
    out->empty = line[0] == '\0' || line[0] == '%';
    if (out->empty && returnedFrom != 0) {
        ReadModernBlockWords("", &out->modern, nullptr);
        out->modern.callLevel = static_cast<int16_t>(flow->parameters.level);
        out->modern.returnedFrom = static_cast<int16_t>(returnedFrom);
        out->empty = false;
        if (flow->following) FollowNgcBlock(&flow->parameters, &follower->modal, &ahead->lathe, out->modern);
    } else if (!out->empty) {
        // Read as plain words first, at the plain cost: a line they cannot value is read again with
        // the parameters (the plain reading has no effects to undo).
        ReadModernBlockWords(line, &out->modern, nullptr);
        const bool evaluates = out->modern.unevaluable;
        if ((evaluates || out->modern.probe != 0) && !flow->following) {
            // Values may read the machine's state, and a probe move sets it: followed from here on.
            HoldNgcLine(flow, out->result);
            return false;
        }
        if (evaluates) {
            flow->used = 1;
            flow->parameters.machine.lineNumber = reader->lineNumber;
            ReadModernBlockWords(line, &out->modern, &flow->parameters);
        }
        out->modern.callLevel = static_cast<int16_t>(flow->parameters.level);
        out->modern.returnedFrom = static_cast<int16_t>(returnedFrom);
        if (out->modern.error != 0) {
            StopNgcFlow(flow, reader, out->modern.error);
            out->empty = true;
        } else if (IsLatheCycle(out->modern.cycle) && out->modern.error == 0) {
            // The cycle's profile is its Q subroutine, run next; without one the block is passed over.
            if (!flow->following) {
                HoldNgcLine(flow, out->result);
                return false;
            }
            if (out->modern.qSeen && CallNgcProfile(flow, reader, out->modern.q)) {
                flow->used = 1;
                FollowNgcBlock(&flow->parameters, &follower->modal, &ahead->lathe, out->modern);
            } else {
                out->modern.passedOverCode = true;
            }
        } else if (flow->following) {
            FollowNgcBlock(&flow->parameters, &follower->modal, &ahead->lathe, out->modern);
        }
    }
    out->parametric = flow->used != 0;
    out->programError = flow->error != 0 && stoppedBefore == 0;
    return true;
}

// One line into *out, as the run's loop would see it after cleaning and the line rules; false for
// a modern line held for the follower.
bool FillLine(ReadAhead* ahead, AheadLine* out) {
    LineReader* reader = &ahead->reader;
    char* line = ahead->line;
    if (ahead->modern) {
        if (!FillModernLine(ahead, out)) return false;
    } else {
        out->slicerMark = 0;
        out->result = ReadNextLine(reader, line);
        CleanClassicLine(line);
        out->first = line[0];
        // The line rules empty a "%" line before it is interpreted.
        const char* block = line[0] == '%' ? "" : line;
        ScanClassicBlock(block, &ahead->request, &out->classic);
        out->empty = out->classic.empty;
        out->parametric = false;
        out->programError = false;
    }
    out->lineNumber = reader->lineNumber;
    out->lineLength = reader->lineLength;
    out->errorCode = reader->errorCode;
    out->progressBytes = reader->progressBytes;
    out->lineStart = reader->lineStart;
    out->readStatus = reader->readStatus;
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
    bool held = false;
    for (uint32_t i = 0; i < count && !ahead->ended; ++i) {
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

// The pass has taken every line before the held one: the follower begins from the pass's modal
// state, on the reader's copy of the state, while the reader waits (or on the pass's own thread).
void StartFollowing(ReadAhead* ahead, const RunRecord* run) {
    {
        std::lock_guard<std::mutex> lock(ahead->mutex);
        ahead->follower.modal = run->state.modal;
        NoteNgcMachine(&ahead->flow.parameters, ahead->follower.modal, true);
        ahead->flow.following = 1;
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
    reader->file = state->file;
    reader->bytesRead = state->readFrom;
    reader->lineLength = state->lineLength;
    reader->readStatus = state->readStatus;
    reader->lineNumber = state->lineNumber;
    reader->errorCode = state->errorCode;
    reader->lineStart = state->lineStart;
    reader->progressBytes = state->progressBytes;
    reader->progressShare = state->pass == kMeasuringPass ? kMeasuringShare : kDrawingShare;
    ahead->follower = *state;
    ahead->lathe.cycle = 0;
    ahead->lathe.count = 0;
    ahead->request = *request;
    ahead->axisLetters[0] = request->axisLetters ? request->axisLetters[0] : 'X';
    ahead->axisLetters[1] = request->axisLetters ? request->axisLetters[1] : 'Y';
    ahead->axisLetters[2] = '\0';
    ahead->request.axisLetters = ahead->axisLetters;
    ahead->modern = request->dialect == kDialectModern;
    if (ahead->modern) BeginNgcFlow(&ahead->flow, request->fileName, request->subroutineFolders, request->mostLinesRun);
    ahead->request.fileName = nullptr;
    const Rect32& picture = state->layout.picture;
    // Only the reader thread follows the pass: a pass that reads for itself makes its chords.
    ahead->makesChords = ahead->threaded && !ahead->modern && state->pass == kDrawingPass &&
                         picture.right > picture.left && picture.bottom > picture.top;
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

const ChordEnd* AheadChordPoints(const ReadAhead* ahead, const AheadLine& line) {
    return &ahead->chords.At(line.chordStart);
}

void StopReadAhead(ReadAhead* ahead) {
    if (!ahead->active) return;
    ahead->stop.store(true);
    Notify(ahead);
    WaitReaderIdle(ahead);
    ahead->active = false;
    if (ahead->modern) EndNgcFlow(&ahead->flow, &ahead->reader);
}

void StopAheadProgram(ReadAhead* ahead) { ahead->programStopped.store(true, std::memory_order_relaxed); }

const char* AheadProgramError(const ReadAhead* ahead) { return ahead->flow.errorText; }

int32_t AheadProgramErrorLine(const ReadAhead* ahead) { return ahead->flow.errorLine; }

bool AheadProgramErrorOutside(const ReadAhead* ahead) { return ahead->flow.errorOutside != 0; }

void SetReadAheadThreaded(ReadAhead* ahead, bool threaded) {
    StopReadAhead(ahead);
    ahead->threaded = threaded;
    if (threaded) MakeReaderThread(ahead);
}
