#ifndef VHC_NODEEDITOR_PORTS_EDITPORTTCPSERVER_H
#define VHC_NODEEDITOR_PORTS_EDITPORTTCPSERVER_H

#include "config/ConfigImage.h"

#include <wx/panel.h>

class wxSpinCtrl;
class wxStaticText;

// The port page of a node on which the device listens for TCP connections.
class EditPortTcpServer : public wxPanel {
public:
    EditPortTcpServer(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size);
    virtual ~EditPortTcpServer();

    static const long ID_STATICTEXT1;
    static const long ID_SPINCTRLLISTENPORT;
    static const long ID_PANEL1;

    wxPanel* Panel1;
    wxStaticText* StaticText1;
    wxSpinCtrl* SpinCtrlListenPort;

    bool LoadFromNode(NodeRecord& node);
    bool SaveToNode(NodeRecord& node);

private:
    wxDECLARE_EVENT_TABLE();
};

#endif
