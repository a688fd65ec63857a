/*
 * Sets up a page with one choice and five lines of notes, and leaves the building, loading and
 * saving to the IoUcePage functions, to which it passes its own ids, texts and protocol. The notes
 * only inform the user; no code here reads them.
 */
#include "nodeeditor/protocols/EditProtocolIoMaster.h"

#include "nodeeditor/EditPanel.h"
#include "nodeeditor/protocols/IoUcePage.h"

#include <wx/intl.h>

const long EditProtocolIoMaster::ID_CHOICENODATA = wxNewId();
const long EditProtocolIoMaster::ID_STATICTEXT2 = wxNewId();
const long EditProtocolIoMaster::ID_STATICTEXT3 = wxNewId();
const long EditProtocolIoMaster::ID_STATICTEXT4 = wxNewId();
const long EditProtocolIoMaster::ID_STATICTEXT5 = wxNewId();
const long EditProtocolIoMaster::ID_STATICTEXT6 = wxNewId();
const long EditProtocolIoMaster::ID_PANEL1 = wxNewId();

wxBEGIN_EVENT_TABLE(EditProtocolIoMaster, wxPanel)
wxEND_EVENT_TABLE()

EditProtocolIoMaster::EditProtocolIoMaster(wxWindow* parent, wxWindowID, const wxPoint&, const wxSize&)
{
    Create(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, kPanelNameAny);
    // In the notes, slave ID n ends at IO bit 16 times n: ID 3 ends at 48 and so starts at 33.
    const IoUceControls controls =
        BuildIoUcePage(this, ID_PANEL1, ID_CHOICENODATA, kChoiceNaturalWidth, kGapBeforeNotes,
                       {
                           {ID_STATICTEXT2, "ID_STATICTEXT2", _("Note: Slave IDs for digital IO")},
                           {ID_STATICTEXT3, "ID_STATICTEXT3", _("Slave ID 1 = IO bits  1 - 16")},
                           {ID_STATICTEXT4, "ID_STATICTEXT4", _("Slave ID 2 = IO bits 17 - 32")},
                           {ID_STATICTEXT5, "ID_STATICTEXT5", _("Slave ID 3 = IO bits 33 - 48")},
                           {ID_STATICTEXT6, "ID_STATICTEXT6", _("Slave ID 4 = IO bits 49 - 64")},
                       });
    // The struct is local, so its pointers are copied to members that outlive it. A note's index
    // is two less than its member's number: notes[3] is StaticText5, the fourth entry of the list
    // above.
    Panel1 = controls.inner;
    ChoiceNoData = controls.noData;
    StaticText2 = controls.notes[0];
    StaticText3 = controls.notes[1];
    StaticText4 = controls.notes[2];
    StaticText5 = controls.notes[3];
    StaticText6 = controls.notes[4];
}

EditProtocolIoMaster::~EditProtocolIoMaster() = default;

bool EditProtocolIoMaster::LoadFromNode(NodeRecord& node)
{
    // The protocol goes along because this method makes no test of its own.
    LoadIoUceNoData(ChoiceNoData, node, PROTOCOL_IO_MASTER);
    return true;
}

bool EditProtocolIoMaster::SaveToNode(NodeRecord& node)
{
    SaveIoUceNoData(ChoiceNoData, node, PROTOCOL_IO_MASTER);
    return true;
}
