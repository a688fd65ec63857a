// Typing into a grid cell the way a user does: through the grid's own
// cell editor, which stays open until the cell is left.
#ifndef VHC_TESTS_GUI_CELL_EDITOR_H
#define VHC_TESTS_GUI_CELL_EDITOR_H

#include <gtest/gtest.h>
#include <wx/grid.h>
#include <wx/textctrl.h>

// Opens the editor of the cell, types text into its control and leaves it
// open, as when the user has neither pressed Enter nor left the cell yet.
inline ::testing::AssertionResult TypeIntoCellEditor(wxGrid* grid, int row, int col, const wxString& text)
{
    grid->SetGridCursor(row, col);
    grid->MakeCellVisible(row, col);
    grid->EnableCellEditControl();
    if (!grid->IsCellEditControlShown())
        return ::testing::AssertionFailure() << "the editor of cell " << row << "," << col << " did not open";
    wxGridCellEditor* editor = grid->GetCellEditor(row, col);
    wxTextCtrl* control = dynamic_cast<wxTextCtrl*>(editor->GetControl());
    editor->DecRef();
    if (control == nullptr)
        return ::testing::AssertionFailure() << "the editor of cell " << row << "," << col << " is no text control";
    control->SetValue(text);
    return ::testing::AssertionSuccess();
}

#endif
