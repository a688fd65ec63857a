/*
 * Builds the UCE Master page and ties its no-data list to a node record. The IoUcePage helpers do
 * the layout, loading and saving; this class supplies its identifiers, note text and protocol
 * code, and keeps the returned control pointers for later calls.
 */
#include "nodeeditor/protocols/EditProtocolUceMaster.h"

#include "nodeeditor/EditPanel.h"
#include "nodeeditor/protocols/IoUcePage.h"

#include <wx/intl.h>

const long EditProtocolUceMaster::ID_CHOICENODATA = wxNewId();
const long EditProtocolUceMaster::ID_STATICTEXT1 = wxNewId();
const long EditProtocolUceMaster::ID_PANEL1 = wxNewId();

wxBEGIN_EVENT_TABLE(EditProtocolUceMaster, wxPanel)
wxEND_EVENT_TABLE()

EditProtocolUceMaster::EditProtocolUceMaster(wxWindow* parent, wxWindowID id, const wxPoint&, const wxSize&)
{
    Create(parent, id, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, kPanelNameId);
    const IoUceControls controls =
        BuildIoUcePage(this, ID_PANEL1, ID_CHOICENODATA, kChoiceSpansColumn, kNotesRightBelow,
                       {{ID_STATICTEXT1, "ID_STATICTEXT1", _("Note: Use slave ID 1 to define data range")}});
    Panel1 = controls.inner;
    ChoiceNoData = controls.noData;
    // Exactly one note is passed above, so the returned vector has an element 0.
    StaticText1 = controls.notes[0];
}

EditProtocolUceMaster::~EditProtocolUceMaster() = default;

bool EditProtocolUceMaster::LoadFromNode(NodeRecord& node)
{
    // Does nothing to the list when the record holds another protocol, yet the page still reports
    // true.
    LoadIoUceNoData(ChoiceNoData, node, PROTOCOL_UCE_MASTER);
    return true;
}

bool EditProtocolUceMaster::SaveToNode(NodeRecord& node)
{
    SaveIoUceNoData(ChoiceNoData, node, PROTOCOL_UCE_MASTER);
    return true;
}
