/*
 * Builds the S2 Slave page and moves its framing options to and from the parameter word of a node
 * record. Layout, display and reading of the controls are all left to the S2Common helpers shared
 * with the S2 Master page; this class adds its own identifiers and protocol code.
 */
#include "nodeeditor/protocols/EditProtocolS2Slave.h"

#include "nodeeditor/EditPanel.h"
#include "nodeeditor/protocols/S2Common.h"

const long EditProtocolS2Slave::ID_STATICTEXT1 = wxNewId();
const long EditProtocolS2Slave::ID_SPINCTRLSTARTFLAGS = wxNewId();
const long EditProtocolS2Slave::ID_STATICTEXT2 = wxNewId();
const long EditProtocolS2Slave::ID_SPINCTRLENDFLAGS = wxNewId();
const long EditProtocolS2Slave::ID_CHECKBOXCTRLBYTE = wxNewId();
const long EditProtocolS2Slave::ID_CHOICENRZ = wxNewId();
const long EditProtocolS2Slave::ID_CHECKBOXBITSTUFFING = wxNewId();
const long EditProtocolS2Slave::ID_CHOICENODATA = wxNewId();
const long EditProtocolS2Slave::ID_PANEL1 = wxNewId();

wxBEGIN_EVENT_TABLE(EditProtocolS2Slave, wxPanel)
wxEND_EVENT_TABLE()

EditProtocolS2Slave::EditProtocolS2Slave(wxWindow* parent, wxWindowID id, const wxPoint&, const wxSize&)
{
    Create(parent, id, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, kPanelNameId);
    wxFlexGridSizer* topSizer = NewFlexGrid(1, 1, {0}, {0});
    Panel1 = CreateInnerPanel(this, ID_PANEL1);
    // One row fewer than the S2 Master page, which adds a poll interval below the framing rows.
    wxFlexGridSizer* innerSizer = NewFlexGrid(5, 1, {0}, {0, 1, 2, 3, 4});
    CreateS2FramingRows(this, innerSizer);
    FinishPanel(this, topSizer, Panel1, innerSizer, wxSizerFlags(1).Expand());
}

EditProtocolS2Slave::~EditProtocolS2Slave() = default;

bool EditProtocolS2Slave::LoadFromNode(NodeRecord& node)
{
    // The word is read as S2 framing only under this protocol code; otherwise the controls keep
    // what they show.
    if (node.Protocol() != PROTOCOL_S2_SLAVE)
        return true;
    ShowS2Framing(this, node.ProtocolParams());
    return true;
}

bool EditProtocolS2Slave::SaveToNode(NodeRecord& node)
{
    node.SetProtocol(PROTOCOL_S2_SLAVE);
    // The old word is passed in so that the chosen framing is merged into it.
    node.SetWord(NodeRecord::kProtocolParams, WithS2Framing(node.ProtocolParams(), ChosenS2Framing(this)));
    return true;
}
