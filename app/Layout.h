#ifndef VHC_APP_LAYOUT_H
#define VHC_APP_LAYOUT_H

// Layout steps every window of the utility repeats: its flexible grids,
// fitting a window to its sizer, and the set-up its grid controls share.

#include <initializer_list>

class wxFlexGridSizer;
class wxGrid;
class wxSizer;
class wxWindow;

// A flexible grid without gaps whose listed columns and rows take up
// extra space.
wxFlexGridSizer* NewFlexGrid(int rows, int cols, std::initializer_list<int> growableCols,
                             std::initializer_list<int> growableRows);

// Sets the sizer on the window, fits the window to it and makes that its
// minimum size.
void ApplySizer(wxWindow* window, wxSizer* sizer);

// Cells drawn in the grid's own font and foreground colour.
void UseGridFontForCells(wxGrid* grid);

// Both label areas sized to the labels present now, row labels at the
// left and centred vertically.
void FitGridLabels(wxGrid* grid);

#endif
