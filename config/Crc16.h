#ifndef VHC_CONFIG_CRC16_H
#define VHC_CONFIG_CRC16_H

#include <cstdint>

// CRC-16/ARC (reflected 0x8005, no final XOR) over a 256-entry table.  A
// result passed back as initial continues the same sum over more bytes.
uint16_t Crc16(const uint8_t* data, uint16_t length, uint16_t initial);

#endif
