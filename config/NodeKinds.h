#ifndef VHC_CONFIG_NODEKINDS_H
#define VHC_CONFIG_NODEKINDS_H

#include "config/ConfigImage.h"

#include <wx/intl.h>

#include <cstddef>
#include <cstdint>
#include <iterator>

// What the program knows of each protocol and each port kind a node can
// hold, one row per code in code order.  Every rule that asks about a kind
// (its texts, the ports a protocol runs on, whether it has slaves or a
// port) reads these rows, so a new kind is its own files, one row here
// and one entry in the panel table.
// Texts are untranslated; they pass the translation lookup when shown.

// A set of port kinds, one bit per kind: bit (code - 1).
using PortSet = uint16_t;

constexpr PortSet PortBit(PortKind port)
{
    return static_cast<PortSet>(1u << (port - 1));
}

template <class... Kinds>
constexpr PortSet Ports(Kinds... ports)
{
    return static_cast<PortSet>((0u | ... | PortBit(ports)));
}

enum class Slaves : bool { None, Run };
enum class PortUse : bool { None, Used };

// The constructors take every field, so a row that leaves a decision out
// does not compile.
struct ProtocolDescriptor {
    constexpr ProtocolDescriptor(ProtocolCode code, const char* name, PortSet ports, Slaves slaves, PortUse portUse)
        : code(code), name(name), ports(ports), runsSlaves(slaves == Slaves::Run), usesPort(portUse == PortUse::Used)
    {
    }

    // Whether the device runs the protocol on the port kind of that code.
    constexpr bool RunsOn(uint8_t port) const
    {
        return port >= 1 && port <= 16 && (ports & PortBit(static_cast<PortKind>(port))) != 0;
    }

    ProtocolCode code;
    // The node table's text, which the editor's list and page also show.
    const char* name;
    PortSet ports;
    // A node without slaves is stored with a slave count of 0; its slave
    // arrays keep their bytes.
    bool runsSlaves;
    // A node that uses no port still holds a port kind, but none is shown.
    bool usesPort;
};

struct PortDescriptor {
    constexpr PortDescriptor(PortKind code, const char* listText, const char* pageTitle)
        : code(code), listText(listText), pageTitle(pageTitle)
    {
    }

    PortKind code;
    const char* listText;
    // The editor's page; two of them word the serial ports the other way
    // round from the list.
    const char* pageTitle;
};

constexpr PortSet kNetworkPorts = Ports(PORT_TCP_SERVER, PORT_TCP_CLIENT, PORT_UDP_SERVER, PORT_UDP_CLIENT);

inline constexpr ProtocolDescriptor kProtocols[] = {
    {PROTOCOL_CONTROL, wxTRANSLATE("Control"), kNetworkPorts | Ports(PORT_ASYNC_SERIAL, PORT_MODEM), Slaves::None,
     PortUse::Used},
    {PROTOCOL_IO_MASTER, wxTRANSLATE("IO Master"), Ports(PORT_SPI), Slaves::Run, PortUse::Used},
    {PROTOCOL_UCE_MASTER, wxTRANSLATE("UCE Master"), kNetworkPorts | Ports(PORT_ASYNC_SERIAL, PORT_MODEM),
     Slaves::Run, PortUse::Used},
    {PROTOCOL_UCE_SLAVE, wxTRANSLATE("UCE Slave"), kNetworkPorts | Ports(PORT_ASYNC_SERIAL, PORT_MODEM),
     Slaves::Run, PortUse::Used},
    {PROTOCOL_S2_MASTER, wxTRANSLATE("S2 Master"),
     kNetworkPorts | Ports(PORT_ASYNC_SERIAL, PORT_SYNC_SERIAL, PORT_MODEM), Slaves::Run, PortUse::Used},
    {PROTOCOL_S2_SLAVE, wxTRANSLATE("S2 Slave"), kNetworkPorts | Ports(PORT_ASYNC_SERIAL, PORT_SYNC_SERIAL, PORT_MODEM),
     Slaves::Run, PortUse::Used},
    {PROTOCOL_GENISYS_MASTER, wxTRANSLATE("Genisys Master"), kNetworkPorts | Ports(PORT_ASYNC_SERIAL, PORT_MODEM),
     Slaves::Run, PortUse::Used},
    {PROTOCOL_GENISYS_SLAVE, wxTRANSLATE("Genisys Slave"), kNetworkPorts | Ports(PORT_ASYNC_SERIAL, PORT_MODEM),
     Slaves::Run, PortUse::Used},
    {PROTOCOL_HOST_MASTER, wxTRANSLATE("Host Master"),
     kNetworkPorts | Ports(PORT_ASYNC_SERIAL, PORT_SYNC_SERIAL, PORT_MODEM, PORT_SPI), Slaves::Run, PortUse::Used},
    {PROTOCOL_HOST_SLAVE, wxTRANSLATE("Host Slave"),
     kNetworkPorts | Ports(PORT_ASYNC_SERIAL, PORT_SYNC_SERIAL, PORT_MODEM, PORT_SPI), Slaves::Run, PortUse::Used},
    {PROTOCOL_NTP_CLIENT, wxTRANSLATE("NTP Client"),
     kNetworkPorts | Ports(PORT_ASYNC_SERIAL, PORT_SYNC_SERIAL, PORT_MODEM, PORT_SPI), Slaves::None, PortUse::Used},
    {PROTOCOL_ANALOGUE_MASTER, wxTRANSLATE("Analogue Master"),
     kNetworkPorts | Ports(PORT_ASYNC_SERIAL, PORT_SYNC_SERIAL, PORT_MODEM, PORT_SPI), Slaves::Run, PortUse::Used},
    {PROTOCOL_NULL, wxTRANSLATE("Null"),
     kNetworkPorts | Ports(PORT_ASYNC_SERIAL, PORT_SYNC_SERIAL, PORT_MODEM, PORT_SPI), Slaves::Run, PortUse::None},
};

inline constexpr PortDescriptor kPorts[] = {
    {PORT_TCP_SERVER, wxTRANSLATE("TCP Server"), wxTRANSLATE("TCP Server")},
    {PORT_TCP_CLIENT, wxTRANSLATE("TCP Client"), wxTRANSLATE("TCP Client")},
    {PORT_UDP_SERVER, wxTRANSLATE("UDP Server"), wxTRANSLATE("UDP Server")},
    {PORT_UDP_CLIENT, wxTRANSLATE("UDP Client"), wxTRANSLATE("UDP Client")},
    {PORT_ASYNC_SERIAL, wxTRANSLATE("Async Serial"), wxTRANSLATE("Serial Async")},
    {PORT_SYNC_SERIAL, wxTRANSLATE("Sync Serial"), wxTRANSLATE("Serial Sync")},
    {PORT_MODEM, wxTRANSLATE("Modem"), wxTRANSLATE("Modem")},
    {PORT_SPI, wxTRANSLATE("SPI"), wxTRANSLATE("SPI")},
};

constexpr int kProtocolCount = static_cast<int>(std::size(kProtocols));
constexpr int kPortCount = static_cast<int>(std::size(kPorts));

// The row of a stored code; null for a code that no row has.
constexpr const ProtocolDescriptor* FindProtocol(uint8_t code)
{
    return code >= 1 && code <= kProtocolCount ? &kProtocols[code - 1] : nullptr;
}

constexpr const PortDescriptor* FindPort(uint8_t code)
{
    return code >= 1 && code <= kPortCount ? &kPorts[code - 1] : nullptr;
}

// Whether the node table names the port of a node with this protocol
// code; a code no row has is shown with its port.
constexpr bool ShowsPort(uint8_t protocol)
{
    const ProtocolDescriptor* row = FindProtocol(protocol);
    return row == nullptr || row->usesPort;
}

namespace node_kinds_detail {

// The lookups above take a row's place from its code.
constexpr bool RowsInCodeOrder()
{
    for (int i = 0; i < kProtocolCount; ++i) {
        if (kProtocols[i].code != i + 1)
            return false;
    }
    for (int i = 0; i < kPortCount; ++i) {
        if (kPorts[i].code != i + 1)
            return false;
    }
    return true;
}

// A protocol runs on at least one port, and only on ports that have a row.
constexpr bool PortSetsWithinThePorts()
{
    for (const ProtocolDescriptor& row : kProtocols) {
        if (row.ports == 0 || (row.ports >> kPortCount) != 0)
            return false;
    }
    return true;
}

}  // namespace node_kinds_detail

static_assert(node_kinds_detail::RowsInCodeOrder(), "the kind tables must list their codes from 1 in order");
static_assert(node_kinds_detail::PortSetsWithinThePorts(), "every protocol names its ports among the port rows");
static_assert(kPortCount <= 16, "a port set holds sixteen port kinds");

#endif
