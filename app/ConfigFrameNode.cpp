// Node commands and pop-up menus.  (Not built yet: the commands do nothing.)
#include "app/ConfigFrame.h"

void ConfigFrame::AppendNode(wxCommandEvent&) {}
void ConfigFrame::EditCurrentNode(wxCommandEvent&) {}
void ConfigFrame::DeleteCurrentNode(wxCommandEvent&) {}
void ConfigFrame::EditClickedNode(wxGridEvent&) {}
void ConfigFrame::ShowContextMenu(wxContextMenuEvent&) {}
void ConfigFrame::ShowNodeMenu(wxGridEvent&) {}
void ConfigFrame::SelectNodeCell(int, int) {}
