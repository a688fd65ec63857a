/*
 * Declares a wxPanel page whose controls mirror two places in a node record, the parameter word
 * and the poll time byte; LoadFromNode and SaveToNode copy between them.
 */
#ifndef VHC_NODEEDITOR_PROTOCOLS_EDITPROTOCOLS2MASTER_H
#define VHC_NODEEDITOR_PROTOCOLS_EDITPROTOCOLS2MASTER_H

#include "config/ConfigImage.h"

#include <wx/panel.h>

class wxCheckBox;
class wxChoice;
class wxSpinCtrl;
class wxStaticText;

// The "S2 Master" page: the S2 framing options, the no-data action and
// the poll interval (pollTime).
class EditProtocolS2Master : public wxPanel {
public:
    EditProtocolS2Master(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size);
    virtual ~EditProtocolS2Master();

    static const long ID_STATICTEXT1;
    static const long ID_SPINCTRLSTARTFLAGS;
    static const long ID_STATICTEXT2;
    static const long ID_SPINCTRLENDFLAGS;
    static const long ID_CHECKBOXCTRLBYTE;
    static const long ID_CHOICENRZ;
    static const long ID_CHECKBOXBITSTUFFING;
    static const long ID_CHOICENODATA;
    static const long ID_STATICTEXT3;
    static const long ID_SPINCTRLPOLLINTERVAL;
    static const long ID_STATICTEXT4;
    static const long ID_PANEL1;

    wxPanel* Panel1;
    // The S2 Slave page declares the same framing controls, from here to ChoiceNoData, under the
    // same names. The shared helpers take the whole page, so keep the two classes in step.
    wxStaticText* StaticText1;
    wxSpinCtrl* SpinCtrlStartFlags;
    wxStaticText* StaticText2;
    wxSpinCtrl* SpinCtrlEndFlags;
    wxCheckBox* CheckBoxCtrlByte;
    wxChoice* ChoiceNrz;
    wxCheckBox* CheckBoxBitStuffing;
    wxChoice* ChoiceNoData;
    wxStaticText* StaticText3;
    // Holds milliseconds, while the record byte counts 10 ms units.
    wxSpinCtrl* SpinCtrlPollInterval;
    wxStaticText* StaticText4;

    bool LoadFromNode(NodeRecord& node);
    bool SaveToNode(NodeRecord& node);

private:
    wxDECLARE_EVENT_TABLE();
};

#endif
