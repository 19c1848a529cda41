// SPDX-License-Identifier: MIT
// A deterministic generator of large, realistic NC programs: milling features on a 250 x 160 mm plate.
#include "bench/program_generator.h"

#include <cmath>
#include <cstring>

namespace {

// Turns a fixed random sequence into a program of exactly the requested number of lines.
// GenerateProgram gives a Writer the line budget; Program chooses the moves and the Writer
// formats, counts and stores them. Program carries position, heading and modal motion from line to
// line, since the next words depend on them. Lengths stay whole micrometres until the Writer
// prints them as millimetres.
constexpr int64_t kPlateX = 250000;  // micrometres
constexpr int64_t kPlateY = 160000;
constexpr double kPi = 3.14159265358979323846;

// splitmix64: the same sequence on every machine.
struct Random {
    uint64_t state;
    uint64_t Next() {
        uint64_t z = (state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Uniform in [low, high].
    int64_t Range(int64_t low, int64_t high) { return low + static_cast<int64_t>(Next() % static_cast<uint64_t>(high - low + 1)); }
    // Range gives 100 equally likely values, so 15 holds for 0 to 14. Every draw advances the
    // shared sequence: adding or removing one changes all that follows.
    bool Percent(int p) { return Range(0, 99) < p; }
    // The top 53 bits fit a double exactly; divided by 2^53 they give a fraction below 1, so the
    // angle lies in [0, 2 pi).
    double Angle() { return static_cast<double>(Next() >> 11) * (2 * kPi / 9007199254740992.0); }
};

// The callers draw indexes 0 to 6 as plain numbers, so those ranges must change along with this
// list.
const char* const kComments[] = {
    "ROUGHING POCKET", "FINISH CONTOUR", "SPOT FACE", "SLOT", "CHAMFER EDGE", "BOSS PROFILE", "FACE MILL",
};
const char* const kToolComments[] = {
    "TOOL CHANGE", "END MILL DIAMETER TEN", "BALL NOSE FINISHER", "CHAMFER MILL",
};

// Collects one line in m_line and writes it out in End. A line with its CR LF must fit that
// buffer. The file stays the caller's to close.
class Writer {
public:
    Writer(FILE* out, int64_t lines) : m_out(out), m_left(lines) {}

    int64_t LinesLeft() const { return m_left; }
    // The bytes written, or -1 when a write failed.
    int64_t Finish() {
        // Errors are remembered until here; the flush brings out those of data still buffered.
        if (fflush(m_out) != 0) m_failed = true;
        return m_failed ? -1 : m_bytes;
    }

    // Line building: Begin, then words, then End.
    void Begin() { m_lineLength = 0; }
    void Text(const char* text) {
        size_t n = strlen(text);
        memcpy(m_line + m_lineLength, text, n);
        m_lineLength += n;
    }
    void Char(char c) { m_line[m_lineLength++] = c; }
    void Blank() { Char(' '); }
    void Integer(int64_t value) {
        char digits[24];
        int n = 0;
        uint64_t v = value < 0 ? static_cast<uint64_t>(-value) : static_cast<uint64_t>(value);
        // Digits come out lowest first and are written backwards; the loop runs at least once so
        // that 0 gives "0".
        do {
            digits[n++] = static_cast<char>('0' + v % 10);
            v /= 10;
        } while (v);
        if (value < 0) Char('-');
        while (n) Char(digits[--n]);
    }
    // Millimetres from micrometres as a post-processor writes them: "12.5", "10.", "-0.25".
    void Millimetres(int64_t um) {
        // The sign goes first because the whole part may be 0 and would lose it: -250 gives "-",
        // "0", "." and "25".
        if (um < 0) {
            Char('-');
            um = -um;
        }
        Integer(um / 1000);
        Char('.');
        int64_t fraction = um % 1000;
        if (fraction == 0) return;
        char digits[3] = {static_cast<char>('0' + fraction / 100), static_cast<char>('0' + fraction / 10 % 10),
                          static_cast<char>('0' + fraction % 10)};
        // Only trailing zeros go, leading ones count: 12050 has the fraction 050 and prints as
        // "12.05". A fraction of 0 has returned already, so the search meets a non-zero digit.
        int n = 3;
        while (digits[n - 1] == '0') --n;
        for (int i = 0; i < n; ++i) Char(digits[i]);
    }
    void Word(char letter, int64_t um) {
        Char(letter);
        Millimetres(um);
    }
    void End() {
        // With the budget used up the line is dropped, which keeps the file from exceeding the
        // requested count.
        if (m_left <= 0) return;
        m_line[m_lineLength++] = '\r';
        m_line[m_lineLength++] = '\n';
        if (fwrite(m_line, 1, m_lineLength, m_out) != m_lineLength) m_failed = true;
        m_bytes += static_cast<int64_t>(m_lineLength);
        --m_left;
    }
    void Line(const char* text) {
        Begin();
        Text(text);
        End();
    }

private:
    FILE* m_out;
    int64_t m_left;
    int64_t m_bytes = 0;
    bool m_failed = false;
    char m_line[512];
    size_t m_lineLength = 0;
};

class Program {
public:
    Program(Writer* w) : m_w(w) {}

    // Writes eight lines without asking for room; GenerateProgram calls it only when more than 25
    // are left.
    void Header() {
        m_w->Line("%");
        m_w->Line("O1000 \"BENCH PART\"");
        Numbered();
        m_w->Text("G21 G17 G40 G49 G80 G90");
        m_w->End();
        ToolChange();
    }

    void Trailer() {
        Numbered();
        m_w->Text("G0 Z50.");
        m_w->End();
        Numbered();
        m_w->Text("M5");
        m_w->End();
        Numbered();
        m_w->Text("M9");
        m_w->End();
        Numbered();
        m_w->Text("M30");
        m_w->End();
        m_w->Line("%");
    }

    // One feature: a rapid to its start, a plunge, cuts, a retract; stops when `reserve` lines are left.
    void Feature(int64_t reserve) {
        // Every fortieth feature brings a new tool, provided the five lines of ToolChange fit.
        if (++m_features % 40 == 0 && Room(reserve, 5)) ToolChange();
        if (m_rng.Percent(50) && Room(reserve, 1)) {
            m_w->Begin();
            Comment(kComments[m_rng.Range(0, 6)]);
            m_w->End();
        }
        // Rapid to a start point away from the edges.
        m_x = m_rng.Range(30000, kPlateX - 30000);
        m_y = m_rng.Range(30000, kPlateY - 30000);
        if (Room(reserve, 1)) {
            Numbered();
            m_w->Text("G0 ");
            m_w->Word('X', m_x);
            m_w->Blank();
            m_w->Word('Y', m_y);
            m_w->End();
        }
        if (Room(reserve, 1)) {
            Numbered();
            m_w->Text("G1 Z-2.5 F300");
            m_w->End();
        }
        m_motion = 1;
        const bool incremental = m_rng.Percent(15);
        if (incremental && Room(reserve, 1)) {
            Numbered();
            m_w->Text("G91");
            m_w->End();
        }
        int64_t cuts = m_rng.Range(20, 160);
        bool firstFeed = true;
        // A cut takes one line but two are asked for, so that one remains above the reserve for
        // the G90 or the retract.
        for (int64_t i = 0; i < cuts && Room(reserve, 2); ++i) {
            int kind = static_cast<int>(m_rng.Range(0, 99));
            // Out of 100 draws, 44 are arcs, 51 straight feeds, 2 new feed rates and 3 plunges.
            if (kind < 44) {
                Arc(incremental);
            } else if (kind < 95) {
                Feed(incremental, firstFeed);
                firstFeed = false;
            } else if (kind < 97) {
                Numbered();
                m_w->Char('F');
                m_w->Integer(m_rng.Range(4, 30) * 50);
                m_w->End();
            } else {
                Numbered();
                m_w->Text("G1 Z-");
                m_w->Millimetres(m_rng.Range(5, 40) * 100);
                m_w->End();
                m_motion = 1;
            }
        }
        if (incremental && Room(reserve, 1)) {
            Numbered();
            m_w->Text("G90");
            m_w->End();
        }
        if (Room(reserve, 1)) {
            Numbered();
            m_w->Text("G0 Z5.");
            m_w->End();
        }
    }

private:
    // Tells whether `reserve` lines remain after writing `lines` more: with 7 left and 5 reserved,
    // 2 fit and 3 do not.
    bool Room(int64_t reserve, int64_t lines) const { return m_w->LinesLeft() - lines >= reserve; }

    void Numbered() {
        m_w->Begin();
        m_n += 1;
        m_w->Char('N');
        m_w->Integer(m_n);
        m_w->Blank();
    }

    void Comment(const char* text) {
        m_w->Char('"');
        m_w->Text(text);
        m_w->Char('"');
    }

    // Leaves m_motion alone although it writes G0; Feature sets it again after the plunge, before
    // any cut relies on it.
    void ToolChange() {
        int tool = static_cast<int>(m_rng.Range(1, 12));
        m_w->Begin();
        Comment(kToolComments[m_rng.Range(0, 3)]);
        m_w->End();
        Numbered();
        m_w->Text("G0 Z50. M9");
        m_w->End();
        Numbered();
        m_w->Char('T');
        m_w->Integer(tool);
        m_w->Text(" M6");
        m_w->End();
        Numbered();
        m_w->Char('S');
        m_w->Integer(m_rng.Range(6, 24) * 500);
        m_w->Text(" M3");
        m_w->End();
        Numbered();
        m_w->Text("M8");
        m_w->End();
    }

    static bool Inside(int64_t x, int64_t y, int64_t margin) {
        return x >= margin && x <= kPlateX - margin && y >= margin && y <= kPlateY - margin;
    }

    void Feed(bool incremental, bool first) {
        int64_t x = 0, y = 0;
        // A target too near the edge turns the heading to the plate's middle and draws again; the
        // ninth try is taken as it is, so the loop ends.
        for (int attempt = 0;; ++attempt) {
            // Turns by at most 45 degrees either way, so the path wanders without sharp corners.
            m_heading += (m_rng.Angle() - kPi) * 0.25;
            double length = static_cast<double>(m_rng.Range(200, 3000));
            x = m_x + std::llround(length * std::cos(m_heading));
            y = m_y + std::llround(length * std::sin(m_heading));
            if (Inside(x, y, 5000) || attempt == 8) break;
            m_heading = std::atan2(static_cast<double>(kPlateY / 2 - m_y), static_cast<double>(kPlateX / 2 - m_x));
        }
        Numbered();
        if (m_motion != 1) m_w->Text("G1 ");
        m_w->Word('X', incremental ? x - m_x : x);
        m_w->Blank();
        m_w->Word('Y', incremental ? y - m_y : y);
        if (first) m_w->Text(" F1200");
        if (m_rng.Percent(2)) {
            m_w->Blank();
            Comment(kComments[m_rng.Range(0, 6)]);
        }
        m_w->End();
        m_motion = 1;
        m_x = x;
        m_y = y;
    }

    // Puts the centre at distance r from the current point in direction theta, then finds the end
    // by turning around that centre.
    void Arc(bool incremental) {
        // As CAM output has them: mostly blends and corner fillets, some trochoidal loops, few
        // whole circles of pockets and bosses. Radii in micrometres, sweeps in degrees.
        int64_t r;
        int64_t sweepDegrees;
        const int64_t kind = m_rng.Range(0, 99);
        if (kind < 78) {
            r = m_rng.Range(500, 5000);
            sweepDegrees = m_rng.Range(10, 120);
        } else if (kind < 98) {
            r = m_rng.Range(1000, 8000);
            sweepDegrees = m_rng.Range(90, 270);
        } else {
            r = m_rng.Range(5000, 25000);
            sweepDegrees = m_rng.Range(180, 359);
        }
        double theta = m_rng.Angle();
        int64_t cx = m_x + std::llround(static_cast<double>(r) * std::cos(theta));
        int64_t cy = m_y + std::llround(static_cast<double>(r) * std::sin(theta));
        // Two opposite corners of the square around the circle are enough to test all four sides.
        if (!Inside(cx - r, cy - r, 0) || !Inside(cx + r, cy + r, 0)) {
            // Bend towards the middle of the plate so that the circle stays on it.
            theta = std::atan2(static_cast<double>(kPlateY / 2 - m_y), static_cast<double>(kPlateX / 2 - m_x));
            cx = m_x + std::llround(static_cast<double>(r) * std::cos(theta));
            cy = m_y + std::llround(static_cast<double>(r) * std::sin(theta));
        }
        const bool clockwise = m_rng.Percent(50);
        double sweep = static_cast<double>(sweepDegrees) * (kPi / 180);
        // Seen from the centre, the start lies at theta + pi. With theta 0, r 1000 and 90 degrees
        // counter-clockwise, the end is at 270 degrees: from (0, 0) to (1000, -1000).
        double end = theta + kPi + (clockwise ? -sweep : sweep);
        int64_t x = cx + std::llround(static_cast<double>(r) * std::cos(end));
        int64_t y = cy + std::llround(static_cast<double>(r) * std::sin(end));
        Numbered();
        if (m_motion != (clockwise ? 2 : 3)) m_w->Text(clockwise ? "G2 " : "G3 ");
        m_w->Word('X', incremental ? x - m_x : x);
        m_w->Blank();
        m_w->Word('Y', incremental ? y - m_y : y);
        m_w->Blank();
        m_w->Word('I', cx - m_x);
        m_w->Blank();
        m_w->Word('J', cy - m_y);
        m_w->End();
        m_motion = clockwise ? 2 : 3;
        m_x = x;
        m_y = y;
        // The tangent at the end of the arc, a quarter turn from the radius; a following feed
        // leaves roughly in that direction.
        m_heading = end + (clockwise ? -kPi / 2 : kPi / 2);
    }

    Writer* m_w;
    Random m_rng{20240611};
    int64_t m_n = 0;
    int64_t m_features = 0;
    int64_t m_x = 0;
    int64_t m_y = 0;
    double m_heading = 0;
    int m_motion = 1;
};

// Must equal the number of lines Trailer writes: four numbered ones and the closing percent sign.
constexpr int64_t kTrailerLines = 5;

}  // namespace

// Returns the bytes written or -1 after a write failure. A negative count is treated as 0 and
// writes nothing.
int64_t GenerateProgram(int64_t lines, FILE* out) {
    Writer writer(out, lines < 0 ? 0 : lines);
    Program program(&writer);
    if (writer.LinesLeft() > 20 + kTrailerLines) {
        program.Header();
        while (writer.LinesLeft() > kTrailerLines) program.Feature(kTrailerLines);
        program.Trailer();
    } else {
        // Too short for a whole program: moves only.
        while (writer.LinesLeft() > 0) program.Feature(0);
    }
    return writer.Finish();
}
