// SPDX-License-Identifier: MIT
// A deterministic generator of large, realistic NC programs for the benchmarks and bench/compare.
#pragma once
#include <cstdint>
#include <cstdio>

// Writes a program of exactly `lines` lines (CR LF ends) to `out`: milling features of rapids,
// plunges, feeds and about 40 % arcs with I and J, mostly G90 with some G91 features, N, F, S, T
// and M words and quoted comments. The same `lines` always gives the same bytes.
// Returns the number of bytes written, or -1 when a write failed.
int64_t GenerateProgram(int64_t lines, FILE* out);
