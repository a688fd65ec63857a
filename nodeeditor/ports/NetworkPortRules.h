#ifndef VHC_NODEEDITOR_PORTS_NETWORKPORTRULES_H
#define VHC_NODEEDITOR_PORTS_NETWORKPORTRULES_H

#include "config/ConfigImage.h"

#include <wx/string.h>

#include <cstdint>

// The listen and server port spin controls: every port number the word
// holds but 0.
constexpr int kPortNumberMin = 1;
constexpr int kPortNumberMax = UINT16_MAX;
constexpr int kPortNumberDefault = 4001;

// How the client ports' address text meets serverIp.  The text is read
// with the project's dotted scan, so white space before a number counts
// for nothing and whatever follows the fourth number is ignored; it stands
// for an address only when four numbers were converted and each fits a
// byte.  A number too long to convert whole saturates and so fits none.

// Whether the text stands for an address.
bool ServerIpAppearsValid(const wxString& text);

// "IP appears valid" or "IP appears invalid" for the text.
wxString ServerIpStateText(const wxString& text);

// Stores the address the text stands for into serverIp and says so; a
// text that stands for none (a number missing or outside 0..255) leaves
// serverIp as it is, because clamping a mistyped address would send the
// node to a host the user never named.
bool StoreServerIp(const wxString& text, NodeRecord& node);

// The dotted text of the record's serverIp.
wxString ServerIpText(const NodeRecord& node);

#endif
