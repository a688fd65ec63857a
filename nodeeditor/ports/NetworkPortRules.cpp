/*
 * Parses and formats the server address of a client port. ScanServerIp does the checking for both
 * ServerIpAppearsValid and StoreServerIp, so the state text and the save agree on what counts as
 * an address.
 */
#include "nodeeditor/ports/NetworkPortRules.h"

#include "config/NumberScan.h"

#include <wx/intl.h>

namespace {

bool ScanServerIp(const wxString& text, uint8_t address[4])
{
    long numbers[4];
    if (ScanDottedQuad(text, numbers) != 4)
        return false;
    for (int i = 0; i < 4; ++i) {
        if (numbers[i] < 0 || numbers[i] > 255)
            return false;
        address[i] = static_cast<uint8_t>(numbers[i]);
    }
    return true;
}

}  // namespace

bool ServerIpAppearsValid(const wxString& text)
{
    uint8_t address[4];
    return ScanServerIp(text, address);
}

wxString ServerIpStateText(const wxString& text)
{
    return ServerIpAppearsValid(text) ? _("IP appears valid") : _("IP appears invalid");
}

bool StoreServerIp(const wxString& text, NodeRecord& node)
{
    uint8_t address[4];
    if (!ScanServerIp(text, address))
        return false;
    for (int i = 0; i < 4; ++i)
        node.bytes[NodeRecord::kServerIp + i] = address[i];
    return true;
}

wxString ServerIpText(const NodeRecord& node)
{
    const uint8_t* ip = node.bytes + NodeRecord::kServerIp;
    return wxString::Format(_("%d.%d.%d.%d"), ip[0], ip[1], ip[2], ip[3]);
}
