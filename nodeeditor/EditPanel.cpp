#include "nodeeditor/EditPanel.h"

#include <wx/sizer.h>

const char kPanelNameId[] = "id";
const char kPanelNameAny[] = "wxID_ANY";

wxPanel* CreateInnerPanel(wxWindow* panel, long innerId)
{
    return new wxPanel(panel, innerId, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, "ID_PANEL1");
}

void ApplySizer(wxWindow* window, wxSizer* sizer)
{
    window->SetSizer(sizer);
    sizer->Fit(window);
    sizer->SetSizeHints(window);
}
