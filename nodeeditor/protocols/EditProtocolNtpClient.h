#ifndef VHC_NODEEDITOR_PROTOCOLS_EDITPROTOCOLNTPCLIENT_H
#define VHC_NODEEDITOR_PROTOCOLS_EDITPROTOCOLNTPCLIENT_H

#include "config/ConfigImage.h"

#include <wx/panel.h>

class wxSpinCtrl;
class wxStaticText;

// The NTP Client page: how often the device asks for the time and its
// time zone, both in hours.
class EditProtocolNtpClient : public wxPanel {
public:
    EditProtocolNtpClient(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size);
    virtual ~EditProtocolNtpClient();

    static const long ID_STATICTEXT1;
    static const long ID_SPINCTRLINTERVAL;
    static const long ID_STATICTEXT2;
    static const long ID_STATICTEXT3;
    static const long ID_SPINCTRLTIMEZONE;
    static const long ID_STATICTEXT4;
    static const long ID_PANEL1;
    static const long ID_STATICTEXT5;

    wxPanel* Panel1;
    wxStaticText* StaticText1;
    wxSpinCtrl* SpinCtrlInterval;
    wxStaticText* StaticText2;
    wxStaticText* StaticText3;
    wxSpinCtrl* SpinCtrlTimeZone;
    wxStaticText* StaticText4;
    // Outside the inner panel, below it.
    wxStaticText* StaticText5;

    bool LoadFromNode(NodeRecord& node);
    bool SaveToNode(NodeRecord& node);

private:
    wxDECLARE_EVENT_TABLE();
};

#endif
