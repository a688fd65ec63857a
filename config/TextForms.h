#ifndef VHC_CONFIG_TEXTFORMS_H
#define VHC_CONFIG_TEXTFORMS_H

#include "config/ConfigImage.h"

#include <wx/string.h>

// The texts the main window shows for image fields, and the one road back
// from the IP-settings texts into the Ethernet block.  Free functions over
// the byte layouts so they can be checked without a holder or a window.

wxString ProtocolNameText(uint8_t protocol);
wxString PortNameText(const NodeRecord& node);
wxString SlaveListText(const NodeRecord& node);
// Ranges "first-last" (counted from 1) of the slaves whose size is not 0;
// offsetField and sizeField are the record offsets of one of the two
// offset/size array pairs.
wxString RangesText(const NodeRecord& node, size_t offsetField, size_t sizeField);

struct EthernetTexts {
    wxString ip;
    wxString mask;
    wxString gateway;
    wxString mac;
    wxString port;
};

EthernetTexts EthernetBlockTexts(const EthernetBlock& block);

// Parses the five texts and rewrites the block (reserved bytes cleared, CRC
// recomputed) only when all of them are valid; false leaves it untouched.
bool EthernetBlockFromTexts(EthernetBlock& block, const wxString& ip, const wxString& mask,
                            const wxString& gateway, const wxString& mac, const wxString& port);

#endif
