#ifndef VHC_CONFIG_BYTEORDER_H
#define VHC_CONFIG_BYTEORDER_H

#include <cstdint>

// The image mixes byte orders: node fields and file checksums are
// little-endian, the boot-loader port and the link checksums big-endian.
// Every 16-bit access goes through these four so the order is never
// guessed at a call site.
inline uint16_t GetLe16(const uint8_t* p)
{
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

inline void SetLe16(uint8_t* p, uint16_t value)
{
    p[0] = static_cast<uint8_t>(value & 0xFF);
    p[1] = static_cast<uint8_t>(value >> 8);
}

inline uint16_t GetBe16(const uint8_t* p)
{
    return static_cast<uint16_t>((p[0] << 8) | p[1]);
}

inline void SetBe16(uint8_t* p, uint16_t value)
{
    p[0] = static_cast<uint8_t>(value >> 8);
    p[1] = static_cast<uint8_t>(value & 0xFF);
}

#endif
