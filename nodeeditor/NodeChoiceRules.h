#ifndef VHC_NODEEDITOR_NODECHOICERULES_H
#define VHC_NODEEDITOR_NODECHOICERULES_H

#include "config/ConfigImage.h"
#include "config/NodeKinds.h"

#include <wx/string.h>

// The node editor's two lists, one item per row of the protocol and port
// tables: list index = code - 1 in both lists.

constexpr int kProtocolChoiceCount = kProtocolCount;
constexpr int kPortChoiceCount = kPortCount;

// Item text of the protocol list, which is also the protocol page's title.
wxString ProtocolChoiceText(int index);
// Item text of the port list.
wxString PortChoiceText(int index);
// Title of the port page.
wxString PortPageTitle(int index);

// Whether the device runs the protocol of the first list index on the port
// of the second; false for indices outside the lists.
bool IsSupportedPair(int protocolIndex, int portIndex);

// Whether a node of the protocol at that list index keeps its slaves.
bool ChoiceRunsSlaves(int protocolIndex);

// The list items the editor opens on for a record: a code outside the
// list opens on the first item, whose panel then starts from its own
// values.
int ProtocolChoiceIndex(const NodeRecord& node);
int PortChoiceIndex(const NodeRecord& node);

#endif
