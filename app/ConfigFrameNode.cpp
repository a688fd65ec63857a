// Node commands and pop-up menus.
#include "app/ConfigBoxes.h"
#include "app/ConfigFrame.h"
#include "app/ConfigFrameDevice.h"

#include "config/ConfigData.h"

#include <wx/grid.h>
#include <wx/intl.h>
#include <wx/menu.h>

namespace {

// The first node, when it is the Control node through which the device is
// reconfigured, is changed only after the user agreed: the device could
// then be reached only after a factory reset.  Each piece is translated
// on its own.
bool UserAcceptsControlNodeChange(const wxString& firstPiece)
{
    return AskYesNo(firstPiece + _("If you do, you may no longer be able to reconfigure the device. ") +
                    FactoryResetQuestionEnd());
}

// The row the node commands act on.  A grid whose cursor has never been
// placed counts as standing on the first cell.
int CurrentRow(const wxGrid* grid)
{
    const int row = grid->GetGridCursorRow();
    return row < 0 ? 0 : row;
}

int CurrentColumn(const wxGrid* grid)
{
    const int column = grid->GetGridCursorCol();
    return column < 0 ? 0 : column;
}

}  // namespace

void ConfigFrame::AppendNode(wxCommandEvent&)
{
    if (DeviceCommandClaim::IsHeld(*this))
        return;
    if (!configData->AddNode(this)) {
        SetStatusText(_("Failed to add node"));
        return;
    }
    const uint8_t index = static_cast<uint8_t>(configData->GetNodeCount() - 1);
    if (configData->EditNode(this, index, 0)) {
        RefreshDisplay();
        SetStatusText(_("Node added"));
        return;
    }
    // The table never showed the node; modified stays set all the same.
    configData->DeleteNode(this, index);
}

void ConfigFrame::EditCurrentNode(wxCommandEvent&)
{
    if (DeviceCommandClaim::IsHeld(*this))
        return;
    const uint8_t index = static_cast<uint8_t>(CurrentRow(NodesGrid));
    if (configData->IsControlAccessNode(index) &&
        !UserAcceptsControlNodeChange(_("It is recommended that you do not edit this Control protocol node.\n\n")))
        return;
    if (configData->EditNode(this, index, static_cast<uint8_t>(CurrentColumn(NodesGrid)))) {
        RefreshDisplay();
        SetStatusText(_("Node edited"));
    } else {
        SetStatusText(_("Failed/Aborted node edit"));
    }
}

void ConfigFrame::DeleteCurrentNode(wxCommandEvent&)
{
    if (DeviceCommandClaim::IsHeld(*this))
        return;
    const uint8_t index = static_cast<uint8_t>(CurrentRow(NodesGrid));
    if (configData->IsControlAccessNode(index) &&
        !UserAcceptsControlNodeChange(
            _("It is recommended that you do not delete this Control protocol node.\n\n")))
        return;
    if (configData->DeleteNode(this, index)) {
        RefreshDisplay();
        SetStatusText(_("Node deleted"));
    } else {
        SetStatusText(_("Failed to delete node"));
    }
}

void ConfigFrame::EditClickedNode(wxGridEvent&)
{
    // The first click of the double click has made the cell current.
    wxCommandEvent command(wxEVT_MENU, ID_MENUITEMEDITNODE);
    EditCurrentNode(command);
}

void ConfigFrame::ShowContextMenu(wxContextMenuEvent&)
{
    // Every item would be refused, and the menu's own loop would hold the
    // device command up while it is open.
    if (DeviceCommandClaim::IsHeld(*this))
        return;
    // The items carry the menu bar's identifiers, so they run its handlers.
    wxMenu menu;
    menu.Append(ID_MENUITEMID, _("Device Get &ID"));
    menu.Append(ID_MENUITEMREAD, _("Device &Read"));
    menu.Append(ID_MENUITEMWRITE, _("Device &Write"));
    menu.Append(ID_MENUITEMREBOOT, _("Device Re&boot"));
    menu.AppendSeparator();
    menu.Append(ID_MENUITEMADDNODE, _("Node &Add"));
    menu.Append(ID_MENUITEMEDITNODE, _("Node &Edit..."));
    menu.Append(ID_MENUITEMDELETENODE, _("Node &Delete"));
    menu.AppendSeparator();
    menu.Append(ID_MENUITEMHELP, _("&Help..."));
    PopupMenu(&menu);
}

void ConfigFrame::ShowNodeMenu(wxGridEvent& event)
{
    if (DeviceCommandClaim::IsHeld(*this))
        return;
    wxMenu menu;
    menu.Append(ID_MENUITEMADDNODE, _("&Add node"));
    if (event.GetRow() < configData->GetNodeCount()) {
        SelectNodeCell(event.GetRow(), event.GetCol());
        menu.Append(ID_MENUITEMEDITNODE, _("&Edit node..."));
        menu.Append(ID_MENUITEMDELETENODE, _("&Delete node"));
    }
    PopupMenu(&menu);
}

void ConfigFrame::SelectNodeCell(int row, int column)
{
    if (row < 0 || row >= NodesGrid->GetNumberRows() || column < 0 || column >= NodesGrid->GetNumberCols())
        return;
    // As the arrow keys move the cursor: the selection goes, the cell is
    // scrolled into view.
    NodesGrid->ClearSelection();
    NodesGrid->GoToCell(row, column);
}
