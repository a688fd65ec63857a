/*
 * Edits one number of a node record, the default message level, through a single spin control.
 * Loading takes it from the record's parameter word into the spin; saving makes the record a
 * Control node and puts the spin's value into that word. In between the edit lives in the spin
 * alone.
 */
#include "nodeeditor/protocols/EditProtocolControl.h"

#include "nodeeditor/EditPanel.h"
#include "nodeeditor/protocols/ControlRules.h"
#include "ui/Controls.h"

#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>

const long EditProtocolControl::ID_STATICTEXT1 = wxNewId();
const long EditProtocolControl::ID_SPINCTRLMESSAHELEVEL = wxNewId();
const long EditProtocolControl::ID_PANEL1 = wxNewId();

wxBEGIN_EVENT_TABLE(EditProtocolControl, wxPanel)
wxEND_EVENT_TABLE()

EditProtocolControl::EditProtocolControl(wxWindow* parent, wxWindowID id, const wxPoint&, const wxSize&)
{
    Create(parent, id, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, kPanelNameId);
    wxFlexGridSizer* topSizer = NewFlexGrid(1, 1, {0}, {0});
    Panel1 = CreateInnerPanel(this, ID_PANEL1);
    wxFlexGridSizer* innerSizer = NewFlexGrid(1, 2, {0, 1}, {});

    StaticText1 = NewLabel(Panel1, ID_STATICTEXT1, "ID_STATICTEXT1", _("Default Message Level"));
    innerSizer->Add(StaticText1, 1, wxALL | wxALIGN_CENTER_VERTICAL, 5);
    SpinCtrlMessaheLevel = NewSpin(Panel1, ID_SPINCTRLMESSAHELEVEL, "ID_SPINCTRLMESSAHELEVEL", kMessageLevelMin,
                                   kMessageLevelMax, kMessageLevelDefault);
    innerSizer->Add(SpinCtrlMessaheLevel, 1, wxALL | wxALIGN_CENTER_VERTICAL, 5);

    FinishPanel(this, topSizer, Panel1, innerSizer, wxSizerFlags(1).Expand());
}

EditProtocolControl::~EditProtocolControl() = default;

bool EditProtocolControl::LoadFromNode(NodeRecord& node)
{
    // Another protocol's word would be misread as a message level, so for such a record the spin
    // keeps what it last held.
    if (node.Protocol() == PROTOCOL_CONTROL)
        ShowInSpin(SpinCtrlMessaheLevel, MessageLevelOf(node.ProtocolParams()));
    return true;
}

bool EditProtocolControl::SaveToNode(NodeRecord& node)
{
    node.SetProtocol(PROTOCOL_CONTROL);
    // The present word goes in as the base, so the level is merged into it and does not replace it
    // outright.
    node.SetWord(NodeRecord::kProtocolParams,
                 WithMessageLevel(node.ProtocolParams(), SpinCtrlMessaheLevel->GetValue()));
    return true;
}
