/*
 * Edits the listening port of a UDP server node through the server form templates, which receive
 * the panel and its kind code.
 */
#include "nodeeditor/ports/EditPortUdpServer.h"

#include "nodeeditor/ports/NetworkPortForms.h"

const long EditPortUdpServer::ID_STATICTEXT1 = wxNewId();
const long EditPortUdpServer::ID_SPINCTRLLISTENPORT = wxNewId();
const long EditPortUdpServer::ID_PANEL1 = wxNewId();

wxBEGIN_EVENT_TABLE(EditPortUdpServer, wxPanel)
wxEND_EVENT_TABLE()

EditPortUdpServer::EditPortUdpServer(wxWindow* parent, wxWindowID id, const wxPoint&, const wxSize&)
{
    Create(parent, id, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, kPanelNameId);
    BuildServerForm(*this);
}

EditPortUdpServer::~EditPortUdpServer() = default;

bool EditPortUdpServer::LoadFromNode(NodeRecord& node)
{
    return LoadServerForm(*this, PORT_UDP_SERVER, node);
}

bool EditPortUdpServer::SaveToNode(NodeRecord& node)
{
    // The record becomes a UDP server node even if it was of another kind before.
    return SaveServerForm(*this, PORT_UDP_SERVER, node);
}
