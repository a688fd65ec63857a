#ifndef VHC_CONFIG_DISCOVERYPROBE_H
#define VHC_CONFIG_DISCOVERYPROBE_H

#include <wx/string.h>

#include <cstddef>
#include <cstdint>

// The rules of the subnet scan that finds devices: what is probed, which
// replies count as a device, and the texts the scan logs.  Kept apart from
// the dialog so they can be checked without sockets or windows.

// Hosts probed in a /24 subnet.
constexpr int kFirstScanHost = 1;
constexpr int kLastScanHost = 254;

// The identity request, sent raw (no escapes, no checksum).
constexpr char kProbeRequest[] = "id\r\n";
constexpr size_t kProbeRequestLength = sizeof(kProbeRequest) - 1;

// Room for one reply: at most kProbeReplyLimit bytes are read, then a NUL.
constexpr size_t kProbeReplyBufferSize = 100;
constexpr size_t kProbeReplyLimit = kProbeReplyBufferSize - 1;

// Reads the subnet text with the dotted scan into numbers; numbers the scan
// does not reach keep their values.  True only when exactly three numbers
// were read: the subnet is the first three, any fourth means the text names
// a host, not a subnet.  Values too large for 32 bits are stored as the
// nearer 32-bit limit.
bool ReadSubnetText(const wxString& text, int32_t numbers[4]);

// A reply of count bytes is a device's when it begins with the identity
// text the device link expects (kIdentityPrefix).  Then identity becomes the reply as text, up to its first NUL
// byte and before its first carriage return; otherwise it is emptied.
bool AcceptProbeReply(const char* reply, size_t count, wxString& identity);

// The log lines of a scan.
wxString SubnetRefusedLogText();
wxString ScanStartedLogText(const int32_t subnet[3]);
wxString DeviceFoundLogText(const int32_t subnet[3], int32_t host, const wxString& identity);
wxString ScanDoneLogText();

// The text form of one host address of the subnet, as the sockets take it.
// False when a number lies outside 0..255: such a text names no host, and
// the socket layer would look it up by name or fall back to this machine.
bool ScanHostText(const int32_t subnet[3], int32_t host, wxString& text);

#endif
