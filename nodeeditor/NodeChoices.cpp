/*
 * Turns list indices into texts, decides which protocol and port pairs are supported, and maps a
 * record's codes back to indices. The rules are written out as switches, so the order of the cases
 * must match the device codes, which are one higher than the indices.
 */
#include "nodeeditor/NodeChoices.h"

#include "config/TextForms.h"

#include <wx/intl.h>

wxString ProtocolChoiceText(int index)
{
    // The list shows the same names as the node table.
    if (index < 0 || index >= kProtocolChoiceCount)
        return wxString();
    return ProtocolNameText(static_cast<uint8_t>(index + 1));
}

wxString PortChoiceText(int index)
{
    switch (index) {
    case 0: return _("TCP Server");
    case 1: return _("TCP Client");
    case 2: return _("UDP Server");
    case 3: return _("UDP Client");
    case 4: return _("Async Serial");
    case 5: return _("Sync Serial");
    case 6: return _("Modem");
    case 7: return _("SPI");
    default: return wxString();
    }
}

wxString PortPageTitle(int index)
{
    switch (index) {
    case 4: return _("Serial Async");
    case 5: return _("Serial Sync");
    // The other ports share their list text, and an index outside the list comes back empty from
    // there too.
    default: return PortChoiceText(index);
    }
}

bool IsSupportedPair(int protocolIndex, int portIndex)
{
    if (protocolIndex < 0 || protocolIndex >= kProtocolChoiceCount || portIndex < 0 ||
        portIndex >= kPortChoiceCount)
        return false;
    // The rules below compare device codes, so index 7 becomes port code 8 first.
    const uint8_t port = static_cast<uint8_t>(portIndex + 1);
    switch (protocolIndex + 1) {
    case PROTOCOL_IO_MASTER:
        return port == PORT_SPI;
    case PROTOCOL_S2_MASTER:
    case PROTOCOL_S2_SLAVE:
        return port != PORT_SPI;
    case PROTOCOL_CONTROL:
    case PROTOCOL_UCE_MASTER:
    case PROTOCOL_UCE_SLAVE:
    case PROTOCOL_GENISYS_MASTER:
    case PROTOCOL_GENISYS_SLAVE:
        return port != PORT_SYNC_SERIAL && port != PORT_SPI;
    default:
        // Host Master and Slave, NTP Client, Analogue Master and Null run
        // on every port.
        return true;
    }
}

int ProtocolChoiceIndex(const NodeRecord& node)
{
    const uint8_t code = node.Protocol();
    // The range test comes before the subtraction, since code 0 would otherwise give index -1.
    // Code 13 gives 12, and code 14 falls back to 0.
    return code >= 1 && code <= kProtocolChoiceCount ? code - 1 : 0;
}

int PortChoiceIndex(const NodeRecord& node)
{
    const uint8_t kind = node.Kind();
    return kind >= 1 && kind <= kPortChoiceCount ? kind - 1 : 0;
}
