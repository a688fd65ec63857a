#ifndef VHC_UI_LAYOUT_H
#define VHC_UI_LAYOUT_H

// Layout steps every window of the utility repeats: its flexible grids,
// fitting a window to its sizer and growing it with its contents, the
// design sizes of its controls, and the set-up its grid controls share.

#include <wx/gdicmn.h>
#include <wx/string.h>

#include <initializer_list>

class wxControl;
class wxFlexGridSizer;
class wxGrid;
class wxNotebook;
class wxSizer;
class wxWindow;

// A flexible grid without gaps whose listed columns and rows take up
// extra space.
//
// In a grid cell an alignment wins over wxEXPAND in its own direction:
// wxEXPAND | wxALIGN_CENTER_VERTICAL fills the cell's width only and keeps
// the item's own height, centred; with wxALIGN_CENTER the item keeps its
// minimum size both ways, and the toolkit also asserts that wxEXPAND is
// overridden.  An item that is to fill its cell is therefore added with
// wxEXPAND and no alignment.
wxFlexGridSizer* NewFlexGrid(int rows, int cols, std::initializer_list<int> growableCols,
                             std::initializer_list<int> growableRows);

// Sets the sizer on the window, fits the window to it and makes that its
// minimum size.
void ApplySizer(wxWindow* window, wxSizer* sizer);

// Gives a control its design size: the size its window was laid out with,
// in device-independent pixels, on a platform with narrow controls.  The
// control may exceed it: where it needs more room to be whole and usable
// here (GTK draws a spin control as an entry with two full-size buttons),
// each dimension is raised to the control's own best size, so nothing is
// cut and the toolkit is never asked for a size it refuses.  A field of
// one line (a single-line text or a spin control) is, besides, never
// lower than its font's line within its frame, whatever size the desktop
// gives its text.  designSize may be wxDefaultSize where the window was
// laid out with the control's own size.  The control must have been
// created at its default size, so its best size is its own.
// widestText, when given, is a text the control has to show whole: the
// width is raised further to hold it in the control's own font.
void SetDesignSize(wxControl* control, const wxSize& designSize, const wxString& widestText = wxString());

// After window's contents changed (a page added to a notebook, a label
// given a longer text), raises the minimum size of window and of every
// window that holds it to what their contents need now, and enlarges the
// top-level window around them where it is smaller than that.  Nothing
// shrinks: a size given as a floor, and a size the user gave the window,
// stay.
void GrowToContents(wxWindow* window);

// The width notebook needs to show the tabs of all its pages side by side,
// none scrolled out of sight: at least its best width, which counts only
// its pages.
int WidthShowingAllTabs(wxNotebook* notebook);

// Cells drawn in the grid's own font and foreground colour.
void UseGridFontForCells(wxGrid* grid);

// Both label areas sized to the labels present now, row labels at the
// left and centred vertically, and the grid's minimum size raised so that
// beside and below those labels it keeps cellsInView (device-independent
// pixels) of cells in sight.  Labels grow with the text; without this they
// would take their room from the cells of a grid of fixed size.  The
// minimum it replaces stays a floor.
void FitGridLabels(wxGrid* grid, const wxSize& cellsInView);

#endif
