#ifndef VHC_NODEEDITOR_PROTOCOLS_S2RULES_H
#define VHC_NODEEDITOR_PROTOCOLS_S2RULES_H

#include "nodeeditor/protocols/PollRules.h"

#include <cstdint>

// Either flag count has four bits, so its spin control ends at 15.
constexpr int kFlagCountMin = 0;
constexpr int kFlagCountMax = 0x0F;
constexpr int kFlagCountDefault = 1;

// The S2 Master's poll interval in milliseconds, kept in pollTime.
constexpr int kS2PollIntervalMin = 100;
constexpr int kS2PollIntervalMax = kLongestPollMs;
constexpr int kS2PollIntervalDefault = 1000;

// The framing options of an S2 node (master and slave alike) in bits
// 0..13 of its parameter word; bits 14 and 15 belong to no S2 setting.
struct S2Framing {
    int startFlags;         // 0..15
    int endFlags;           // 0..15
    bool extraControlByte;  // "Insert extra frame/control byte"
    int nrz;                // NrzEncoding, the NRZ list's item
    bool noBitStuffing;
    int noData;             // NoDataAction, the no-data list's item
};

S2Framing S2FramingOf(uint16_t params);

// params with the framing in bits 0..13: each flag count's low four bits,
// each flag pair as its value writes it.  Bits 14 and 15 are kept.
uint16_t WithS2Framing(uint16_t params, const S2Framing& framing);

#endif
