// The holder's one road into the node editor.  It lives with the editor
// because it needs the dialog; the configuration library stays free of
// windows.
#include "config/ConfigData.h"

#include "nodeeditor/EditNodeDialog.h"

#include <cstring>

bool ConfigData::EditNode(wxWindow* parent, uint8_t index, uint8_t)
{
    if (index >= kMaxNodes || index >= image.nodeCount)
        return false;
    // The editor writes into its copy even when the user cancels, so the
    // slot only ever receives an accepted copy.
    NodeRecord working;
    std::memcpy(working.bytes, image.nodes[index].bytes, NodeRecord::kSize);
    bool accepted;
    {
        EditNodeDialog dialog(parent, -1, wxDefaultPosition, wxDefaultSize);
        accepted = dialog.Run(parent, working, index);
    }
    if (!accepted)
        return false;
    std::memcpy(image.nodes[index].bytes, working.bytes, NodeRecord::kSize);
    modified = true;
    return true;
}
