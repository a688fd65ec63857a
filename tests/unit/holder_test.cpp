// The configuration holder: start state, defaults, general settings, node
// queries and the node table operations.
#include "config/ConfigData.h"

#include <gtest/gtest.h>

#include <cstring>
#include <iterator>
#include <vector>

namespace {

std::vector<uint8_t> Bytes(const ConfigImage& image)
{
    return std::vector<uint8_t>(image.Bytes(), image.Bytes() + ConfigImage::kSize);
}

// Fills a slot with a recognisable pattern so moves and stale bytes show.
void FillSlot(NodeRecord& node, uint8_t seed)
{
    for (size_t i = 0; i < NodeRecord::kSize; ++i)
        node.bytes[i] = static_cast<uint8_t>(seed + i);
}

void MakeControlNode(NodeRecord& node, uint8_t kind, uint16_t listenPort)
{
    std::memset(node.bytes, 0, NodeRecord::kSize);
    node.bytes[NodeRecord::kProtocol] = PROTOCOL_CONTROL;
    node.SetKind(kind);
    node.SetWord(NodeRecord::kListenPort, listenPort);
}

}  // namespace

TEST(Holder, FreshImageHoldsTheDefaultsAndIsNotModified)
{
    ConfigData data;
    EXPECT_FALSE(data.modified);
    EXPECT_FALSE(data.hasFile);
    wxString text = "untouched";
    EXPECT_FALSE(data.GetFilePath(text));
    EXPECT_EQ(text, "untouched");
    EXPECT_FALSE(data.GetFileName(text));
    EXPECT_TRUE(text.empty());
    EXPECT_TRUE(data.GetDirectory(text));
    EXPECT_FALSE(text.empty());

    std::vector<uint8_t> expected(ConfigImage::kSize, 0);
    expected[1] = 60;
    expected[2] = 2;
    expected[3] = 30;
    expected[4] = 1;
    // Slot 0: Control, message level 2, TCP server on port 23.
    expected[5] = 1;
    expected[6] = 2;
    expected[8] = 0x00;
    expected[9] = 0x10;
    expected[14] = 23;
    const uint8_t ethernet[22] = {192, 168, 1, 1, 255, 255, 255, 0, 192, 168, 1, 254,
                                  0xF0, 0xF1, 0xF2, 0xF3, 0xF4, 0xF5, 0x17, 0x73, 0xFF, 0xFF};
    std::memcpy(&expected[511], ethernet, 22);
    const uint16_t crc = ConfigProtocol::Crc16(ethernet, 22, 0);
    expected[533] = static_cast<uint8_t>(crc & 0xFF);
    expected[534] = static_cast<uint8_t>(crc >> 8);
    EXPECT_EQ(Bytes(data.image), expected);
}

TEST(Holder, DefaultsResetOnlyTheGeneralSettingsAndFirstSlot)
{
    ConfigData data;
    for (int n = 0; n < kMaxNodes; ++n)
        FillSlot(data.image.nodes[n], static_cast<uint8_t>(0x40 + n));
    std::memset(data.image.carried, 0xA5, sizeof data.image.carried);
    data.image.ethernet.ipAddress[0] = 10;
    data.image.nodeCount = 4;
    data.image.dataAge = 9;
    const std::vector<uint8_t> before = Bytes(data.image);
    data.modified = false;

    data.SetDefaults();
    const std::vector<uint8_t> afterDefaults = Bytes(data.image);
    EXPECT_TRUE(data.modified);
    EXPECT_EQ(data.GetNodeCount(), 1);
    EXPECT_EQ(data.GetDataAge(), 60);
    EXPECT_TRUE(data.IsControlAccessNode(0));
    // Bytes 83.. are untouched: the rest of slot 0 (image bytes 83..87 are
    // its bytes 78..82), slots 1..5, the carried bytes and the block.
    EXPECT_TRUE(std::equal(before.begin() + 83, before.end(), afterDefaults.begin() + 83));

    data.modified = false;
    EXPECT_TRUE(data.SetDefaultEthernet());
    EXPECT_TRUE(data.modified);
    EXPECT_EQ(data.image.ethernet.ipAddress[0], 192);
    EXPECT_EQ(data.image.ethernet.reserved[0], 0xFF);
    EXPECT_EQ(std::memcmp(data.image.carried, before.data() + 503, 8), 0);
    EXPECT_EQ(std::memcmp(&data.image.nodes[1], before.data() + 5 + 83, 3 * 83), 0);
}

TEST(Holder, SettersStoreAndMarkModified)
{
    ConfigData data;
    struct Case {
        void (ConfigData::*set)(uint8_t);
        uint8_t (ConfigData::*get)() const;
        uint8_t value;
        uint8_t stored;
    };
    const Case cases[] = {
        {&ConfigData::SetWriteProtect, &ConfigData::GetWriteProtect, 7, 7},
        {&ConfigData::SetWriteProtect, &ConfigData::GetWriteProtect, 7, 7},  // same value again
        {&ConfigData::SetDataAge, &ConfigData::GetDataAge, 255, 255},
        {&ConfigData::SetLogLevel, &ConfigData::GetLogLevel, 5, 5},
        {&ConfigData::SetLogLevel, &ConfigData::GetLogLevel, 9, 5},
        {&ConfigData::SetLogAge, &ConfigData::GetLogAge, 0, 0},
    };
    for (const Case& c : cases) {
        data.modified = false;
        (data.*c.set)(c.value);
        EXPECT_TRUE(data.modified);
        EXPECT_EQ((data.*c.get)(), c.stored);
    }
    EXPECT_TRUE(data.IsWriteProtected());
    data.SetWriteProtect(0);
    EXPECT_FALSE(data.IsWriteProtected());
}

TEST(Holder, ControlAccessTests)
{
    struct Case {
        const char* name;
        uint8_t nodeCount;
        int slot;  // where the Control node stands
        uint8_t kind;
        uint16_t port;
        bool firstIsAccess;
        bool hasAccess;
    };
    const Case cases[] = {
        {"default node", 1, 0, PORT_TCP_SERVER, 23, true, true},
        {"no node in use", 0, 0, PORT_TCP_SERVER, 23, false, false},
        {"UDP server", 1, 0, PORT_UDP_SERVER, 23, false, false},
        {"port 2300", 1, 0, PORT_TCP_SERVER, 2300, false, false},
        {"port 4001", 1, 0, PORT_TCP_SERVER, 4001, false, false},
        {"slot 3 in use", 4, 3, PORT_TCP_SERVER, 23, false, true},
        {"slot 3 not in use", 3, 3, PORT_TCP_SERVER, 23, false, false},
        {"count past the slots", 200, 5, PORT_TCP_SERVER, 23, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ConfigData data;
        for (auto& node : data.image.nodes)
            std::memset(node.bytes, 0, NodeRecord::kSize);
        MakeControlNode(data.image.nodes[c.slot], c.kind, c.port);
        data.image.nodes[c.slot].SetWord(NodeRecord::kPortWord,
                                         static_cast<uint16_t>(data.image.nodes[c.slot].PortWord() | 0x0ABC));
        data.image.nodeCount = c.nodeCount;
        EXPECT_EQ(data.IsControlAccessNode(0), c.firstIsAccess);
        EXPECT_FALSE(data.IsControlAccessNode(1));
        EXPECT_EQ(data.HasControlAccessNode(), c.hasAccess);
    }
}

TEST(Holder, AddNodeFillsTheNextSlotUntilSixExist)
{
    ConfigData data;
    FillSlot(data.image.nodes[1], 0x77);  // stale bytes are cleared first
    data.modified = false;
    ASSERT_TRUE(data.AddNode(nullptr));
    EXPECT_TRUE(data.modified);
    EXPECT_EQ(data.GetNodeCount(), 2);

    uint8_t expected[NodeRecord::kSize] = {};
    expected[0] = 3;      // UCE Master
    expected[4] = 0x50;   // asynchronous serial
    expected[11] = 16;    // 9600 baud
    expected[14] = 1;     // one slave
    expected[15] = 1;     // id 1
    expected[35] = 4;     // reads bytes 1..4
    expected[45] = 4;     // writes from byte 5
    expected[55] = 4;
    EXPECT_EQ(std::memcmp(data.image.nodes[1].bytes, expected, NodeRecord::kSize), 0);

    wxString text;
    data.GetProtocolName(1, text);
    EXPECT_EQ(text, "UCE Master");
    data.GetPortName(1, text);
    EXPECT_EQ(text, "Async serial COM1");
    data.GetSlaveList(1, text);
    EXPECT_EQ(text, "1");
    data.GetReadRanges(1, text);
    EXPECT_EQ(text, "1-4");
    data.GetWriteRanges(1, text);
    EXPECT_EQ(text, "5-8");

    while (data.GetNodeCount() < 6)
        ASSERT_TRUE(data.AddNode(nullptr));
    const std::vector<uint8_t> full = Bytes(data.image);
    data.modified = false;
    EXPECT_FALSE(data.AddNode(nullptr));
    EXPECT_FALSE(data.modified);
    EXPECT_EQ(Bytes(data.image), full);

    // A count from a file beyond the slots never writes past slot 5.
    data.image.nodeCount = 7;
    EXPECT_FALSE(data.AddNode(nullptr));
}

TEST(Holder, DeleteNodeMovesEveryLaterSlotDown)
{
    struct Case {
        uint8_t nodeCount;
        uint8_t index;
        bool result;
        std::vector<int> slotsAfter;  // seed index now standing in slots 0..5
    };
    const Case cases[] = {
        {3, 1, true, {0, 2, 3, 4, 5, 5}},
        {6, 5, true, {0, 1, 2, 3, 4, 5}},
        {6, 4, true, {0, 1, 2, 3, 5, 5}},  // the last slot that moves
        {6, 0, true, {1, 2, 3, 4, 5, 5}},
        {3, 3, false, {0, 1, 2, 3, 4, 5}},  // index equal to the count
        {6, 6, false, {0, 1, 2, 3, 4, 5}},
        {9, 7, false, {0, 1, 2, 3, 4, 5}},  // count past the slots
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "count " << int(c.nodeCount) << " index " << int(c.index));
        ConfigData data;
        for (int n = 0; n < kMaxNodes; ++n)
            FillSlot(data.image.nodes[n], static_cast<uint8_t>(n * 16));
        data.image.nodeCount = c.nodeCount;
        data.modified = false;
        EXPECT_EQ(data.DeleteNode(nullptr, c.index), c.result);
        EXPECT_EQ(data.modified, c.result);
        EXPECT_EQ(data.GetNodeCount(), c.result ? c.nodeCount - 1 : c.nodeCount);
        for (int n = 0; n < kMaxNodes; ++n)
            EXPECT_EQ(data.image.nodes[n].bytes[0], c.slotsAfter[n] * 16) << "slot " << n;
    }
}

// The node queries read only the six slots: an index past them gives no
// text (and protocol 0) instead of reading the bytes behind slot 5.
TEST(Holder, NodeQueriesPastTheSlotsGiveNothing)
{
    ConfigData data;
    data.image.nodeCount = 200;
    // What a seventh slot would read: protocol and port word from the
    // carried bytes, a slave count and an id from the subnet mask.
    std::memset(data.image.carried, PROTOCOL_UCE_MASTER, sizeof data.image.carried);
    data.image.ethernet.subnetMask[2] = 10;
    // The ranges a seventh slot would read lie behind the image, in the
    // holder's file fields: give them text, so such a read finds bytes
    // that are not zero.
    data.filePath = "xxxx";
    data.directory = "xxxx";
    void (ConfigData::*const texts[])(uint8_t, wxString&) const = {
        &ConfigData::GetProtocolName, &ConfigData::GetPortName, &ConfigData::GetSlaveList,
        &ConfigData::GetReadRanges, &ConfigData::GetWriteRanges};
    for (uint8_t index : {6, 255}) {
        EXPECT_EQ(data.GetNodeProtocol(index), 0) << int(index);
        for (size_t query = 0; query < std::size(texts); ++query) {
            wxString text = "stale";
            (data.*texts[query])(index, text);
            EXPECT_TRUE(text.empty()) << "query " << query << " index " << int(index);
        }
    }
    // Slot 5 itself is still read.
    data.image.nodes[5].bytes[NodeRecord::kProtocol] = PROTOCOL_NULL;
    EXPECT_EQ(data.GetNodeProtocol(5), PROTOCOL_NULL);
    wxString text;
    data.GetProtocolName(5, text);
    EXPECT_EQ(text, "Null");
}

TEST(Holder, SlaveMemoryOnlyForSlavesInUse)
{
    ConfigData data;
    ASSERT_TRUE(data.AddNode(nullptr));
    uint16_t rs = 99, rz = 99, ws = 99, wz = 99;
    EXPECT_FALSE(data.GetSlaveMemory(0, 0, rs, rz, ws, wz));  // the Control node has no slaves
    EXPECT_FALSE(data.GetSlaveMemory(1, 1, rs, rz, ws, wz));
    EXPECT_FALSE(data.GetSlaveMemory(2, 0, rs, rz, ws, wz));
    EXPECT_EQ(rs, 99);
    ASSERT_TRUE(data.GetSlaveMemory(1, 0, rs, rz, ws, wz));
    EXPECT_EQ(rs, 0);
    EXPECT_EQ(rz, 4);
    EXPECT_EQ(ws, 4);
    EXPECT_EQ(wz, 4);

    // A slave count from a file beyond ten stops at the tenth entry.
    data.image.nodes[1].bytes[NodeRecord::kSlaveCount] = 200;
    EXPECT_TRUE(data.GetSlaveMemory(1, 9, rs, rz, ws, wz));
    EXPECT_FALSE(data.GetSlaveMemory(1, 10, rs, rz, ws, wz));
}
