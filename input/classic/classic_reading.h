// SPDX-License-Identifier: MIT
// The classic reading as the run drives it: each line read as ReadNextLine reads it, cleaned and
// scanned into its words for the viewed pair.
#pragma once
#include <cstdint>

#include "input/classic/block_interpreter.h"
#include "input/reading.h"

class ClassicReading final : public Reading {
public:
    int32_t Blocks() const override { return kClassicBlocks; }
    void BeginPass(const ViewRequest& request, const ModalState& modal, bool insidePercentProgram) override;
    bool ReadBlock(LineReader* reader, uint32_t slot, ReadingLine* out) override;

private:
    ViewRequest request_{};  // the run's axes and options, with its own copy of the axis letters
    char axisLetters_[3] = {'X', 'Y', '\0'};
    char line_[kLineBufferSize];
    ClassicBlockWords words_[kReadingSlots];
};
