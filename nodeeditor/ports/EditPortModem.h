/*
 * Declares the panel on which a modem node's settings are edited. A caller constructs it, shows a
 * record with LoadFromNode and collects the settings with SaveToNode; in between the values live
 * in the controls alone, as the panel keeps no copy of the record.
 */
#ifndef VHC_NODEEDITOR_PORTS_EDITPORTMODEM_H
#define VHC_NODEEDITOR_PORTS_EDITPORTMODEM_H

#include "config/ConfigImage.h"

#include <wx/panel.h>

class wxCheckBox;
class wxChoice;
class wxSpinCtrl;
class wxStaticText;

// The node editor's "Modem" page: modem mode, NRZ encoding, receive and
// transmit attenuation, preamble and postamble, carrier and PTT.
class EditPortModem : public wxPanel {
public:
    EditPortModem(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size);
    virtual ~EditPortModem();

    static const long ID_STATICTEXT1;
    static const long ID_CHOICEMODE;
    static const long ID_STATICTEXT4;
    static const long ID_CHOICENRZ;
    static const long ID_STATICTEXT2;
    static const long ID_CHOICERXATTN;
    static const long ID_STATICTEXT3;
    static const long ID_CHOICETXATTN;
    static const long ID_STATICTEXT5;
    static const long ID_SPINCTRLPREAMBLE;
    static const long ID_STATICTEXT6;
    static const long ID_SPINCTRLPOSTAMBLE;
    static const long ID_CHECKBOXCARRIER;
    static const long ID_CHECKBOXPTTACTIVELOW;
    static const long ID_PANEL1;

    // Set by the constructor and owned by the wx window tree, so they must not be deleted through
    // these pointers.
    wxPanel* Panel1;
    wxStaticText* StaticText1;
    wxChoice* ChoiceMode;
    wxStaticText* StaticText4;
    wxChoice* ChoiceNrz;
    wxStaticText* StaticText2;
    wxChoice* ChoiceRxAttn;
    wxStaticText* StaticText3;
    wxChoice* ChoiceTxAttn;
    wxStaticText* StaticText5;
    wxSpinCtrl* SpinCtrlPreamble;
    wxStaticText* StaticText6;
    wxSpinCtrl* SpinCtrlPostamble;
    wxCheckBox* CheckBoxCarrier;
    wxCheckBox* CheckBoxPttActiveLow;

    // Leaves the record unchanged, and returns true even if its kind is not modem.
    bool LoadFromNode(NodeRecord& node);
    // Makes the record a modem node whatever its kind was, then stores the settings.
    bool SaveToNode(NodeRecord& node);

private:
    wxDECLARE_EVENT_TABLE();
};

#endif
