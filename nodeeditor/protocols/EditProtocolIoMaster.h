#ifndef VHC_NODEEDITOR_PROTOCOLS_EDITPROTOCOLIOMASTER_H
#define VHC_NODEEDITOR_PROTOCOLS_EDITPROTOCOLIOMASTER_H

#include "config/ConfigImage.h"

#include <wx/panel.h>

class wxChoice;
class wxStaticText;

// The IO Master page: the no-data action, and which slave ID stands for
// which sixteen of the 64 digital IO bits.
class EditProtocolIoMaster : public wxPanel {
public:
    EditProtocolIoMaster(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size);
    virtual ~EditProtocolIoMaster();

    static const long ID_CHOICENODATA;
    static const long ID_STATICTEXT2;
    static const long ID_STATICTEXT3;
    static const long ID_STATICTEXT4;
    static const long ID_STATICTEXT5;
    static const long ID_STATICTEXT6;
    static const long ID_PANEL1;

    wxPanel* Panel1;
    wxChoice* ChoiceNoData;
    wxStaticText* StaticText2;
    wxStaticText* StaticText3;
    wxStaticText* StaticText4;
    wxStaticText* StaticText5;
    wxStaticText* StaticText6;

    bool LoadFromNode(NodeRecord& node);
    bool SaveToNode(NodeRecord& node);

private:
    wxDECLARE_EVENT_TABLE();
};

#endif
