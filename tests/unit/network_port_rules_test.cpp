// The client ports' address text: its verdict, what it stores into
// serverIp, and the text a record's serverIp shows.
#include "nodeeditor/ports/NetworkPortRules.h"
#include "support/TestRecords.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

NodeRecord Patterned()
{
    return record_test::Patterned(PROTOCOL_HOST_SLAVE, PORT_TCP_CLIENT);
}

using record_test::Bytes;
namespace at = record_test::at;

}  // namespace

TEST(NetworkPortRules, AddressVerdictAndWhatItStores)
{
    struct Case {
        const char* text;
        bool valid;
        std::vector<uint8_t> stored;  // serverIp after the store; empty: kept
    };
    const Case cases[] = {
        {"10.0.0.5", true, {10, 0, 0, 5}},
        {"192.168.1.10", true, {192, 168, 1, 10}},
        {"0.0.0.0", true, {0, 0, 0, 0}},
        {"255.255.255.255", true, {255, 255, 255, 255}},
        // Whatever follows the fourth number is ignored.
        {"1.2.3.4.5", true, {1, 2, 3, 4}},
        {"1.2.3.4abc", true, {1, 2, 3, 4}},
        {"1.2.3.4 ", true, {1, 2, 3, 4}},
        // White space and a sign may come before each number, never
        // between a number and its dot.
        {"1. 2.3.4", true, {1, 2, 3, 4}},
        {"  1.2.3.4", true, {1, 2, 3, 4}},
        {"+1.2.3.4", true, {1, 2, 3, 4}},
        {"1.2.3.-0", true, {1, 2, 3, 0}},
        {"1 .2.3.4", false, {}},
        {"1.2.3 .4", false, {}},
        // A number outside 0..255 is refused like a missing one, not cut
        // to a byte.
        {"192.168.1.300", false, {}},
        {"256.0.0.0", false, {}},
        {"-1.0.0.0", false, {}},
        {"1.2.3.-1", false, {}},
        // Read as 32 bits and wrapped, this would be 0; it saturates.
        {"4294967296.0.0.0", false, {}},
        {"1.2.3.99999999999999", false, {}},
        {"-9999999999999999999.0", false, {}},
        {"192.168.1", false, {}},
        {"1..2.3.4", false, {}},
        {"1.2.3.", false, {}},
        {".1.2.3.4", false, {}},
        {"a.b.c.d", false, {}},
        {"", false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ServerIpAppearsValid(c.text), c.valid);
        EXPECT_EQ(ServerIpStateText(c.text), c.valid ? "IP appears valid" : "IP appears invalid");

        const NodeRecord before = Patterned();
        NodeRecord node = before;
        EXPECT_EQ(StoreServerIp(c.text, node), c.valid);
        std::vector<uint8_t> expected = Bytes(before);
        for (size_t i = 0; i < c.stored.size(); ++i)
            expected[at::serverIp + i] = c.stored[i];
        EXPECT_EQ(Bytes(node), expected);
    }
}

TEST(NetworkPortRules, AddressTextOfARecordStoresBackTheSameBytes)
{
    NodeRecord node = Patterned();
    const uint8_t address[] = {192, 168, 1, 10};
    std::copy(address, address + 4, node.bytes + at::serverIp);
    EXPECT_EQ(ServerIpText(node), "192.168.1.10");

    // Every byte value in every place: shown as 0..255, never signed.
    for (int v = 0; v < 256; ++v) {
        const uint8_t bytes[] = {static_cast<uint8_t>(v), static_cast<uint8_t>(255 - v),
                                 static_cast<uint8_t>(v ^ 0x5A), static_cast<uint8_t>((v * 37) & 0xFF)};
        std::copy(bytes, bytes + 4, node.bytes + at::serverIp);
        const wxString text = ServerIpText(node);
        EXPECT_EQ(text, wxString::Format("%d.%d.%d.%d", bytes[0], bytes[1], bytes[2], bytes[3]));
        EXPECT_TRUE(ServerIpAppearsValid(text)) << text;
        const std::vector<uint8_t> shown = Bytes(node);
        std::fill(node.bytes + at::serverIp, node.bytes + at::serverIp + 4, 0x77);
        EXPECT_TRUE(StoreServerIp(text, node)) << text;
        EXPECT_EQ(Bytes(node), shown) << text;
    }
}
