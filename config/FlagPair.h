#ifndef VHC_CONFIG_FLAGPAIR_H
#define VHC_CONFIG_FLAGPAIR_H

#include <cstdint>

// Three-way settings (no-data action, NRZ encoding, Genisys
// implementation) live in two flag bits: 1 sets the first bit alone, 2
// the second alone, anything else neither.  Reading prefers the first bit.
inline int GetFlagPair(uint16_t word, int firstBit, int secondBit)
{
    if (word & (1u << firstBit))
        return 1;
    if (word & (1u << secondBit))
        return 2;
    return 0;
}

inline uint16_t SetFlagPair(uint16_t word, int firstBit, int secondBit, int value)
{
    word = static_cast<uint16_t>(word & ~((1u << firstBit) | (1u << secondBit)));
    if (value == 1)
        word = static_cast<uint16_t>(word | (1u << firstBit));
    else if (value == 2)
        word = static_cast<uint16_t>(word | (1u << secondBit));
    return word;
}

#endif
