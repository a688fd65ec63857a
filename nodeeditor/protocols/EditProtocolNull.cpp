/*
 * Builds the Null settings page and moves its one editable value, the fill byte, between the text
 * box and a node record. The constructor lays out the controls, LoadFromNode fills the box from a
 * record that already holds this protocol, and SaveToNode sets the protocol code and merges the
 * typed text into the parameter word. The helpers from NullRules convert between text and word.
 */
#include "nodeeditor/protocols/EditProtocolNull.h"

#include "nodeeditor/EditPanel.h"
#include "nodeeditor/protocols/NullRules.h"
#include "ui/Controls.h"

#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

const long EditProtocolNull::ID_STATICTEXT1 = wxNewId();
const long EditProtocolNull::ID_TEXTCTRLFILL = wxNewId();
const long EditProtocolNull::ID_STATICTEXT3 = wxNewId();
const long EditProtocolNull::ID_STATICTEXT2 = wxNewId();
const long EditProtocolNull::ID_PANEL1 = wxNewId();

wxBEGIN_EVENT_TABLE(EditProtocolNull, wxPanel)
wxEND_EVENT_TABLE()

EditProtocolNull::EditProtocolNull(wxWindow* parent, wxWindowID id, const wxPoint&, const wxSize&)
{
    // The base class was default-constructed without a window, so Create must run before Panel1
    // can take this page as its parent. The position and size arguments are ignored.
    Create(parent, id, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, kPanelNameId);
    // Unlike most pages, the inner panel keeps its fitted size in the
    // middle of the page instead of stretching with it.
    wxFlexGridSizer* topSizer = NewFlexGrid(0, 3, {}, {});
    Panel1 = CreateInnerPanel(this, ID_PANEL1);
    wxFlexGridSizer* innerSizer = NewFlexGrid(2, 1, {}, {});
    wxFlexGridSizer* fillSizer = NewFlexGrid(1, 3, {0, 1, 2}, {});

    StaticText1 = NewLabel(Panel1, ID_STATICTEXT1, "ID_STATICTEXT1", _("Fill data"));
    fillSizer->Add(StaticText1, 1, wxALL | wxALIGN_CENTER_HORIZONTAL | wxALIGN_CENTER_VERTICAL, 5);
    TextCtrlFill = NewText(Panel1, ID_TEXTCTRLFILL, "ID_TEXTCTRLFILL", _("00"), wxSize(46, 31), wxTE_RIGHT);
    fillSizer->Add(TextCtrlFill, 1, wxALL | wxALIGN_CENTER_HORIZONTAL | wxALIGN_CENTER_VERTICAL, 5);
    StaticText3 = NewLabel(Panel1, ID_STATICTEXT3, "ID_STATICTEXT3", _("(hex byte)"));
    fillSizer->Add(StaticText3, 1, wxALL | wxALIGN_CENTER_HORIZONTAL | wxALIGN_CENTER_VERTICAL, 5);
    innerSizer->Add(fillSizer, 1, wxALL | wxALIGN_CENTER_VERTICAL, 5);
    StaticText2 = NewLabel(Panel1, ID_STATICTEXT2, "ID_STATICTEXT2", _("Note: Port parameters will be ignored"));
    innerSizer->Add(StaticText2, 1, wxALL | wxALIGN_CENTER_VERTICAL, 5);

    FinishPanel(this, topSizer, Panel1, innerSizer, wxSizerFlags(1).Centre().Border(wxALL, 5));
}

EditProtocolNull::~EditProtocolNull() = default;

// A record of another protocol leaves the box as it is, since its parameter word means something
// else; the result is true either way.
bool EditProtocolNull::LoadFromNode(NodeRecord& node)
{
    if (node.Protocol() == PROTOCOL_NULL)
        TextCtrlFill->ChangeValue(FillTextOf(node.ProtocolParams()));
    return true;
}

bool EditProtocolNull::SaveToNode(NodeRecord& node)
{
    node.SetProtocol(PROTOCOL_NULL);
    // The current word goes in along with the text, so the new word is built from both.
    node.SetWord(NodeRecord::kProtocolParams, WithFillText(node.ProtocolParams(), TextCtrlFill->GetValue()));
    return true;
}
