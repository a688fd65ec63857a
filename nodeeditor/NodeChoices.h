#ifndef VHC_NODEEDITOR_NODECHOICES_H
#define VHC_NODEEDITOR_NODECHOICES_H

#include "config/ConfigImage.h"

#include <wx/string.h>

// The node editor's two lists and the protocol/port pairs the device runs.
// List index = code - 1 in both lists.

constexpr int kProtocolChoiceCount = 13;
constexpr int kPortChoiceCount = 8;

// Item text of the protocol list, which is also the protocol page's title.
wxString ProtocolChoiceText(int index);
// Item text of the port list.
wxString PortChoiceText(int index);
// Title of the port page; two of them word the serial ports the other way
// round from the list.
wxString PortPageTitle(int index);

// Whether the device runs the protocol of the first list index on the port
// of the second; false for indices outside the lists.
bool IsSupportedPair(int protocolIndex, int portIndex);

// The list items the editor opens on for a record: a code outside the
// list opens on the first item, whose panel then starts from its own
// values.
int ProtocolChoiceIndex(const NodeRecord& node);
int PortChoiceIndex(const NodeRecord& node);

#endif
