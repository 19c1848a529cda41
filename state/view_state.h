// The whole state of a viewing run: one global record, reset by BeginRun.
#pragma once
#include <cstdint>

#include "platform/file.h"
#include "render/path_segments.h"
#include "state/layout.h"
#include "state/view_request.h"

constexpr int kReadBlockSize = 512;
constexpr int kLineBufferSize = 1000;
constexpr int kLongestLine = 998;

// The two passes over the file.
constexpr int32_t kMeasuringPass = 0;
constexpr int32_t kDrawingPass = 1;

struct ViewState {
    ScreenLayout layout;
    char progressText[kStatusTextSize];
    char dimensionsText[kStatusTextSize];
    FileHandle file;
    uint8_t readBuffer[kReadBlockSize];
    uint16_t bufferCount;
    uint16_t bufferPos;
    int32_t lineLength;
    int8_t readStatus;   // 1 after a read, 0 once a line is delivered, negative after a failed read
    int32_t pass;        // kMeasuringPass or kDrawingPass
    double posFirst;
    double posSecond;
    double maxFirst;
    double minFirst;
    double maxSecond;
    double minSecond;
    uint64_t fileSize;       // 64-bit so that files over 4 GiB show a right percentage
    uint64_t progressBytes;  // one fifth of the bytes read while measuring, four fifths while drawing
    TraceState trace;
    int32_t finished;
    double extentFirst;
    double extentSecond;
    int32_t failed;      // the dimensions strip shows "Error"
    int32_t lineNumber;  // calls of ReadNextLine in this pass
    int32_t absoluteMode;
    int32_t motion;      // modal MotionKind 0..3
    double lastAbsFirst;
    double lastAbsSecond;
    int32_t inProgram;   // a "%" line began a section that no "*" line has ended
    int32_t programSeen; // a "%" line has been met since the run began
    // Our additions:
    int32_t errorCode;       // errno of a failed open or read, 0 if none
    int32_t extentsPending;  // a "%" line drops the extents once the next counted move is measured
};

extern ViewState viewState;
