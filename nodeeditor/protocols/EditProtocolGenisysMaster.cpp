/*
 * Shows and edits five settings that share one parameter word of a node record. Loading unpacks
 * the word into a GenisysMasterParams and hands its members to the controls; saving fills a new
 * one from the controls and packs it back. The no-data and implementation choices travel as a pair
 * through functions that the slave page uses too. Between a load and a save the controls are the
 * only store.
 */
#include "nodeeditor/protocols/EditProtocolGenisysMaster.h"

#include "nodeeditor/EditPanel.h"
#include "nodeeditor/PanelItems.h"
#include "nodeeditor/protocols/GenisysCommon.h"
#include "ui/Controls.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>

// wxNewId hands out these numbers at start-up, so they cannot serve as case labels and should not
// be stored in a file.
const long EditProtocolGenisysMaster::ID_STATICTEXT1 = wxNewId();
const long EditProtocolGenisysMaster::ID_SPINCTRLPOLLINTERVAL = wxNewId();
const long EditProtocolGenisysMaster::ID_STATICTEXT2 = wxNewId();
const long EditProtocolGenisysMaster::ID_CHECKBOXSECUREPOLLS = wxNewId();
const long EditProtocolGenisysMaster::ID_CHECKBOXCONTROLSCHECKBACK = wxNewId();
const long EditProtocolGenisysMaster::ID_CHOICENODATA = wxNewId();
const long EditProtocolGenisysMaster::ID_CHOICEIMPLIMENTATION = wxNewId();
const long EditProtocolGenisysMaster::ID_PANEL1 = wxNewId();

wxBEGIN_EVENT_TABLE(EditProtocolGenisysMaster, wxPanel)
wxEND_EVENT_TABLE()

EditProtocolGenisysMaster::EditProtocolGenisysMaster(wxWindow* parent, wxWindowID id, const wxPoint&,
                                                     const wxSize&)
{
    // The base was default-constructed, so the window comes into being only here, and it must
    // exist before Panel1 is created inside it. The position and size arguments are not used.
    Create(parent, id, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, kPanelNameId);
    wxFlexGridSizer* topSizer = NewFlexGrid(1, 1, {}, {});
    Panel1 = CreateInnerPanel(this, ID_PANEL1);
    wxFlexGridSizer* innerSizer = NewFlexGrid(5, 1, {}, {});

    // Label, spin and unit get a nested grid of one row, so that they take just one of the outer
    // grid's five rows, above the two check boxes and the two choices.
    wxFlexGridSizer* pollSizer = NewFlexGrid(1, 3, {}, {});
    StaticText1 = NewLabel(Panel1, ID_STATICTEXT1, "ID_STATICTEXT1", _("Poll interval"));
    pollSizer->Add(StaticText1, 1, wxALL | wxEXPAND, 5);
    SpinCtrlPollInterval = NewSpin(Panel1, ID_SPINCTRLPOLLINTERVAL, "ID_SPINCTRLPOLLINTERVAL",
                                   kGenisysPollIntervalMin, kGenisysPollIntervalMax, kGenisysPollIntervalDefault);
    pollSizer->Add(SpinCtrlPollInterval, 1, wxALL | wxALIGN_CENTER_VERTICAL, 5);
    StaticText2 = NewLabel(Panel1, ID_STATICTEXT2, "ID_STATICTEXT2", _("mS"));
    pollSizer->Add(StaticText2, 1, wxALL | wxALIGN_CENTER_HORIZONTAL | wxALIGN_CENTER_VERTICAL, 5);
    innerSizer->Add(pollSizer, 1, wxALL | wxALIGN_CENTER_VERTICAL, 5);

    CheckBoxSecurePolls = NewCheckBox(Panel1, ID_CHECKBOXSECUREPOLLS, "ID_CHECKBOXSECUREPOLLS", _("Secure polls"));
    innerSizer->Add(CheckBoxSecurePolls, 1, wxALL | wxALIGN_CENTER_VERTICAL, 5);
    CheckBoxControlsCheckback = NewCheckBox(Panel1, ID_CHECKBOXCONTROLSCHECKBACK, "ID_CHECKBOXCONTROLSCHECKBACK",
                                            _("Controls checkback"));
    innerSizer->Add(CheckBoxControlsCheckback, 1, wxALL | wxALIGN_CENTER_VERTICAL, 5);
    ChoiceNoData = NewChoice(Panel1, ID_CHOICENODATA, "ID_CHOICENODATA", kNoDataItems, 0);
    innerSizer->Add(ChoiceNoData, 1, wxALL | wxALIGN_CENTER_VERTICAL, 5);
    ChoiceImplimentation =
        NewChoice(Panel1, ID_CHOICEIMPLIMENTATION, "ID_CHOICEIMPLIMENTATION", kGenisysImplementationItems, 0);
    innerSizer->Add(ChoiceImplimentation, 1, wxALL | wxALIGN_CENTER_VERTICAL, 5);

    FinishPanel(this, topSizer, Panel1, innerSizer, wxSizerFlags(1).CentreVertical());
}

EditProtocolGenisysMaster::~EditProtocolGenisysMaster() = default;

bool EditProtocolGenisysMaster::LoadFromNode(NodeRecord& node)
{
    // On a node of another protocol the page keeps its present control values, at first those
    // given in the constructor, and still returns true.
    if (node.Protocol() != PROTOCOL_GENISYS_MASTER)
        return true;
    const GenisysMasterParams master = GenisysMasterParamsOf(node.ProtocolParams());
    ShowInSpin(SpinCtrlPollInterval, master.pollIntervalMs);
    CheckBoxSecurePolls->SetValue(master.securePolls);
    CheckBoxControlsCheckback->SetValue(master.controlsCheckback);
    ShowGenisysChoices(master.choices, ChoiceNoData, ChoiceImplimentation);
    return true;
}

bool EditProtocolGenisysMaster::SaveToNode(NodeRecord& node)
{
    node.SetProtocol(PROTOCOL_GENISYS_MASTER);
    // The four members set below are the four that LoadFromNode shows. A member added to the
    // struct needs a line in both methods, or saving could write its initial value over the
    // record's.
    GenisysMasterParams master;
    master.pollIntervalMs = SpinCtrlPollInterval->GetValue();
    master.securePolls = CheckBoxSecurePolls->GetValue();
    master.controlsCheckback = CheckBoxControlsCheckback->GetValue();
    master.choices = ChosenGenisysChoices(ChoiceNoData, ChoiceImplimentation);
    node.SetWord(NodeRecord::kProtocolParams, WithGenisysMasterParams(node.ProtocolParams(), master));
    return true;
}
