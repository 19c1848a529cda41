// Lines of the NC program through the run's 512-byte read buffer.
#pragma once
#include <cstdint>

struct ViewState;

// 0 a line (maybe empty), 1 end of file, negative a failed read (finished is set).
int32_t ReadNextLine(ViewState* state, char* line);
