#include "nodeeditor/EditPanel.h"


const char kPanelNameId[] = "id";
const char kPanelNameAny[] = "wxID_ANY";

wxPanel* CreateInnerPanel(wxWindow* panel, long innerId)
{
    return new wxPanel(panel, innerId, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, "ID_PANEL1");
}
