/*
 * Edits the asynchronous serial settings of a node record: COM port, baud rate and character
 * format. The constructor builds the lists, LoadFromNode selects the stored values, and SaveToNode
 * stores the selections. Shared helpers handle port and baud with the asynchronous baud table; the
 * format has a word of its own.
 */
#include "nodeeditor/ports/EditPortUart.h"

#include "nodeeditor/EditPanel.h"
#include "nodeeditor/ports/PortChoices.h"
#include "nodeeditor/ports/SerialPortRules.h"
#include "ui/Controls.h"

#include <wx/choice.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

const long EditPortUart::ID_STATICTEXT2 = wxNewId();
const long EditPortUart::ID_CHOICECOMPORT = wxNewId();
const long EditPortUart::ID_STATICTEXT3 = wxNewId();
const long EditPortUart::ID_CHOICEBAUD = wxNewId();
const long EditPortUart::ID_STATICTEXT4 = wxNewId();
const long EditPortUart::ID_CHOICEFORMAT = wxNewId();
const long EditPortUart::ID_PANEL1 = wxNewId();

wxBEGIN_EVENT_TABLE(EditPortUart, wxPanel)
wxEND_EVENT_TABLE()

EditPortUart::EditPortUart(wxWindow* parent, wxWindowID, const wxPoint&, const wxSize&)
{
    Create(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, kPanelNameAny);
    wxFlexGridSizer* topSizer = NewFlexGrid(2, 1, {0}, {});
    Panel1 = CreateInnerPanel(this, ID_PANEL1);
    wxFlexGridSizer* innerSizer = NewFlexGrid(3, 2, {0, 1}, {0});

    // Fills the first two rows of the grid, so the Format row must be added after it.
    CreateComPortAndBaudRows(this, innerSizer, kAsyncBaudList, kAsyncInitialBaudCode);
    StaticText4 = NewLabel(Panel1, ID_STATICTEXT4, "ID_STATICTEXT4", _("Format"));
    innerSizer->Add(StaticText4, 1, kSerialCellFlags, 5);
    ChoiceFormat = NewChoice(Panel1, ID_CHOICEFORMAT, "ID_CHOICEFORMAT", kUartFormatItems, 0);
    innerSizer->Add(ChoiceFormat, 1, kSerialCellFlags, 5);
    FinishPanel(this, topSizer, Panel1, innerSizer, wxSizerFlags());
}

EditPortUart::~EditPortUart() = default;

bool EditPortUart::LoadFromNode(NodeRecord& node)
{
    // Other kinds are skipped with success, and the lists keep their selections.
    if (node.Kind() != PORT_ASYNC_SERIAL)
        return true;
    ShowComPortAndBaud(node, ChoiceComPort, ChoiceBaud, kAsyncBaudList);
    // The format word is itself the position in the list, so the order of kUartFormatItems is part
    // of the stored format and must not change.
    SelectStoredIndex(ChoiceFormat, node.Word(NodeRecord::kUartFormat));
    return true;
}

bool EditPortUart::SaveToNode(NodeRecord& node)
{
    node.SetKind(PORT_ASYNC_SERIAL);
    StoreComPortAndBaud(ChoiceComPort, ChoiceBaud, kAsyncBaudList, node);
    // The current word is passed along as the value to keep when no list position can be stored.
    node.SetWord(NodeRecord::kUartFormat,
                 IndexOrKept(ChoiceFormat->GetSelection(), node.Word(NodeRecord::kUartFormat)));
    return true;
}
