#ifndef VHC_NODEEDITOR_PROTOCOLS_GENISYSRULES_H
#define VHC_NODEEDITOR_PROTOCOLS_GENISYSRULES_H

#include "nodeeditor/protocols/PollRules.h"

#include <cstdint>

// The two lists both Genisys panels show, in bits 2..5 of the parameter
// word: the no-data action in bits 2 and 3, the implementation in bits 4
// and 5.
struct GenisysChoices {
    int noData;          // NoDataAction, the no-data list's item
    int implementation;  // 0 US&S, 1 GE / Harmon; bit 5 alone reads as 2, which the list lacks
};

GenisysChoices GenisysChoicesOf(uint16_t params);

// params with bits 2..5 written and every other bit kept.  The
// implementation list offers only US&S and GE / Harmon, so bit 5 is never
// set: 1 writes bit 4 alone and anything else neither bit.
uint16_t WithGenisysChoices(uint16_t params, const GenisysChoices& choices);

// Everything the Genisys Master owns: bits 0..5 and the word's high byte
// (record byte 2), the poll interval counting 10 ms.
struct GenisysMasterParams {
    bool securePolls;
    bool controlsCheckback;
    GenisysChoices choices;
    long pollIntervalMs;
};

// The poll interval's spin control, in milliseconds.
constexpr int kGenisysPollIntervalMin = 200;
constexpr int kGenisysPollIntervalMax = kLongestPollMs;
constexpr int kGenisysPollIntervalDefault = 500;

GenisysMasterParams GenisysMasterParamsOf(uint16_t params);

// params with bits 0..5 and the high byte written (the interval rounded
// to the nearest 10 ms, held to what the byte stores); bits 6 and 7 kept.
uint16_t WithGenisysMasterParams(uint16_t params, const GenisysMasterParams& master);

#endif
