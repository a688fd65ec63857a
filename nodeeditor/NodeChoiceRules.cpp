/*
 * Answers the editor's questions about its two lists from the shared protocol and port tables, so
 * texts, supported pairs and slave use follow the table rows. Indices are checked before any row
 * is read, and a bad one gives an empty text or false.
 */
#include "nodeeditor/NodeChoiceRules.h"

#include <wx/intl.h>

wxString ProtocolChoiceText(int index)
{
    if (index < 0 || index >= kProtocolChoiceCount)
        return wxString();
    return wxGetTranslation(kProtocols[index].name);
}

wxString PortChoiceText(int index)
{
    if (index < 0 || index >= kPortChoiceCount)
        return wxString();
    return wxGetTranslation(kPorts[index].listText);
}

wxString PortPageTitle(int index)
{
    if (index < 0 || index >= kPortChoiceCount)
        return wxString();
    return wxGetTranslation(kPorts[index].pageTitle);
}

bool IsSupportedPair(int protocolIndex, int portIndex)
{
    if (protocolIndex < 0 || protocolIndex >= kProtocolChoiceCount || portIndex < 0 ||
        portIndex >= kPortChoiceCount)
        return false;
    return kProtocols[protocolIndex].RunsOn(static_cast<uint8_t>(portIndex + 1));
}

bool ChoiceRunsSlaves(int protocolIndex)
{
    return protocolIndex >= 0 && protocolIndex < kProtocolChoiceCount && kProtocols[protocolIndex].runsSlaves;
}

int ProtocolChoiceIndex(const NodeRecord& node)
{
    const uint8_t code = node.Protocol();
    // Subtracting one relies on codes running from 1 in row order: code 3 selects index 2, and an
    // unknown code selects 0.
    return FindProtocol(code) != nullptr ? code - 1 : 0;
}

int PortChoiceIndex(const NodeRecord& node)
{
    const uint8_t kind = node.Kind();
    return FindPort(kind) != nullptr ? kind - 1 : 0;
}
