/*
 * Answers questions about the node table and the Ethernet block, and edits both in the image the
 * holder owns. Nodes stand in six fixed slots, and nodeCount says how many from the front are in
 * use. Adding fills the slot just past them, and deleting closes the gap, so the used slots stay
 * contiguous. Successful edits set modified; refused ones leave it alone.
 */
#include "config/ConfigData.h"

#include "config/TextForms.h"

#include <cstring>

// The four results are written only on success. Each comes from a single byte, so start plus size
// is at most 510 and cannot overflow the 16-bit type.
bool ConfigData::GetSlaveMemory(uint8_t node, uint8_t slave, uint16_t& readStart, uint16_t& readSize,
                                uint16_t& writeStart, uint16_t& writeSize) const
{
    if (node >= image.UsedNodes())
        return false;
    const NodeRecord& record = image.nodes[node];
    if (slave >= record.UsedSlaves())
        return false;
    readStart = record.bytes[NodeRecord::kReadOffset + slave];
    readSize = record.bytes[NodeRecord::kReadSize + slave];
    writeStart = record.bytes[NodeRecord::kWriteOffset + slave];
    writeSize = record.bytes[NodeRecord::kWriteSize + slave];
    return true;
}

bool ConfigData::AddNode(wxWindow*)
{
    // nodeCount doubles as the index of the first free slot, so this check also keeps the write
    // below inside the table.
    if (image.nodeCount >= kMaxNodes)
        return false;
    // A UCE Master on COM1 at 9600 baud, 8 N 1, with one slave.
    NodeRecord& node = image.nodes[image.nodeCount];
    // A freed slot can still hold an old record, so it is cleared before the new values go in.
    std::memset(node.bytes, 0, NodeRecord::kSize);
    node.SetProtocol(PROTOCOL_UCE_MASTER);
    // The top four bits are the port kind: 0x5000 >> 12 is 5, PORT_ASYNC_SERIAL.
    node.SetWord(NodeRecord::kPortWord, 0x5000);
    node.SetWord(NodeRecord::kComPort, 0);
    node.bytes[NodeRecord::kBaudCode] = 16;
    node.SetWord(NodeRecord::kUartFormat, 0);
    node.bytes[NodeRecord::kSlaveCount] = 1;
    node.bytes[NodeRecord::kSlaveId] = 1;
    node.bytes[NodeRecord::kReadOffset] = 0;
    node.bytes[NodeRecord::kReadSize] = 4;
    // The write range begins where the read range ends: 0 + 4 = 4.
    node.bytes[NodeRecord::kWriteOffset] = 4;
    node.bytes[NodeRecord::kWriteSize] = 4;
    ++image.nodeCount;
    modified = true;
    return true;
}

bool ConfigData::DeleteNode(wxWindow*, uint8_t index)
{
    // nodeCount may exceed six in an image from a file or device, so the slot limit is tested as
    // well. Deleting index 2 moves slots 3..5 down, 3 * 83 = 249 bytes.
    if (index >= kMaxNodes || index >= image.nodeCount)
        return false;
    // Every later slot moves down, in use or not; slot 5 keeps its bytes.
    if (index < kMaxNodes - 1)
        std::memmove(&image.nodes[index], &image.nodes[index + 1],
                     static_cast<size_t>(kMaxNodes - 1 - index) * NodeRecord::kSize);
    --image.nodeCount;
    modified = true;
    return true;
}

// The bound here is the six slots, not the nodes in use, so an unused slot still yields text from
// its bytes. An index past the table yields an empty string.
void ConfigData::GetProtocolName(uint8_t node, wxString& text) const
{
    text.clear();
    if (node < kMaxNodes)
        text = ProtocolNameText(image.nodes[node].Protocol());
}

void ConfigData::GetPortName(uint8_t node, wxString& text) const
{
    text.clear();
    if (node < kMaxNodes)
        text = PortNameText(image.nodes[node]);
}

void ConfigData::GetSlaveList(uint8_t node, wxString& text) const
{
    text.clear();
    if (node < kMaxNodes)
        text = SlaveListText(image.nodes[node]);
}

void ConfigData::GetReadRanges(uint8_t node, wxString& text) const
{
    text.clear();
    if (node < kMaxNodes)
        text = RangesText(image.nodes[node], NodeRecord::kReadOffset, NodeRecord::kReadSize);
}

void ConfigData::GetWriteRanges(uint8_t node, wxString& text) const
{
    text.clear();
    if (node < kMaxNodes)
        text = RangesText(image.nodes[node], NodeRecord::kWriteOffset, NodeRecord::kWriteSize);
}

bool ConfigData::GetEthernetText(wxString& ip, wxString& mask, wxString& gateway, wxString& mac,
                                 wxString& port) const
{
    const EthernetTexts texts = EthernetBlockTexts(image.ethernet);
    ip = texts.ip;
    mask = texts.mask;
    gateway = texts.gateway;
    mac = texts.mac;
    port = texts.port;
    return true;
}

bool ConfigData::SetEthernetFromText(const wxString& ip, const wxString& mask, const wxString& gateway,
                                     const wxString& mac, const wxString& port)
{
    if (!EthernetBlockFromTexts(image.ethernet, ip, mask, gateway, mac, port))
        return false;
    modified = true;
    return true;
}
