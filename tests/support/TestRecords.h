#ifndef VHC_TESTS_SUPPORT_TESTRECORDS_H
#define VHC_TESTS_SUPPORT_TESTRECORDS_H

// Node records for the tests of the node editor's rules and pages: the
// tests' own table of where each field lies, one record whose every byte
// differs, so a byte written to the wrong place shows, and the check that
// a save changed only the bytes it owns.  Header only and display-free,
// for the unit tests and the window tests alike.
#include "config/ConfigImage.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace record_test {

// Where the fields of a node record lie, written out here rather than
// taken from NodeRecord: a wrong offset in the product must not move the
// tests' records along with it.  Several port kinds share bytes 5..13, so
// several names stand for one place.
namespace at {
constexpr size_t protocol = 0;
constexpr size_t protocolParams = 1;  // 16 bits
constexpr size_t portWord = 3;        // 16 bits, the port kind in bits 15..12
constexpr size_t serverIp = 5;        // 4 bytes, the first dotted number first
constexpr size_t listenPort = 9;      // 16 bits
constexpr size_t serverPort = 9;      // 16 bits
constexpr size_t comPort = 9;         // 16 bits
constexpr size_t postamble = 9;
constexpr size_t preamble = 10;
constexpr size_t baudCode = 11;
constexpr size_t uartFormat = 12;  // 16 bits
constexpr size_t syncFlags = 12;   // 16 bits
constexpr size_t modemFlags = 12;  // 16 bits
constexpr size_t slaveCount = 14;
// The five slave arrays, ten bytes each.
constexpr size_t slaveId = 15;
constexpr size_t readOffset = 25;
constexpr size_t readSize = 35;
constexpr size_t writeOffset = 45;
constexpr size_t writeSize = 55;
constexpr size_t pollTime = 65;
// The Analogue Master's thresholds, 16 bits each, for channels 0..3.
constexpr size_t triggerHigh(int channel) { return 66 + 4 * static_cast<size_t>(channel); }
constexpr size_t triggerLow(int channel) { return 68 + 4 * static_cast<size_t>(channel); }
}  // namespace at

inline std::vector<uint8_t> Bytes(const NodeRecord& node)
{
    return std::vector<uint8_t>(node.bytes, node.bytes + NodeRecord::kSize);
}

// Every byte different, each seed + 7 times its offset.
inline NodeRecord PatternedBytes(uint8_t seed)
{
    NodeRecord node;
    for (size_t i = 0; i < NodeRecord::kSize; ++i)
        node.bytes[i] = static_cast<uint8_t>(seed + 7 * i);
    return node;
}

// Every byte different; the protocol byte and the port kind as given,
// bits 11..0 of the port word 0xABC.
inline NodeRecord Patterned(uint8_t protocol, uint8_t kind, uint8_t seed = 0x40)
{
    NodeRecord node = PatternedBytes(seed);
    node.bytes[at::protocol] = protocol;
    node.SetWord(at::portWord, static_cast<uint16_t>((kind << 12) | 0xABC));
    return node;
}

// The bytes of expected, with the bytes at the given offsets taken from
// actual: what a save may change.  Compare it with actual, so every other
// byte must be the same.
inline void ExpectSameBytesBut(const NodeRecord& actual, const NodeRecord& expected,
                               const std::vector<size_t>& offsets, const std::string& context = std::string())
{
    std::vector<uint8_t> want = Bytes(expected);
    for (size_t offset : offsets)
        want[offset] = actual.bytes[offset];
    const std::vector<uint8_t> got = Bytes(actual);
    for (size_t i = 0; i < NodeRecord::kSize; ++i)
        EXPECT_EQ(int(got[i]), int(want[i])) << context << " byte " << i;
}

}  // namespace record_test

#endif
