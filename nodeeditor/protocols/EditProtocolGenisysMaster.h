/*
 * Couples a set of controls with a NodeRecord: the caller loads a record into them and later saves
 * them into one, which need not be the same, as the page keeps no reference to it.
 */
#ifndef VHC_NODEEDITOR_PROTOCOLS_EDITPROTOCOLGENISYSMASTER_H
#define VHC_NODEEDITOR_PROTOCOLS_EDITPROTOCOLGENISYSMASTER_H

#include "config/ConfigImage.h"

#include <wx/panel.h>

class wxCheckBox;
class wxChoice;
class wxSpinCtrl;
class wxStaticText;

// The "Genisys Master" page: the poll interval (the parameter word's high
// byte), secure polls, controls checkback, the no-data action and the
// implementation.
class EditProtocolGenisysMaster : public wxPanel {
public:
    EditProtocolGenisysMaster(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size);
    virtual ~EditProtocolGenisysMaster();

    static const long ID_STATICTEXT1;
    static const long ID_SPINCTRLPOLLINTERVAL;
    static const long ID_STATICTEXT2;
    static const long ID_CHECKBOXSECUREPOLLS;
    static const long ID_CHECKBOXCONTROLSCHECKBACK;
    static const long ID_CHOICENODATA;
    static const long ID_CHOICEIMPLIMENTATION;
    static const long ID_PANEL1;

    // These windows belong to their wxWidgets parents, which destroy them, so the pointers must
    // not be deleted here.
    wxPanel* Panel1;
    wxStaticText* StaticText1;
    wxSpinCtrl* SpinCtrlPollInterval;
    wxStaticText* StaticText2;
    wxCheckBox* CheckBoxSecurePolls;
    wxCheckBox* CheckBoxControlsCheckback;
    wxChoice* ChoiceNoData;
    wxChoice* ChoiceImplimentation;

    bool LoadFromNode(NodeRecord& node);
    // Saving also sets the record's protocol, so call it only once this page's protocol is the one
    // wanted.
    bool SaveToNode(NodeRecord& node);

private:
    wxDECLARE_EVENT_TABLE();
};

#endif
