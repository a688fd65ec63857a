/*
 * Edits the server address and port of a TCP client node. Building, loading and saving are done by
 * the client form templates, to which the panel hands itself and its kind code; only the window
 * creation and the text event are handled here.
 */
#include "nodeeditor/ports/EditPortTcpClient.h"

#include "nodeeditor/ports/NetworkPortForms.h"

const long EditPortTcpClient::ID_STATICTEXT1 = wxNewId();
const long EditPortTcpClient::ID_TEXTCTRLSERVERIP = wxNewId();
const long EditPortTcpClient::ID_TEXTIPSTATE = wxNewId();
const long EditPortTcpClient::ID_STATICTEXT2 = wxNewId();
const long EditPortTcpClient::ID_SPINCTRLSERVERPORT = wxNewId();
const long EditPortTcpClient::ID_PANEL1 = wxNewId();

wxBEGIN_EVENT_TABLE(EditPortTcpClient, wxPanel)
wxEND_EVENT_TABLE()

// Unlike its UDP twin this page takes any identifier, whatever it is given.
EditPortTcpClient::EditPortTcpClient(wxWindow* parent, wxWindowID, const wxPoint&, const wxSize&)
{
    Create(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, kPanelNameAny);
    BuildClientForm(*this, wxALL | wxEXPAND);

    // Connected after the form is built, because the handler writes to the state label. The event
    // climbs from the text control through Panel1 to this panel.
    Connect(ID_TEXTCTRLSERVERIP, wxEVT_TEXT, wxCommandEventHandler(EditPortTcpClient::OnTextCtrlServerIPText));
}

EditPortTcpClient::~EditPortTcpClient() = default;

bool EditPortTcpClient::LoadFromNode(NodeRecord& node)
{
    return LoadClientForm(*this, PORT_TCP_CLIENT, node);
}

bool EditPortTcpClient::SaveToNode(NodeRecord& node)
{
    return SaveClientForm(*this, PORT_TCP_CLIENT, node);
}

void EditPortTcpClient::OnTextCtrlServerIPText(wxCommandEvent&)
{
    ShowServerIpState(*this);
}
