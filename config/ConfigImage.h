#ifndef VHC_CONFIG_CONFIGIMAGE_H
#define VHC_CONFIG_CONFIGIMAGE_H

#include "config/ByteOrder.h"

#include <cstddef>
#include <cstdint>

// Byte layouts of the device's configuration.  The device, the files and
// the link all carry these bytes as they stand, so every type here is a
// plain byte block with accessors; nothing is decoded into another form.

enum ProtocolCode : uint8_t {
    PROTOCOL_CONTROL = 1,
    PROTOCOL_IO_MASTER = 2,
    PROTOCOL_UCE_MASTER = 3,
    PROTOCOL_UCE_SLAVE = 4,
    PROTOCOL_S2_MASTER = 5,
    PROTOCOL_S2_SLAVE = 6,
    PROTOCOL_GENISYS_MASTER = 7,
    PROTOCOL_GENISYS_SLAVE = 8,
    PROTOCOL_HOST_MASTER = 9,
    PROTOCOL_HOST_SLAVE = 10,
    PROTOCOL_NTP_CLIENT = 11,
    PROTOCOL_ANALOGUE_MASTER = 12,
    PROTOCOL_NULL = 13
};

enum PortKind : uint8_t {
    PORT_TCP_SERVER = 1,
    PORT_TCP_CLIENT = 2,
    PORT_UDP_SERVER = 3,
    PORT_UDP_CLIENT = 4,
    PORT_ASYNC_SERIAL = 5,
    PORT_SYNC_SERIAL = 6,
    PORT_MODEM = 7,
    PORT_SPI = 8
};

constexpr int kMaxNodes = 6;
constexpr int kMaxSlaves = 10;

struct NodeRecord {
    static constexpr size_t kSize = 83;

    // Byte offsets inside the record.  The port area (5..13) is shared by
    // the port kinds, so several names stand for the same bytes.
    enum Offset : size_t {
        kProtocol = 0,
        kProtocolParams = 1,
        kPortWord = 3,
        kServerIp = 5,
        kListenPort = 9,
        kServerPort = 9,
        kComPort = 9,
        kPostamble = 9,
        kPreamble = 10,
        kBaudCode = 11,
        kUartFormat = 12,
        kSyncFlags = 12,
        kModemFlags = 12,
        kSlaveCount = 14,
        kSlaveId = 15,
        kReadOffset = 25,
        kReadSize = 35,
        kWriteOffset = 45,
        kWriteSize = 55,
        kPollTime = 65,
        kTriggers = 66,
        kReserved = 82
    };

    uint8_t bytes[kSize];

    uint16_t Word(size_t offset) const { return GetLe16(bytes + offset); }
    void SetWord(size_t offset, uint16_t value) { SetLe16(bytes + offset, value); }

    uint8_t Protocol() const { return bytes[kProtocol]; }
    void SetProtocol(uint8_t protocol) { bytes[kProtocol] = protocol; }
    uint16_t ProtocolParams() const { return Word(kProtocolParams); }
    uint16_t PortWord() const { return Word(kPortWord); }
    // Bits 15..12 of the port word; the other twelve bits belong to no
    // one and are kept by every writer.
    uint8_t Kind() const { return static_cast<uint8_t>(PortWord() >> 12); }
    void SetKind(uint8_t kind)
    {
        SetWord(kPortWord, static_cast<uint16_t>((PortWord() & 0x0FFF) | ((kind & 0x0F) << 12)));
    }

    // A record from a file or a device may claim more than ten slaves;
    // everything that walks the slave arrays uses this bound instead.
    uint8_t UsedSlaves() const
    {
        return bytes[kSlaveCount] > kMaxSlaves ? static_cast<uint8_t>(kMaxSlaves) : bytes[kSlaveCount];
    }

    uint16_t TriggerHigh(int channel) const { return Word(kTriggers + 4 * channel); }
    uint16_t TriggerLow(int channel) const { return Word(kTriggers + 2 + 4 * channel); }
    void SetTriggerHigh(int channel, uint16_t value) { SetWord(kTriggers + 4 * channel, value); }
    void SetTriggerLow(int channel, uint16_t value) { SetWord(kTriggers + 2 + 4 * channel, value); }
};

struct EthernetBlock {
    static constexpr size_t kSize = 24;
    static constexpr size_t kCrcCovered = 22;

    uint8_t ipAddress[4];
    uint8_t subnetMask[4];
    uint8_t gateway[4];
    uint8_t macAddress[6];
    uint8_t bootLoaderPort[2];  // big-endian
    uint8_t reserved[2];
    uint8_t crc[2];  // little-endian, over the 22 bytes before it

    uint8_t* Bytes() { return reinterpret_cast<uint8_t*>(this); }
    const uint8_t* Bytes() const { return reinterpret_cast<const uint8_t*>(this); }
};

struct ConfigImage {
    static constexpr size_t kSize = 535;
    // Files and the link carry the image as bytes 0..510 and the
    // Ethernet block.
    static constexpr size_t kPart1Size = 511;

    uint8_t writeProtect;
    uint8_t dataAge;
    uint8_t logLevel;
    uint8_t logAge;
    uint8_t nodeCount;
    NodeRecord nodes[kMaxNodes];
    uint8_t carried[8];
    EthernetBlock ethernet;

    uint8_t* Bytes() { return reinterpret_cast<uint8_t*>(this); }
    const uint8_t* Bytes() const { return reinterpret_cast<const uint8_t*>(this); }

    // Nodes in use, never more than the six slots that exist.
    uint8_t UsedNodes() const
    {
        return nodeCount > kMaxNodes ? static_cast<uint8_t>(kMaxNodes) : nodeCount;
    }
};

static_assert(sizeof(NodeRecord) == 83, "node record layout");
static_assert(sizeof(EthernetBlock) == 24, "Ethernet block layout");
static_assert(sizeof(ConfigImage) == 535, "image layout");
static_assert(offsetof(ConfigImage, nodes) == 5, "image layout");
static_assert(offsetof(ConfigImage, carried) == 503, "image layout");
static_assert(offsetof(ConfigImage, ethernet) == 511, "image layout");

#endif
