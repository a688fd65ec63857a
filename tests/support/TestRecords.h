#ifndef VHC_TESTS_SUPPORT_TESTRECORDS_H
#define VHC_TESTS_SUPPORT_TESTRECORDS_H

// Node records for the tests of the node editor's rules and pages: one
// whose every byte differs, so a byte written to the wrong place shows,
// and the check that a save changed only the bytes it owns.  Header only
// and display-free, for the unit tests and the window tests alike.
#include "config/ConfigImage.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace record_test {

inline std::vector<uint8_t> Bytes(const NodeRecord& node)
{
    return std::vector<uint8_t>(node.bytes, node.bytes + NodeRecord::kSize);
}

// Every byte different; the protocol byte and the port kind as given,
// bits 11..0 of the port word 0xABC.
inline NodeRecord Patterned(uint8_t protocol, uint8_t kind, uint8_t seed = 0x40)
{
    NodeRecord node;
    for (size_t i = 0; i < NodeRecord::kSize; ++i)
        node.bytes[i] = static_cast<uint8_t>(seed + 7 * i);
    node.bytes[NodeRecord::kProtocol] = protocol;
    node.SetWord(NodeRecord::kPortWord, static_cast<uint16_t>((kind << 12) | 0xABC));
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
