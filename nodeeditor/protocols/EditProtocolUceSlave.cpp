/*
 * Builds the UCE Slave page through the same IoUcePage helpers as the UCE Master page. It differs
 * in its identifiers, its protocol code and the list's width, which here is the natural one
 * instead of the whole column.
 */
#include "nodeeditor/protocols/EditProtocolUceSlave.h"

#include "nodeeditor/EditPanel.h"
#include "nodeeditor/protocols/IoUcePage.h"

#include <wx/intl.h>

const long EditProtocolUceSlave::ID_CHOICENODATA = wxNewId();
const long EditProtocolUceSlave::ID_STATICTEXT2 = wxNewId();
const long EditProtocolUceSlave::ID_PANEL1 = wxNewId();

wxBEGIN_EVENT_TABLE(EditProtocolUceSlave, wxPanel)
wxEND_EVENT_TABLE()

EditProtocolUceSlave::EditProtocolUceSlave(wxWindow* parent, wxWindowID id, const wxPoint&, const wxSize&)
{
    Create(parent, id, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, kPanelNameId);
    const IoUceControls controls =
        BuildIoUcePage(this, ID_PANEL1, ID_CHOICENODATA, kChoiceNaturalWidth, kNotesRightBelow,
                       {{ID_STATICTEXT2, "ID_STATICTEXT2", _("Note: Use slave ID 1 to define data range")}});
    Panel1 = controls.inner;
    ChoiceNoData = controls.noData;
    // Notes come back in the order they were passed, and this page passes just one.
    StaticText2 = controls.notes[0];
}

EditProtocolUceSlave::~EditProtocolUceSlave() = default;

bool EditProtocolUceSlave::LoadFromNode(NodeRecord& node)
{
    LoadIoUceNoData(ChoiceNoData, node, PROTOCOL_UCE_SLAVE);
    return true;
}

bool EditProtocolUceSlave::SaveToNode(NodeRecord& node)
{
    // Sets the protocol code as well as the no-data bits, so a record of another protocol becomes
    // a UCE Slave one.
    SaveIoUceNoData(ChoiceNoData, node, PROTOCOL_UCE_SLAVE);
    return true;
}
