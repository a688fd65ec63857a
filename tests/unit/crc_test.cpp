#include "config/Crc16.h"

#include <gtest/gtest.h>

#include <cstring>

TEST(Crc16, MatchesTheArcCheckValueAndChains)
{
    const char* digits = "123456789";
    const auto* bytes = reinterpret_cast<const uint8_t*>(digits);
    EXPECT_EQ(Crc16(bytes, 9, 0), 0xBB3D);
    // A length of zero hands back the initial value.
    EXPECT_EQ(Crc16(bytes, 0, 0), 0);
    EXPECT_EQ(Crc16(bytes, 0, 0x1234), 0x1234);
    // Continuing from a partial result gives the same as one pass.
    const uint16_t head = Crc16(bytes, 4, 0);
    EXPECT_EQ(Crc16(bytes + 4, 5, head), 0xBB3D);
    // Single-byte values pin the table: CRC of byte 0x01 is 0xC0C1.
    const uint8_t one = 0x01;
    EXPECT_EQ(Crc16(&one, 1, 0), 0xC0C1);
}
