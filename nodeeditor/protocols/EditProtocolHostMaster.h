/*
 * Pairs a spin control and a choice with the loading and saving of a NodeRecord.
 */
#ifndef VHC_NODEEDITOR_PROTOCOLS_EDITPROTOCOLHOSTMASTER_H
#define VHC_NODEEDITOR_PROTOCOLS_EDITPROTOCOLHOSTMASTER_H

#include "config/ConfigImage.h"

#include <wx/panel.h>

class wxChoice;
class wxSpinCtrl;
class wxStaticText;

// The "Host Master" page: the loop number and the no-data action.
class EditProtocolHostMaster : public wxPanel {
public:
    EditProtocolHostMaster(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size);
    // The child windows go with their wxWidgets parents, so there is nothing to delete here.
    virtual ~EditProtocolHostMaster();

    static const long ID_STATICTEXT1;
    static const long ID_SPINCTRLLOOPNUMBER;
    static const long ID_CHOICENODATA;
    static const long ID_PANEL1;

    wxPanel* Panel1;
    wxStaticText* StaticText1;
    wxSpinCtrl* SpinCtrlLoopNumber;
    wxChoice* ChoiceNoData;

    // Call this before saving to an existing host master, or SaveToNode would overwrite its
    // settings with whatever the controls happen to hold.
    bool LoadFromNode(NodeRecord& node);
    bool SaveToNode(NodeRecord& node);

private:
    wxDECLARE_EVENT_TABLE();
};

#endif
