/*
 * Holds a one-spin page that copies a message level from a NodeRecord into the control and, on
 * saving, back again.
 */
#ifndef VHC_NODEEDITOR_PROTOCOLS_EDITPROTOCOLCONTROL_H
#define VHC_NODEEDITOR_PROTOCOLS_EDITPROTOCOLCONTROL_H

#include "config/ConfigImage.h"

#include <wx/panel.h>

class wxSpinCtrl;
class wxStaticText;

// The Control page: the default message level of the device's own
// configuration service.
class EditProtocolControl : public wxPanel {
public:
    EditProtocolControl(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size);
    virtual ~EditProtocolControl();

    static const long ID_STATICTEXT1;
    static const long ID_SPINCTRLMESSAHELEVEL;
    static const long ID_PANEL1;

    wxPanel* Panel1;
    wxStaticText* StaticText1;
    wxSpinCtrl* SpinCtrlMessaheLevel;

    // The result is true even when the record has another protocol and the spin was left alone, so
    // it does not tell whether anything was loaded.
    bool LoadFromNode(NodeRecord& node);
    bool SaveToNode(NodeRecord& node);

private:
    wxDECLARE_EVENT_TABLE();
};

#endif
