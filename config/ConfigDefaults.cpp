#include "config/ConfigData.h"

#include <cstring>

void ConfigData::SetDefaults()
{
    // Image bytes 0..82 are zeroed: the five general settings and slot 0
    // but for its last five bytes (the last channel's two thresholds and
    // the reserved byte).  Those, the other slots, the carried bytes and
    // the Ethernet block keep what they hold.  The span is as long as a
    // node record but starts at the image's start, not at slot 0.
    constexpr size_t kResetBytes = 83;
    std::memset(image.Bytes(), 0, kResetBytes);
    image.writeProtect = 0;
    image.dataAge = 60;
    image.logLevel = 2;
    image.logAge = 30;
    image.nodeCount = 1;
    NodeRecord& control = image.nodes[0];
    control.SetProtocol(PROTOCOL_CONTROL);
    control.SetWord(NodeRecord::kProtocolParams, 2);
    control.SetWord(NodeRecord::kPortWord, 0x1000);
    control.SetWord(NodeRecord::kListenPort, 23);
    control.bytes[NodeRecord::kSlaveCount] = 0;
    modified = true;
}

bool ConfigData::SetDefaultEthernet()
{
    EthernetBlock& block = image.ethernet;
    const uint8_t ip[4] = {192, 168, 1, 1};
    const uint8_t mask[4] = {255, 255, 255, 0};
    const uint8_t gateway[4] = {192, 168, 1, 254};
    const uint8_t mac[6] = {0xF0, 0xF1, 0xF2, 0xF3, 0xF4, 0xF5};
    std::memcpy(block.ipAddress, ip, 4);
    std::memcpy(block.subnetMask, mask, 4);
    std::memcpy(block.gateway, gateway, 4);
    std::memcpy(block.macAddress, mac, 6);
    SetBe16(block.bootLoaderPort, 6003);
    block.reserved[0] = 0xFF;
    block.reserved[1] = 0xFF;
    SetLe16(block.crc, Crc16(block.Bytes(), EthernetBlock::kCrcCovered, 0));
    modified = true;
    return true;
}
