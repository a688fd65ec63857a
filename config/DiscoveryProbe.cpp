/*
 * Holds the parts of a subnet scan that need no socket: reading the subnet, recognising a reply,
 * and forming host addresses and log lines.
 */
#include "config/DiscoveryProbe.h"

#include "config/LinkFrame.h"
#include "config/NumberScan.h"

#include <wx/intl.h>

#include <cstdint>
#include <cstring>

// Exactly three numbers are wanted, so a full four-part address is refused. Entries past the count
// found are left unwritten.
bool ReadSubnetText(const wxString& text, int32_t numbers[4])
{
    long values[4] = {0, 0, 0, 0};
    const int count = ScanDottedQuad(text, values);
    for (int i = 0; i < count; ++i) {
        // Clamping keeps an oversized number out of range; a plain cast could turn 4294967297 into
        // 1.
        if (values[i] > INT32_MAX)
            numbers[i] = INT32_MAX;
        else if (values[i] < INT32_MIN)
            numbers[i] = INT32_MIN;
        else
            numbers[i] = static_cast<int32_t>(values[i]);
    }
    return count == 3;
}

bool AcceptProbeReply(const char* reply, size_t count, wxString& identity)
{
    identity.clear();
    const size_t prefixLength = sizeof(kIdentityPrefix) - 1;
    if (count < prefixLength || std::memcmp(reply, kIdentityPrefix, prefixLength) != 0)
        return false;

    // The reply need not end in NUL, so count bounds the search. The identity keeps its prefix.
    size_t length = 0;
    while (length < count && reply[length] != '\0' && reply[length] != '\r')
        ++length;
    identity = DeviceText(reply, length);
    return true;
}

wxString SubnetRefusedLogText()
{
    return _("IP range does not look valid.\nOnly scanning of 255.255.255.0 (\\24) subnets is supported\n");
}

wxString ScanStartedLogText(const int32_t subnet[3])
{
    return wxString::Format(_("Scanning started, %d.%d.%d.1-254 ...\n"), subnet[0], subnet[1], subnet[2]);
}

wxString DeviceFoundLogText(const int32_t subnet[3], int32_t host, const wxString& identity)
{
    return wxString::Format(_("%d.%d.%d.%d - %s\n"), subnet[0], subnet[1], subnet[2], host, identity);
}

wxString ScanDoneLogText()
{
    return _("Scanning done\n");
}

bool ScanHostText(const int32_t subnet[3], int32_t host, wxString& text)
{
    text = wxString::Format(_("%d.%d.%d.%d"), subnet[0], subnet[1], subnet[2], host);
    const int32_t numbers[4] = {subnet[0], subnet[1], subnet[2], host};
    for (int32_t number : numbers) {
        if (number < 0 || number > 255)
            return false;
    }
    return true;
}
