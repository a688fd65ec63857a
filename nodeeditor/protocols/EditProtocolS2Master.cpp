/*
 * Builds the S2 Master page and moves its settings to and from a node record. The framing options
 * go through the S2Common helpers, which the S2 Slave page uses too, and end up in the parameter
 * word. The poll interval is handled here and has a record byte of its own. Loading skips records
 * of another protocol, while saving sets the protocol code and then writes both settings.
 */
#include "nodeeditor/protocols/EditProtocolS2Master.h"

#include "nodeeditor/EditPanel.h"
#include "nodeeditor/protocols/PollRules.h"
#include "nodeeditor/protocols/S2Common.h"

const long EditProtocolS2Master::ID_STATICTEXT1 = wxNewId();
const long EditProtocolS2Master::ID_SPINCTRLSTARTFLAGS = wxNewId();
const long EditProtocolS2Master::ID_STATICTEXT2 = wxNewId();
const long EditProtocolS2Master::ID_SPINCTRLENDFLAGS = wxNewId();
const long EditProtocolS2Master::ID_CHECKBOXCTRLBYTE = wxNewId();
const long EditProtocolS2Master::ID_CHOICENRZ = wxNewId();
const long EditProtocolS2Master::ID_CHECKBOXBITSTUFFING = wxNewId();
const long EditProtocolS2Master::ID_CHOICENODATA = wxNewId();
const long EditProtocolS2Master::ID_STATICTEXT3 = wxNewId();
const long EditProtocolS2Master::ID_SPINCTRLPOLLINTERVAL = wxNewId();
const long EditProtocolS2Master::ID_STATICTEXT4 = wxNewId();
const long EditProtocolS2Master::ID_PANEL1 = wxNewId();

wxBEGIN_EVENT_TABLE(EditProtocolS2Master, wxPanel)
wxEND_EVENT_TABLE()

EditProtocolS2Master::EditProtocolS2Master(wxWindow* parent, wxWindowID id, const wxPoint&, const wxSize&)
{
    Create(parent, id, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, kPanelNameId);
    wxFlexGridSizer* topSizer = NewFlexGrid(1, 1, {0}, {0});
    Panel1 = CreateInnerPanel(this, ID_PANEL1);
    // Five rows are for the framing controls and the sixth for the poll interval, so the framing
    // call has to come before pollSizer is added.
    wxFlexGridSizer* innerSizer = NewFlexGrid(6, 1, {0}, {0, 1, 2, 3, 4, 5});
    // Panel1 is assigned before this call because the helper is handed only the page and the
    // sizer.
    CreateS2FramingRows(this, innerSizer);

    wxFlexGridSizer* pollSizer = NewFlexGrid(1, 3, {0, 1, 2}, {0});
    StaticText3 = NewLabel(Panel1, ID_STATICTEXT3, "ID_STATICTEXT3", _("Poll interval"));
    pollSizer->Add(StaticText3, 1, wxALL | wxALIGN_CENTER_VERTICAL, 5);
    SpinCtrlPollInterval = NewSpin(Panel1, ID_SPINCTRLPOLLINTERVAL, "ID_SPINCTRLPOLLINTERVAL", kS2PollIntervalMin,
                                   kS2PollIntervalMax, kS2PollIntervalDefault, wxSize(82, 25));
    pollSizer->Add(SpinCtrlPollInterval, 1, wxALL | wxALIGN_CENTER_VERTICAL, 5);
    StaticText4 = NewLabel(Panel1, ID_STATICTEXT4, "ID_STATICTEXT4", _("mSec"));
    pollSizer->Add(StaticText4, 1, wxALL | wxALIGN_CENTER_VERTICAL, 5);
    innerSizer->Add(pollSizer, 1, wxALL | wxEXPAND, 5);

    FinishPanel(this, topSizer, Panel1, innerSizer, wxSizerFlags(1).Expand());
}

EditProtocolS2Master::~EditProtocolS2Master() = default;

bool EditProtocolS2Master::LoadFromNode(NodeRecord& node)
{
    if (node.Protocol() != PROTOCOL_S2_MASTER)
        return true;
    ShowS2Framing(this, node.ProtocolParams());
    // The byte counts units of 10 ms, so a stored 50 is shown as 500.
    ShowInSpin(SpinCtrlPollInterval, PollMs(node.bytes[NodeRecord::kPollTime]));
    return true;
}

bool EditProtocolS2Master::SaveToNode(NodeRecord& node)
{
    node.SetProtocol(PROTOCOL_S2_MASTER);
    node.SetWord(NodeRecord::kProtocolParams, WithS2Framing(node.ProtocolParams(), ChosenS2Framing(this)));
    // Rounds down to whole 10 ms units, where the Genisys interval goes to the nearest: 509 is
    // stored as 50 and shows as 500 when loaded again.
    node.bytes[NodeRecord::kPollTime] = PollUnitsRoundedDown(SpinCtrlPollInterval->GetValue());
    return true;
}
