#ifndef VHC_NODEEDITOR_PROTOCOLS_HOSTRULES_H
#define VHC_NODEEDITOR_PROTOCOLS_HOSTRULES_H

#include "nodeeditor/protocols/PollRules.h"

#include <cstdint>

// What both Host panels keep in the parameter word: the loop number in
// its low byte (record byte 1) and the no-data action in bits 8 and 9;
// bits 10..15 belong to no Host setting.
struct HostParams {
    long loopNumber;  // 0..255
    int noData;       // NoDataAction, the no-data list's item
};

// The loop number's range ends at the largest number the low byte holds.
constexpr int kLoopNumberMin = 0;
constexpr int kLoopNumberMax = UINT8_MAX;
constexpr int kLoopNumberDefault = 0;

// The Host Slave's poll rate in milliseconds, kept in pollTime.
constexpr int kHostPollRateMin = 200;
constexpr int kHostPollRateMax = kLongestPollMs;
constexpr int kHostPollRateDefault = 500;

HostParams HostParamsOf(uint16_t params);

// params with the loop number (held to what the low byte stores) and the
// no-data pair written; bits 10..15 kept.
uint16_t WithHostParams(uint16_t params, const HostParams& host);

#endif
