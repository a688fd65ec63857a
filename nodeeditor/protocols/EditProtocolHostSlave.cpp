/*
 * Edits a host slave node, whose settings lie in two places of the record: loop number and no-data
 * action in the parameter word, the poll rate in a byte of its own. Loading converts that byte to
 * milliseconds for the spin, and saving converts it back. The word is handled by the functions
 * shared with the host master page.
 */
#include "nodeeditor/protocols/EditProtocolHostSlave.h"

#include "nodeeditor/EditPanel.h"
#include "nodeeditor/PanelItems.h"
#include "nodeeditor/protocols/HostCommon.h"
#include "nodeeditor/protocols/PollRules.h"
#include "ui/Controls.h"

#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>

const long EditProtocolHostSlave::ID_STATICTEXT1 = wxNewId();
const long EditProtocolHostSlave::ID_SPINCTRLLOOPNUMBER = wxNewId();
const long EditProtocolHostSlave::ID_STATICTEXT2 = wxNewId();
const long EditProtocolHostSlave::ID_SPINCTRLPOLLRATE = wxNewId();
const long EditProtocolHostSlave::ID_STATICTEXT3 = wxNewId();
const long EditProtocolHostSlave::ID_CHOICENODATA = wxNewId();
const long EditProtocolHostSlave::ID_PANEL1 = wxNewId();

wxBEGIN_EVENT_TABLE(EditProtocolHostSlave, wxPanel)
wxEND_EVENT_TABLE()

EditProtocolHostSlave::EditProtocolHostSlave(wxWindow* parent, wxWindowID id, const wxPoint&, const wxSize&)
{
    Create(parent, id, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, kPanelNameId);
    wxFlexGridSizer* topSizer = NewFlexGrid(1, 1, {}, {});
    Panel1 = CreateInnerPanel(this, ID_PANEL1);
    wxFlexGridSizer* innerSizer = NewFlexGrid(2, 1, {0}, {});

    wxFlexGridSizer* spinSizer = NewFlexGrid(2, 3, {0, 1, 2}, {});
    StaticText1 = NewLabel(Panel1, ID_STATICTEXT1, "ID_STATICTEXT1", _("Loop number"));
    spinSizer->Add(StaticText1, 1, wxALL | wxALIGN_CENTER, 5);
    SpinCtrlLoopNumber = NewSpin(Panel1, ID_SPINCTRLLOOPNUMBER, "ID_SPINCTRLLOOPNUMBER", kLoopNumberMin,
                                 kLoopNumberMax, kLoopNumberDefault);
    spinSizer->Add(SpinCtrlLoopNumber, 1, wxALL | wxALIGN_CENTER, 5);
    // This fills the third cell of the first row, as the loop number has no unit. Cells fill in
    // Add order: without it the "Poll rate" label would land in row 1, column 3, its spin in row
    // 2, column 1, and "mS" in column 2.
    spinSizer->Add(-1, -1, 1, wxALL | wxALIGN_CENTER, 5);
    StaticText2 = NewLabel(Panel1, ID_STATICTEXT2, "ID_STATICTEXT2", _("Poll rate"));
    spinSizer->Add(StaticText2, 1, wxALL | wxALIGN_CENTER, 5);
    SpinCtrlPollRate = NewSpin(Panel1, ID_SPINCTRLPOLLRATE, "ID_SPINCTRLPOLLRATE", kHostPollRateMin,
                               kHostPollRateMax, kHostPollRateDefault);
    spinSizer->Add(SpinCtrlPollRate, 1, wxALL | wxALIGN_CENTER, 5);
    StaticText3 = NewLabel(Panel1, ID_STATICTEXT3, "ID_STATICTEXT3", _("mS"));
    spinSizer->Add(StaticText3, 1, wxALL | wxALIGN_CENTER, 5);
    innerSizer->Add(spinSizer, 1, wxALIGN_CENTER_VERTICAL, 0);

    wxFlexGridSizer* noDataSizer = NewFlexGrid(1, 1, {}, {});
    ChoiceNoData = NewChoice(Panel1, ID_CHOICENODATA, "ID_CHOICENODATA", kNoDataItems, 0);
    noDataSizer->Add(ChoiceNoData, 1, wxALL | wxALIGN_CENTER, 5);
    innerSizer->Add(noDataSizer, 1, wxALIGN_CENTER, 0);

    FinishPanel(this, topSizer, Panel1, innerSizer, wxSizerFlags(1).Centre().Border(wxALL, 5));

    // Spin events are command events and climb from the spin through Panel1 to the page, where
    // this catches those with the poll rate's id. The loop number's events are not caught.
    Connect(ID_SPINCTRLPOLLRATE, wxEVT_SPINCTRL, wxSpinEventHandler(EditProtocolHostSlave::OnSpinCtrlPollRateChange));
}

EditProtocolHostSlave::~EditProtocolHostSlave() = default;

bool EditProtocolHostSlave::LoadFromNode(NodeRecord& node)
{
    if (node.Protocol() != PROTOCOL_HOST_SLAVE)
        return true;
    ShowHostParams(HostParamsOf(node.ProtocolParams()), SpinCtrlLoopNumber, ChoiceNoData);
    // The stored byte counts poll units, not milliseconds, so it must go through PollMs before it
    // is shown.
    ShowInSpin(SpinCtrlPollRate, PollMs(node.bytes[NodeRecord::kPollTime]));
    return true;
}

bool EditProtocolHostSlave::SaveToNode(NodeRecord& node)
{
    node.SetProtocol(PROTOCOL_HOST_SLAVE);
    node.SetWord(NodeRecord::kProtocolParams,
                 WithHostParams(node.ProtocolParams(), ChosenHostParams(SpinCtrlLoopNumber, ChoiceNoData)));
    // A typed rate that falls between two units is rounded, so loading the record again can show a
    // different number.
    node.bytes[NodeRecord::kPollTime] = PollUnitsRounded(SpinCtrlPollRate->GetValue());
    return true;
}

// The empty body has an effect: a handler that returns without calling Skip ends the event's way
// up, so removing it as idle code would let the parents see these events.
void EditProtocolHostSlave::OnSpinCtrlPollRateChange(wxSpinEvent&)
{
}
