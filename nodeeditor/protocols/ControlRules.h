#ifndef VHC_NODEEDITOR_PROTOCOLS_CONTROLRULES_H
#define VHC_NODEEDITOR_PROTOCOLS_CONTROLRULES_H

#include <cstdint>

// The Control node's protocolParams: the default message level, 0..5, as
// the whole 16-bit word.

constexpr int kMessageLevelMin = 0;
constexpr int kMessageLevelMax = 5;
// Also the level of the first node of a fresh image.
constexpr int kMessageLevelDefault = 2;

// Only bits 3..0 count; a level the device does not know shows as the
// default rather than as the nearest one, so nobody raises it unawares.
int MessageLevelOf(uint16_t params);

// The word a level is stored as: the level held to 0..5, the high byte
// zero.  The level owns the whole word, so nothing of params is kept.
uint16_t WithMessageLevel(uint16_t params, long level);

#endif
