/*
 * Edits the two choices of a slave node, no-data action and implementation, with the same item
 * lists and conversion functions as the master page. Loading fills both from the parameter word if
 * the node is already a Genisys slave; saving sets that protocol and merges the chosen pair into
 * the word.
 */
#include "nodeeditor/protocols/EditProtocolGenisysSlave.h"

#include "nodeeditor/EditPanel.h"
#include "nodeeditor/PanelItems.h"
#include "nodeeditor/protocols/GenisysCommon.h"
#include "ui/Controls.h"

#include <wx/choice.h>
#include <wx/sizer.h>

const long EditProtocolGenisysSlave::ID_CHOICENODATA = wxNewId();
const long EditProtocolGenisysSlave::ID_CHOICE2 = wxNewId();
const long EditProtocolGenisysSlave::ID_PANEL1 = wxNewId();

wxBEGIN_EVENT_TABLE(EditProtocolGenisysSlave, wxPanel)
wxEND_EVENT_TABLE()

EditProtocolGenisysSlave::EditProtocolGenisysSlave(wxWindow* parent, wxWindowID, const wxPoint&, const wxSize&)
{
    // Unlike the master page, this one ignores the id it is given and takes wxID_ANY, so the
    // caller cannot find it by that id.
    Create(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, kPanelNameAny);
    wxFlexGridSizer* topSizer = NewFlexGrid(1, 1, {}, {});
    Panel1 = CreateInnerPanel(this, ID_PANEL1);
    wxFlexGridSizer* innerSizer = NewFlexGrid(2, 1, {}, {});
    ChoiceNoData = NewChoice(Panel1, ID_CHOICENODATA, "ID_CHOICENODATA", kNoDataItems, 0);
    innerSizer->Add(ChoiceNoData, 1, wxALL | wxALIGN_CENTER_VERTICAL, 5);
    Choice2 = NewChoice(Panel1, ID_CHOICE2, "ID_CHOICE2", kGenisysImplementationItems, 0);
    innerSizer->Add(Choice2, 1, wxALL | wxALIGN_CENTER_VERTICAL, 5);
    FinishPanel(this, topSizer, Panel1, innerSizer, wxSizerFlags(1).CentreVertical());
}

EditProtocolGenisysSlave::~EditProtocolGenisysSlave() = default;

bool EditProtocolGenisysSlave::LoadFromNode(NodeRecord& node)
{
    if (node.Protocol() != PROTOCOL_GENISYS_SLAVE)
        return true;
    ShowGenisysChoices(GenisysChoicesOf(node.ProtocolParams()), ChoiceNoData, Choice2);
    return true;
}

bool EditProtocolGenisysSlave::SaveToNode(NodeRecord& node)
{
    node.SetProtocol(PROTOCOL_GENISYS_SLAVE);
    // The master page keeps its poll interval in this same word. Starting from the present value
    // lets such settings survive, where packing from zero would clear them.
    node.SetWord(NodeRecord::kProtocolParams,
                 WithGenisysChoices(node.ProtocolParams(), ChosenGenisysChoices(ChoiceNoData, Choice2)));
    return true;
}
