// SPDX-License-Identifier: MIT
// A ring of slots that one thread fills and another empties, in order: the filling side publishes
// a count of slots written, the emptying side a count of slots given back. Counts wrap.
#pragma once
#include <atomic>
#include <cstdint>

template <typename T, uint32_t N>
struct OneWayRing {
    static_assert(N != 0 && (N & (N - 1)) == 0, "a ring's size is a power of two");
    static constexpr uint32_t kSize = N;

    T slots[N];
    std::atomic<uint32_t> written{0};  // by the filling side
    std::atomic<uint32_t> given{0};    // by the emptying side

    T& At(uint32_t count) { return slots[count & (N - 1)]; }
    const T& At(uint32_t count) const { return slots[count & (N - 1)]; }
    // Free slots for a filling side that has filled `filled` so far.
    uint32_t Room(uint32_t filled) const { return N - (filled - given.load()); }
    // Slots published and not yet given back.
    uint32_t Waiting() const { return written.load() - given.load(); }
    void Empty() {
        written.store(0);
        given.store(0);
    }
};
