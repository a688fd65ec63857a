/*
 * Declares the UDP client page. Its identifiers and control pointers carry the names the client
 * form templates expect, so they must stay public and keep those names.
 */
#ifndef VHC_NODEEDITOR_PORTS_EDITPORTUDPCLIENT_H
#define VHC_NODEEDITOR_PORTS_EDITPORTUDPCLIENT_H

#include "config/ConfigImage.h"

#include <wx/panel.h>

class wxCommandEvent;
class wxSpinCtrl;
class wxStaticText;
class wxTextCtrl;

// The port page of a node that sends UDP datagrams to a server.
class EditPortUdpClient : public wxPanel {
public:
    EditPortUdpClient(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size);
    virtual ~EditPortUdpClient();

    static const long ID_STATICTEXT1;
    static const long ID_TEXTCTRLSERVERIP;
    static const long ID_TEXTIPSTATE;
    static const long ID_STATICTEXT2;
    static const long ID_SPINCTRLSERVERPORT;
    static const long ID_PANEL1;

    wxPanel* Panel1;
    wxStaticText* StaticText1;
    wxTextCtrl* TextCtrlServerIP;
    wxStaticText* TextIPState;
    wxStaticText* StaticText2;
    wxSpinCtrl* SpinCtrlServerPort;

    // Setting the loaded address raises the text event, which refreshes the state label.
    bool LoadFromNode(NodeRecord& node);
    // Sets the kind to UDP client whatever it was, then stores address and port.
    bool SaveToNode(NodeRecord& node);

    void OnTextCtrlServerIPText(wxCommandEvent& event);

private:
    wxDECLARE_EVENT_TABLE();
};

#endif
