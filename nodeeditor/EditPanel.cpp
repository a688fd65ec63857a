/*
 * Supplies the two ends of building a parameter panel: the inner window that parents its controls,
 * and the closing layout, which works outwards from that inner window.
 */
#include "nodeeditor/EditPanel.h"

const char kPanelNameId[] = "id";
const char kPanelNameAny[] = "wxID_ANY";

wxPanel* CreateInnerPanel(wxWindow* panel, long innerId)
{
    return new wxPanel(panel, innerId, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, "ID_PANEL1");
}

void FinishPanel(wxPanel* panel, wxFlexGridSizer* topSizer, wxPanel* inner, wxSizer* innerSizer,
                 const wxSizerFlags& placing, wxWindow* below)
{
    // The inner panel gets its size first, because the top sizer measures it when laying out the
    // outer panel.
    ApplySizer(inner, innerSizer);
    topSizer->Add(inner, placing);
    if (below != nullptr)
        topSizer->Add(below, placing);
    ApplySizer(panel, topSizer);
}
