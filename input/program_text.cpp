// SPDX-License-Identifier: MIT
// The test of a file's first bytes: empty, text, or something else (a binary, an image).
#include "input/program_text.h"

#include "state/view_state.h"

namespace {

bool IsControlByte(uint8_t c) { return (c < 0x20 && c != '\t' && c != '\n' && c != '\f' && c != '\r') || c == 0x7F; }

}  // namespace

int32_t ProgramTextKind(const uint8_t* bytes, uint32_t count) {
    if (count == 0) return kProgramEmpty;
    uint32_t controls = 0;
    for (uint32_t i = 0; i < count; ++i) controls += IsControlByte(bytes[i]) ? 1 : 0;
    // More than a tenth, in integers: exactly a tenth is still text.
    return static_cast<uint64_t>(controls) * 10 > count ? kProgramNotText : kProgramText;
}

int32_t ReadProgramTextKind(FileHandle file) {
    uint8_t bytes[kTextTestBytes];
    uint32_t have = 0;
    while (have < kTextTestBytes) {
        uint32_t got = 0;
        if (FileRead(file, bytes + have, kTextTestBytes - have, &got) != 0) return kProgramText;
        if (got == 0) break;
        have += got;
    }
    if (FileSeek(file, 0) != 0) return kProgramText;
    return ProgramTextKind(bytes, have);
}
