/*
 * Edits the loop number and no-data action of a host master node. Both sit in the parameter word
 * and pass as one value through the HostCommon functions, which fill the controls on loading and
 * collect them on saving. The host slave page calls the same functions, so a change to them
 * affects both pages. The poll time has no control here, and this page does not write it itself.
 */
#include "nodeeditor/protocols/EditProtocolHostMaster.h"

#include "nodeeditor/EditPanel.h"
#include "nodeeditor/PanelItems.h"
#include "nodeeditor/protocols/HostCommon.h"
#include "ui/Controls.h"

#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>

const long EditProtocolHostMaster::ID_STATICTEXT1 = wxNewId();
const long EditProtocolHostMaster::ID_SPINCTRLLOOPNUMBER = wxNewId();
const long EditProtocolHostMaster::ID_CHOICENODATA = wxNewId();
const long EditProtocolHostMaster::ID_PANEL1 = wxNewId();

wxBEGIN_EVENT_TABLE(EditProtocolHostMaster, wxPanel)
wxEND_EVENT_TABLE()

EditProtocolHostMaster::EditProtocolHostMaster(wxWindow* parent, wxWindowID id, const wxPoint&, const wxSize&)
{
    Create(parent, id, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, kPanelNameId);
    wxFlexGridSizer* topSizer = NewFlexGrid(0, 3, {}, {});
    Panel1 = CreateInnerPanel(this, ID_PANEL1);
    wxFlexGridSizer* innerSizer = NewFlexGrid(2, 0, {}, {});

    wxFlexGridSizer* loopSizer = NewFlexGrid(1, 2, {0}, {});
    // Panel1 is the parent of the controls, while the sizers only place them. The order of the Add
    // calls fixes the cells, so the label must go in before its spin.
    StaticText1 = NewLabel(Panel1, ID_STATICTEXT1, "ID_STATICTEXT1", _("Loop number"));
    loopSizer->Add(StaticText1, 1, wxALL | wxALIGN_CENTER, 5);
    SpinCtrlLoopNumber = NewSpin(Panel1, ID_SPINCTRLLOOPNUMBER, "ID_SPINCTRLLOOPNUMBER", kLoopNumberMin,
                                 kLoopNumberMax, kLoopNumberDefault);
    loopSizer->Add(SpinCtrlLoopNumber, 1, wxALL | wxALIGN_CENTER, 5);
    innerSizer->Add(loopSizer, 1, wxALIGN_CENTER_VERTICAL, 0);

    wxFlexGridSizer* noDataSizer = NewFlexGrid(0, 3, {}, {});
    ChoiceNoData = NewChoice(Panel1, ID_CHOICENODATA, "ID_CHOICENODATA", kNoDataItems, 0);
    noDataSizer->Add(ChoiceNoData, 1, wxALL | wxALIGN_CENTER_VERTICAL, 5);
    innerSizer->Add(noDataSizer, 1, wxALIGN_CENTER, 0);

    FinishPanel(this, topSizer, Panel1, innerSizer, wxSizerFlags(1).Centre().Border(wxALL, 5));
}

EditProtocolHostMaster::~EditProtocolHostMaster() = default;

bool EditProtocolHostMaster::LoadFromNode(NodeRecord& node)
{
    // A host slave's word has the same layout for these settings, yet it is not shown here: only
    // this exact protocol loads.
    if (node.Protocol() != PROTOCOL_HOST_MASTER)
        return true;
    ShowHostParams(HostParamsOf(node.ProtocolParams()), SpinCtrlLoopNumber, ChoiceNoData);
    return true;
}

bool EditProtocolHostMaster::SaveToNode(NodeRecord& node)
{
    node.SetProtocol(PROTOCOL_HOST_MASTER);
    // The host values are laid over what the word holds now, not over zero.
    node.SetWord(NodeRecord::kProtocolParams,
                 WithHostParams(node.ProtocolParams(), ChosenHostParams(SpinCtrlLoopNumber, ChoiceNoData)));
    return true;
}
