/*
 * Edits the synchronous serial settings of a node record. The constructor builds the controls,
 * LoadFromNode fills them from a record of this kind, and SaveToNode writes them back. COM port
 * and baud rate go through helpers that take the baud table as an argument, while clock mode, CTS,
 * idle flags and NRZ travel together in one flag word by way of SyncFlags.
 */
#include "nodeeditor/ports/EditPortSync.h"

#include "nodeeditor/EditPanel.h"
#include "nodeeditor/PanelItems.h"
#include "nodeeditor/ports/PortChoices.h"
#include "nodeeditor/ports/SerialPortRules.h"
#include "ui/Controls.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

const long EditPortSync::ID_STATICTEXT2 = wxNewId();
const long EditPortSync::ID_CHOICECOMPORT = wxNewId();
const long EditPortSync::ID_STATICTEXT3 = wxNewId();
const long EditPortSync::ID_CHOICEBAUD = wxNewId();
const long EditPortSync::ID_STATICTEXT4 = wxNewId();
const long EditPortSync::ID_CHOICEMODE = wxNewId();
const long EditPortSync::ID_CHECKBOXUSECTS = wxNewId();
const long EditPortSync::ID_CHECKBOX1SENDIDLE7E = wxNewId();
const long EditPortSync::ID_STATICTEXT1 = wxNewId();
const long EditPortSync::ID_CHOICENRZ = wxNewId();
const long EditPortSync::ID_PANEL1 = wxNewId();

wxBEGIN_EVENT_TABLE(EditPortSync, wxPanel)
wxEND_EVENT_TABLE()

EditPortSync::EditPortSync(wxWindow* parent, wxWindowID, const wxPoint&, const wxSize&)
{
    // The identifier passed in is ignored along with position and size; the window takes wxID_ANY.
    Create(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, kPanelNameAny);
    wxFlexGridSizer* topSizer = NewFlexGrid(1, 1, {0}, {0});
    Panel1 = CreateInnerPanel(this, ID_PANEL1);
    wxFlexGridSizer* innerSizer = NewFlexGrid(4, 1, {0}, {0, 1, 2});
    // Three rows of label and control: COM port, baud rate and mode.
    wxFlexGridSizer* listSizer = NewFlexGrid(3, 2, {0, 1}, {0, 1, 2});
    wxFlexGridSizer* nrzSizer = NewFlexGrid(1, 2, {0, 1}, {0});

    // Runs after Panel1 is created and before the Mode row is added, so that COM port and baud
    // rate take the first two rows of the grid.
    CreateComPortAndBaudRows(this, listSizer, kSyncBaudList, kSyncInitialBaudCode);
    StaticText4 = NewLabel(Panel1, ID_STATICTEXT4, "ID_STATICTEXT4", _("Mode"));
    listSizer->Add(StaticText4, 1, kSerialCellFlags, 5);
    ChoiceMode = NewChoice(Panel1, ID_CHOICEMODE, "ID_CHOICEMODE", kClockModeItems, 0);
    listSizer->Add(ChoiceMode, 1, kSerialCellFlags, 5);
    innerSizer->Add(listSizer, 1, wxEXPAND, 0);
    CheckBoxUseCts = NewCheckBox(Panel1, ID_CHECKBOXUSECTS, "ID_CHECKBOXUSECTS", _("Use CTS"));
    innerSizer->Add(CheckBoxUseCts, 1, kSerialCellFlags, 5);
    CheckBox1SendIdle7E =
        NewCheckBox(Panel1, ID_CHECKBOX1SENDIDLE7E, "ID_CHECKBOX1SENDIDLE7E", _("Transmit sync flags when idle"));
    innerSizer->Add(CheckBox1SendIdle7E, 1, kSerialCellFlags, 5);
    StaticText1 = NewLabel(Panel1, ID_STATICTEXT1, "ID_STATICTEXT1", _("NRZ"));
    nrzSizer->Add(StaticText1, 1, kSerialCellFlags, 5);
    ChoiceNrz = NewChoice(Panel1, ID_CHOICENRZ, "ID_CHOICENRZ", kNrzItems, 0);
    nrzSizer->Add(ChoiceNrz, 1, kSerialCellFlags, 5);
    innerSizer->Add(nrzSizer, 1, wxEXPAND, 0);
    FinishPanel(this, topSizer, Panel1, innerSizer, wxSizerFlags().Expand());
}

EditPortSync::~EditPortSync() = default;

bool EditPortSync::LoadFromNode(NodeRecord& node)
{
    // A record of another kind leaves the controls as they are and is not an error.
    if (node.Kind() != PORT_SYNC_SERIAL)
        return true;
    // This must use the baud table the list was built from, or positions and stored codes would
    // not match.
    ShowComPortAndBaud(node, ChoiceComPort, ChoiceBaud, kSyncBaudList);
    const SyncFlags flags = SyncFlagsOf(node.Word(NodeRecord::kSyncFlags));
    // The clock mode is converted to a list position first; the NRZ value below already is one.
    SelectStoredIndex(ChoiceMode, ClockModeIndex(flags.clockMode));
    CheckBoxUseCts->SetValue(flags.useCts);
    CheckBox1SendIdle7E->SetValue(flags.sendIdleFlags);
    SelectStoredIndex(ChoiceNrz, flags.nrz);
    return true;
}

bool EditPortSync::SaveToNode(NodeRecord& node)
{
    node.SetKind(PORT_SYNC_SERIAL);
    StoreComPortAndBaud(ChoiceComPort, ChoiceBaud, kSyncBaudList, node);
    // The present flag word is the base into which the new flags are merged, and it also supplies
    // the old clock mode.
    const uint16_t stored = node.Word(NodeRecord::kSyncFlags);
    SyncFlags flags;
    // The stored clock mode goes in beside the selection, so the conversion can take the old value
    // into account.
    flags.clockMode = ClockModeToStore(ChoiceMode->GetSelection(), SyncFlagsOf(stored).clockMode);
    flags.useCts = CheckBoxUseCts->GetValue();
    flags.nrz = ChoiceNrz->GetSelection();
    flags.sendIdleFlags = CheckBox1SendIdle7E->GetValue();
    node.SetWord(NodeRecord::kSyncFlags, WithSyncFlags(stored, flags));
    return true;
}
