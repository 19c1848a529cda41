// SPDX-License-Identifier: MIT
// quarnel_floor FILE [PASSES]: the floor of any reader of NC programs, what no viewer can do in
// less: PASSES (2 unless given) read()s of the whole file in 64 KiB blocks, each with a bare scan of
// its words (a letter and the number after it) and the box of the X and Y values.
#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr size_t kBlock = 65536;

struct Box {
    double low[2] = {1e300, 1e300};
    double high[2] = {-1e300, -1e300};
    uint64_t words = 0;
};

bool IsDigit(uint8_t c) { return c >= '0' && c <= '9'; }

constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                   1e16, 1e17, 1e18, 1e19};

// One pass: the scan keeps its place across blocks (a number may run over a block's end). A
// number's digits gather in an integer, divided once by the power of ten of its decimals.
bool ScanPass(const char* path, Box* box) {
    const int fd = open(path, O_RDONLY);
    if (fd < 0) return false;
    static uint8_t block[kBlock];
    int axis = -1;  // 0 for X, 1 for Y, 2 for another letter's number, -1 outside a number
    uint64_t whole = 0;
    int decimals = -1;  // -1 before the point
    bool negative = false;
    auto endNumber = [&] {
        if (axis == 0 || axis == 1) {
            double v = static_cast<double>(whole) / kPowersOfTen[decimals < 0 ? 0 : decimals > 19 ? 19 : decimals];
            if (negative) v = -v;
            if (v < box->low[axis]) box->low[axis] = v;
            if (v > box->high[axis]) box->high[axis] = v;
        }
        axis = -1;
    };
    for (;;) {
        const ssize_t got = read(fd, block, kBlock);
        if (got <= 0) break;
        for (ssize_t i = 0; i < got; ++i) {
            const uint8_t c = block[i];
            if (axis >= 0) {
                if (IsDigit(c)) {
                    whole = whole * 10 + (c - '0');
                    if (decimals >= 0) decimals += 1;
                    continue;
                }
                if (c == '.' && decimals < 0) {
                    decimals = 0;
                    continue;
                }
                if (c == '-' && whole == 0 && decimals < 0) {
                    negative = true;
                    continue;
                }
                endNumber();
            }
            const uint8_t upper = c & 0xDF;
            if (upper >= 'A' && upper <= 'Z') {
                axis = upper == 'X' ? 0 : upper == 'Y' ? 1 : 2;
                whole = 0;
                decimals = -1;
                negative = false;
                box->words += 1;
            }
        }
    }
    if (axis >= 0) endNumber();
    close(fd);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        fputs("usage: quarnel_floor FILE [PASSES]\n", stderr);
        return 2;
    }
    const int passes = argc > 2 ? atoi(argv[2]) : 2;
    Box box;
    for (int pass = 0; pass < passes; ++pass) {
        box = Box{};
        if (!ScanPass(argv[1], &box)) {
            perror(argv[1]);
            return 1;
        }
    }
    printf("words %llu X %g .. %g Y %g .. %g\n", static_cast<unsigned long long>(box.words), box.low[0], box.high[0],
           box.low[1], box.high[1]);
    return 0;
}
