/*
 * Computes a CRC-16 one byte at a time, using a 256-entry table built at compile time.
 */
#include "config/Crc16.h"

#include <array>

namespace {

// Entry i is the CRC of the single byte i (reflected polynomial 0xA001).
constexpr std::array<uint16_t, 256> MakeCrcTable()
{
    std::array<uint16_t, 256> table{};
    for (unsigned i = 0; i < 256; ++i) {
        uint16_t crc = static_cast<uint16_t>(i);
        for (int bit = 0; bit < 8; ++bit)
            crc = static_cast<uint16_t>((crc & 1) ? (crc >> 1) ^ 0xA001 : crc >> 1);
        table[i] = crc;
    }
    return table;
}

constexpr std::array<uint16_t, 256> kCrcTable = MakeCrcTable();

}  // namespace

// A length of 0 returns initial unchanged. Starting from 0, the single byte 1 picks entry 1 and
// gives 0xC0C1.
uint16_t Crc16(const uint8_t* data, uint16_t length, uint16_t initial)
{
    uint16_t crc = initial;
    for (uint16_t i = 0; i < length; ++i)
        crc = static_cast<uint16_t>((crc >> 8) ^ kCrcTable[(crc ^ data[i]) & 0xFF]);
    return crc;
}
