#ifndef VHC_NODEEDITOR_PROTOCOLS_EDITPROTOCOLS2SLAVE_H
#define VHC_NODEEDITOR_PROTOCOLS_EDITPROTOCOLS2SLAVE_H

#include "config/ConfigImage.h"

#include <wx/panel.h>

class wxCheckBox;
class wxChoice;
class wxSpinCtrl;
class wxStaticText;

// The "S2 Slave" page: the S2 framing options and the no-data action; a
// slave does not poll, so pollTime is left to whoever owns it.
class EditProtocolS2Slave : public wxPanel {
public:
    EditProtocolS2Slave(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size);
    virtual ~EditProtocolS2Slave();

    static const long ID_STATICTEXT1;
    static const long ID_SPINCTRLSTARTFLAGS;
    static const long ID_STATICTEXT2;
    static const long ID_SPINCTRLENDFLAGS;
    static const long ID_CHECKBOXCTRLBYTE;
    static const long ID_CHOICENRZ;
    static const long ID_CHECKBOXBITSTUFFING;
    static const long ID_CHOICENODATA;
    static const long ID_PANEL1;

    wxPanel* Panel1;
    wxStaticText* StaticText1;
    wxSpinCtrl* SpinCtrlStartFlags;
    wxStaticText* StaticText2;
    wxSpinCtrl* SpinCtrlEndFlags;
    wxCheckBox* CheckBoxCtrlByte;
    wxChoice* ChoiceNrz;
    wxCheckBox* CheckBoxBitStuffing;
    wxChoice* ChoiceNoData;

    bool LoadFromNode(NodeRecord& node);
    bool SaveToNode(NodeRecord& node);

private:
    wxDECLARE_EVENT_TABLE();
};

#endif
