/*
 * Edits the server address and port of a UDP client node. The panel passes itself and its kind
 * code to the client form templates for building, loading and saving, and routes text changes to
 * the state label.
 */
#include "nodeeditor/ports/EditPortUdpClient.h"

#include "nodeeditor/ports/NetworkPortForms.h"

const long EditPortUdpClient::ID_STATICTEXT1 = wxNewId();
const long EditPortUdpClient::ID_TEXTCTRLSERVERIP = wxNewId();
const long EditPortUdpClient::ID_TEXTIPSTATE = wxNewId();
const long EditPortUdpClient::ID_STATICTEXT2 = wxNewId();
const long EditPortUdpClient::ID_SPINCTRLSERVERPORT = wxNewId();
const long EditPortUdpClient::ID_PANEL1 = wxNewId();

wxBEGIN_EVENT_TABLE(EditPortUdpClient, wxPanel)
wxEND_EVENT_TABLE()

EditPortUdpClient::EditPortUdpClient(wxWindow* parent, wxWindowID id, const wxPoint&, const wxSize&)
{
    Create(parent, id, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, kPanelNameId);
    // These flags centre the state label vertically in its cell; the TCP page expands it instead.
    BuildClientForm(*this, wxALL | wxALIGN_CENTER_VERTICAL);

    // Must follow the form's construction, since the handler uses the state label made there.
    Connect(ID_TEXTCTRLSERVERIP, wxEVT_TEXT, wxCommandEventHandler(EditPortUdpClient::OnTextCtrlServerIPText));
}

EditPortUdpClient::~EditPortUdpClient() = default;

bool EditPortUdpClient::LoadFromNode(NodeRecord& node)
{
    return LoadClientForm(*this, PORT_UDP_CLIENT, node);
}

bool EditPortUdpClient::SaveToNode(NodeRecord& node)
{
    return SaveClientForm(*this, PORT_UDP_CLIENT, node);
}

void EditPortUdpClient::OnTextCtrlServerIPText(wxCommandEvent&)
{
    ShowServerIpState(*this);
}
