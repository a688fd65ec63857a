#include "nodeeditor/EditPanel.h"

#include <wx/sizer.h>

const char kPanelNameId[] = "id";
const char kPanelNameAny[] = "wxID_ANY";

wxPanel* CreateInnerPanel(wxWindow* panel, long innerId)
{
    return new wxPanel(panel, innerId, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, "ID_PANEL1");
}

wxFlexGridSizer* NewFlexGrid(int rows, int cols, std::initializer_list<int> growableCols,
                             std::initializer_list<int> growableRows)
{
    wxFlexGridSizer* sizer = new wxFlexGridSizer(rows, cols, 0, 0);
    for (int col : growableCols)
        sizer->AddGrowableCol(static_cast<size_t>(col));
    for (int row : growableRows)
        sizer->AddGrowableRow(static_cast<size_t>(row));
    return sizer;
}

void ApplySizer(wxWindow* window, wxSizer* sizer)
{
    window->SetSizer(sizer);
    sizer->Fit(window);
    sizer->SetSizeHints(window);
}
