#ifndef VHC_NODEEDITOR_PROTOCOLS_EDITPROTOCOLHOSTSLAVE_H
#define VHC_NODEEDITOR_PROTOCOLS_EDITPROTOCOLHOSTSLAVE_H

#include "config/ConfigImage.h"

#include <wx/panel.h>

class wxChoice;
class wxSpinCtrl;
class wxSpinEvent;
class wxStaticText;

// The "Host Slave" page: the loop number, the poll rate (pollTime) and
// the no-data action.
class EditProtocolHostSlave : public wxPanel {
public:
    EditProtocolHostSlave(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size);
    virtual ~EditProtocolHostSlave();

    static const long ID_STATICTEXT1;
    static const long ID_SPINCTRLLOOPNUMBER;
    static const long ID_STATICTEXT2;
    static const long ID_SPINCTRLPOLLRATE;
    static const long ID_STATICTEXT3;
    static const long ID_CHOICENODATA;
    static const long ID_PANEL1;

    wxPanel* Panel1;
    wxStaticText* StaticText1;
    wxSpinCtrl* SpinCtrlLoopNumber;
    wxStaticText* StaticText2;
    wxSpinCtrl* SpinCtrlPollRate;
    wxStaticText* StaticText3;
    wxChoice* ChoiceNoData;

    bool LoadFromNode(NodeRecord& node);
    bool SaveToNode(NodeRecord& node);

    // Takes the poll rate's changes, so they go no further up the window
    // chain; the rate reaches the record only when the page is saved.
    void OnSpinCtrlPollRateChange(wxSpinEvent& event);

private:
    wxDECLARE_EVENT_TABLE();
};

#endif
