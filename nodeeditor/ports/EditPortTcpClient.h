/*
 * Declares the TCP client page, whose identifiers and control pointers are public because the
 * client form templates reach them by name. Renaming one breaks the templates.
 */
#ifndef VHC_NODEEDITOR_PORTS_EDITPORTTCPCLIENT_H
#define VHC_NODEEDITOR_PORTS_EDITPORTTCPCLIENT_H

#include "config/ConfigImage.h"

#include <wx/panel.h>

class wxCommandEvent;
class wxSpinCtrl;
class wxStaticText;
class wxTextCtrl;

// The port page of a node that connects to a TCP server.
class EditPortTcpClient : public wxPanel {
public:
    EditPortTcpClient(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size);
    virtual ~EditPortTcpClient();

    static const long ID_STATICTEXT1;
    static const long ID_TEXTCTRLSERVERIP;
    static const long ID_TEXTIPSTATE;
    static const long ID_STATICTEXT2;
    static const long ID_SPINCTRLSERVERPORT;
    static const long ID_PANEL1;

    wxPanel* Panel1;
    wxStaticText* StaticText1;
    wxTextCtrl* TextCtrlServerIP;
    // Shows the verdict on the address; it starts empty and is set when the address text changes.
    wxStaticText* TextIPState;
    wxStaticText* StaticText2;
    wxSpinCtrl* SpinCtrlServerPort;

    bool LoadFromNode(NodeRecord& node);
    bool SaveToNode(NodeRecord& node);

    // Runs on each change of the address text, including the one LoadFromNode makes.
    void OnTextCtrlServerIPText(wxCommandEvent& event);

private:
    wxDECLARE_EVENT_TABLE();
};

#endif
