// The protocol and port tables and the node editor's list rules that read
// them, without a display.
#include "config/NodeKinds.h"
#include "nodeeditor/NodeChoiceRules.h"
#include "support/SupportedPairs.h"
#include "support/TestRecords.h"

#include <gtest/gtest.h>

#include <cstring>
#include <iterator>

using pairs_test::kSupportedPairs;
using record_test::Patterned;

TEST(NodeKinds, EveryPairIsSupportedExactlyAsTheDeviceListHasIt)
{
    // A row or a port added to the tables without its decisions here
    // fails before any pair is compared.
    ASSERT_EQ(static_cast<int>(std::size(kSupportedPairs)), kProtocolChoiceCount);
    for (const char* row : kSupportedPairs)
        ASSERT_EQ(static_cast<int>(std::strlen(row)), kPortChoiceCount) << row;

    for (int protocol = 0; protocol < kProtocolChoiceCount; ++protocol) {
        for (int port = 0; port < kPortChoiceCount; ++port)
            EXPECT_EQ(IsSupportedPair(protocol, port), pairs_test::Supported(protocol, port))
                << ProtocolChoiceText(protocol) << " on " << PortChoiceText(port);
    }

    const struct {
        int protocol;
        int port;
    } outside[] = {{-1, 0}, {13, 0}, {12, 8}, {0, -1}, {-1, -1}, {255, 7}};
    for (const auto& c : outside)
        EXPECT_FALSE(IsSupportedPair(c.protocol, c.port)) << c.protocol << "/" << c.port;
    // By stored code: a port kind that has no row runs nothing.
    for (const ProtocolDescriptor& row : kProtocols) {
        for (int port : {0, 9, 15, 16, 17, 255})
            EXPECT_FALSE(row.RunsOn(static_cast<uint8_t>(port))) << row.name << " on kind " << port;
    }
}

TEST(NodeKinds, OnlyControlAndNtpClientGoWithoutSlavesAndOnlyNullWithoutAPort)
{
    for (int index = -1; index <= kProtocolChoiceCount; ++index) {
        const bool inList = index >= 0 && index < kProtocolChoiceCount;
        const bool slaves = inList && index != PROTOCOL_CONTROL - 1 && index != PROTOCOL_NTP_CLIENT - 1;
        EXPECT_EQ(ChoiceRunsSlaves(index), slaves) << index;
    }
    // A code no row has keeps its port in the node table.
    for (int code = 0; code < 256; ++code)
        EXPECT_EQ(ShowsPort(static_cast<uint8_t>(code)), code != PROTOCOL_NULL) << code;
}

TEST(NodeChoices, RecordsOpenOnTheirOwnItemsOrOnTheFirst)
{
    // Codes outside the lists open on Control and TCP Server.
    for (int code = 0; code < 256; ++code) {
        const NodeRecord node = Patterned(static_cast<uint8_t>(code), PORT_MODEM);
        EXPECT_EQ(ProtocolChoiceIndex(node), code >= 1 && code <= 13 ? code - 1 : 0) << code;
    }
    for (int kind = 0; kind < 16; ++kind) {
        const NodeRecord node = Patterned(PROTOCOL_NULL, static_cast<uint8_t>(kind));
        EXPECT_EQ(PortChoiceIndex(node), kind >= 1 && kind <= 8 ? kind - 1 : 0) << kind;
    }
}
