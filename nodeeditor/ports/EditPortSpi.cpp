/*
 * Shows a page with a single line of text for a port kind that has nothing to set. Loading ignores
 * the record, and saving changes its kind, so the page still fits the same load and save calls as
 * the other port pages.
 */
#include "nodeeditor/ports/EditPortSpi.h"

#include "nodeeditor/EditPanel.h"
#include "ui/Controls.h"

#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

const long EditPortSpi::ID_STATICTEXT1 = wxNewId();
const long EditPortSpi::ID_PANEL1 = wxNewId();

wxBEGIN_EVENT_TABLE(EditPortSpi, wxPanel)
wxEND_EVENT_TABLE()

EditPortSpi::EditPortSpi(wxWindow* parent, wxWindowID id, const wxPoint&, const wxSize&)
{
    // The position and size passed in are not used, but the identifier is.
    Create(parent, id, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, kPanelNameId);
    wxFlexGridSizer* topSizer = NewFlexGrid(1, 1, {0}, {0});
    Panel1 = CreateInnerPanel(this, ID_PANEL1);
    wxFlexGridSizer* innerSizer = NewFlexGrid(1, 1, {}, {});
    StaticText1 = NewLabel(Panel1, ID_STATICTEXT1, "ID_STATICTEXT1", _("There are no parameters for this port"));
    innerSizer->Add(StaticText1, 1, wxALL | wxALIGN_LEFT | wxALIGN_CENTER_VERTICAL, 5);
    FinishPanel(this, topSizer, Panel1, innerSizer, wxSizerFlags(1).Expand());
}

EditPortSpi::~EditPortSpi() = default;

// Nothing of the record is shown.
bool EditPortSpi::LoadFromNode(NodeRecord&)
{
    return true;
}

// The port area keeps whatever another kind left there.
bool EditPortSpi::SaveToNode(NodeRecord& node)
{
    // Even without parameters this call matters: without it the record would keep its previous
    // port kind.
    node.SetKind(PORT_SPI);
    return true;
}
