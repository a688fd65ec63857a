/*
 * Words the fields of a node record and of the Ethernet block for display, and parses the edited
 * network texts back into the block. The display functions only read the bytes they are given, and
 * name codes without a text of their own come out as unknown. EthernetBlockFromTexts works in two
 * stages, first scanning and testing all the numbers and then writing, so a refused text cannot
 * leave a half-changed block.
 */
#include "config/TextForms.h"

#include "config/Crc16.h"
#include "config/NodeKinds.h"
#include "config/NumberScan.h"

#include <wx/intl.h>

wxString ProtocolNameText(uint8_t protocol)
{
    // Codes outside 1..13 have no row. The table holds untranslated names, so they are translated
    // here.
    const ProtocolDescriptor* row = FindProtocol(protocol);
    return row != nullptr ? wxGetTranslation(row->name) : _("Unknown");
}

namespace {

// The stored port counts from 0 and the text from 1, so 0 reads as COM1.
wxString SerialName(uint16_t comPort, bool async)
{
    if (async) {
        switch (comPort) {
        case 0: return _("Async serial COM1");
        case 1: return _("Async serial COM2");
        case 2: return _("Async serial COM3");
        case 3: return _("Async serial COM4");
        default: return _("Async serial unknown");
        }
    }
    switch (comPort) {
    case 0: return _("Sync serial COM1");
    case 1: return _("Sync serial COM2");
    case 2: return _("Sync serial COM3");
    case 3: return _("Sync serial COM4");
    default: return _("Sync serial unknown");
    }
}

// These differ in case from the modem panel's own list on purpose.
wxString ModemName(uint16_t modemFlags)
{
    // The modem type sits in the top four bits: 0x3000 gives 3, Bell202 FSK 1200. The values 0, 1,
    // 14 and 15 have no text of their own.
    switch (modemFlags >> 12) {
    case 2: return _("Modem, Bell202 FSK 150");
    case 3: return _("Modem, Bell202 FSK 1200");
    case 4: return _("Modem, v23 FSK 75");
    case 5: return _("Modem, v23 FSK 1200");
    case 6: return _("Modem, Bell103 300 FSK lo");
    case 7: return _("Modem, Bell103 300 FSK hi");
    case 8: return _("Modem, v21 300 FSK Lo");
    case 9: return _("Modem, v21 300 FSK Hi");
    case 10: return _("Modem, v22 600 DPSK Lo");
    case 11: return _("Modem, v22 600 DPSK Hi");
    case 12: return _("Modem, v22 1200 DPSK Lo");
    case 13: return _("Modem, v22 1200 DPSK Hi");
    default: return _("Modem, unknown");
    }
}

// The format must take five numbers in this order: the four address bytes, then the port.
wxString ClientName(const wxString& format, const NodeRecord& node)
{
    const uint8_t* ip = node.bytes + NodeRecord::kServerIp;
    return wxString::Format(format, ip[0], ip[1], ip[2], ip[3], node.Word(NodeRecord::kServerPort));
}

}  // namespace

wxString PortNameText(const NodeRecord& node)
{
    switch (node.Kind()) {
    case PORT_TCP_SERVER:
        return wxString::Format(_("TCP Server on port %d"), node.Word(NodeRecord::kListenPort));
    case PORT_TCP_CLIENT:
        return ClientName(_("TCP Client to %d.%d.%d.%d:%d"), node);
    case PORT_UDP_SERVER:
        return wxString::Format(_("UDP Server on port %d"), node.Word(NodeRecord::kListenPort));
    case PORT_UDP_CLIENT:
        return ClientName(_("UDP Client to %d.%d.%d.%d:%d"), node);
    case PORT_ASYNC_SERIAL:
        return SerialName(node.Word(NodeRecord::kComPort), true);
    case PORT_SYNC_SERIAL:
        return SerialName(node.Word(NodeRecord::kComPort), false);
    case PORT_MODEM:
        return ModemName(node.Word(NodeRecord::kModemFlags));
    case PORT_SPI:
        return _("SPI");
    default:
        return _("Unknown");
    }
}

wxString SlaveListText(const NodeRecord& node)
{
    wxString text;
    for (int k = 0; k < node.UsedSlaves(); ++k) {
        if (k > 0)
            text += _(", ");
        text += wxString::Format(_("%d"), node.bytes[NodeRecord::kSlaveId + k]);
    }
    return text;
}

wxString RangesText(const NodeRecord& node, size_t offsetField, size_t sizeField)
{
    wxString text;
    for (int k = 0; k < node.UsedSlaves(); ++k) {
        const int offset = node.bytes[offsetField + k];
        const int size = node.bytes[sizeField + k];
        if (size == 0)
            continue;
        // Tests the text rather than k, since skipped slaves print nothing: with sizes 0 and 8 the
        // list would otherwise begin with a separator.
        if (!text.empty())
            text += _(", ");
        // Offset 8 with size 8 gives 9-16. The sum is taken as int, so it can pass 255 without
        // wrapping.
        text += wxString::Format(_("%d-%d"), offset + 1, offset + size);
    }
    return text;
}

EthernetTexts EthernetBlockTexts(const EthernetBlock& block)
{
    const wxString dotted = _("%d.%d.%d.%d");
    auto quad = [&dotted](const uint8_t* b) { return wxString::Format(dotted, b[0], b[1], b[2], b[3]); };
    const uint8_t* m = block.macAddress;
    EthernetTexts texts;
    texts.ip = quad(block.ipAddress);
    texts.mask = quad(block.subnetMask);
    texts.gateway = quad(block.gateway);
    texts.mac = wxString::Format(_("%02X:%02X:%02X:%02X:%02X:%02X"), m[0], m[1], m[2], m[3], m[4], m[5]);
    texts.port = wxString::Format(_("%d"), GetBe16(block.bootLoaderPort));
    return texts;
}

bool EthernetBlockFromTexts(EthernetBlock& block, const wxString& ip, const wxString& mask,
                            const wxString& gateway, const wxString& mac, const wxString& port)
{
    // Entries 0..3 take the address, 4..7 the mask, 8..11 the gateway and 12..17 the MAC, the
    // order in which the block's first 18 bytes are written below.
    long numbers[18];
    if (ScanDottedQuad(ip, numbers) != 4 || ScanDottedQuad(mask, numbers + 4) != 4 ||
        ScanDottedQuad(gateway, numbers + 8) != 4)
        return false;
    if (ScanSeparatedNumbers(mac, ':', 16, numbers + 12, 6) != 6)
        return false;
    // Reached only when all 18 numbers were scanned, so none is read unset. A number too large for
    // a long was saturated by the scan and fails here too.
    for (long n : numbers) {
        if (n < 0 || n > 255)
            return false;
    }
    // A text that does not begin with a number reads as 0 and is taken as port 0; anything after
    // the digits is ignored.
    const long portNumber = LeadingNumber(port);
    if (portNumber < 0 || portNumber > 65535)
        return false;

    uint8_t* bytes = block.Bytes();
    for (int i = 0; i < 18; ++i)
        bytes[i] = static_cast<uint8_t>(numbers[i]);
    SetBe16(block.bootLoaderPort, static_cast<uint16_t>(portNumber));
    block.reserved[0] = 0;
    block.reserved[1] = 0;
    // Comes last because the CRC is taken over the bytes just written. It is stored low byte
    // first, as DecodeConfigReply reads it.
    SetLe16(block.crc, Crc16(bytes, EthernetBlock::kCrcCovered, 0));
    return true;
}
