/*
 * Edits the listening port of a TCP server node by handing the panel and its kind code to the
 * server form templates, which build, load and save it.
 */
#include "nodeeditor/ports/EditPortTcpServer.h"

#include "nodeeditor/ports/NetworkPortForms.h"

const long EditPortTcpServer::ID_STATICTEXT1 = wxNewId();
const long EditPortTcpServer::ID_SPINCTRLLISTENPORT = wxNewId();
const long EditPortTcpServer::ID_PANEL1 = wxNewId();

wxBEGIN_EVENT_TABLE(EditPortTcpServer, wxPanel)
wxEND_EVENT_TABLE()

EditPortTcpServer::EditPortTcpServer(wxWindow* parent, wxWindowID id, const wxPoint&, const wxSize&)
{
    Create(parent, id, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, kPanelNameId);
    BuildServerForm(*this);
}

EditPortTcpServer::~EditPortTcpServer() = default;

bool EditPortTcpServer::LoadFromNode(NodeRecord& node)
{
    // A record of any other kind leaves the spin control unchanged.
    return LoadServerForm(*this, PORT_TCP_SERVER, node);
}

bool EditPortTcpServer::SaveToNode(NodeRecord& node)
{
    return SaveServerForm(*this, PORT_TCP_SERVER, node);
}
