#include "ui/Layout.h"

#include <wx/control.h>
#include <wx/grid.h>
#include <wx/notebook.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/textctrl.h>
#include <wx/window.h>

#include <algorithm>

#if defined(__WXGTK__)
#include <gtk/gtk.h>
#endif

namespace {

// The height a field that shows one line of text needs to show it whole:
// its font's line within the frame the toolkit gives it; 0 for any other
// control.  wxGTK's own measure of a text field does not follow the font
// (it comes out lower at twice the text than at normal text, below the
// line itself), and the design heights were drawn for normal text, so
// neither holds the line once the desktop's text is larger.
int OneLineFieldHeight(const wxControl* control)
{
    const wxTextCtrl* text = dynamic_cast<const wxTextCtrl*>(control);
    const bool oneLine =
        (text != nullptr && text->IsSingleLine()) || dynamic_cast<const wxSpinCtrl*>(control) != nullptr;
    return oneLine ? control->GetCharHeight() + control->GetWindowBorderSize().y : 0;
}

}  // namespace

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

void SetDesignSize(wxControl* control, const wxSize& designSize, const wxString& widestText)
{
    const wxSize best = control->GetBestSize();
    wxSize size = control->FromDIP(designSize);
    size.IncTo(best);
    size.IncTo(wxSize(-1, OneLineFieldHeight(control)));
    if (!widestText.empty()) {
        // The caret stands one pixel beyond the last character, and a
        // field without room for it scrolls its text by that pixel.
        const int caret = 1;
        size.IncTo(wxSize(control->GetSizeFromText(widestText).x + caret, -1));
    }
    control->SetInitialSize(size);
    // Fixing the size makes wxGTK measure a text control again against
    // that very size, which always comes out larger than it; the control's
    // own need is what was measured before.
    control->CacheBestSize(best);
}

void GrowToContents(wxWindow* window)
{
    wxWindow* holder = window;
    for (; holder != nullptr && !holder->IsTopLevel(); holder = holder->GetParent()) {
        // A window whose minimum was fixed (by its layout or its design
        // size) no longer follows its best size by itself.
        holder->InvalidateBestSize();
        wxSize minimum = holder->GetMinSize();
        if (minimum != wxDefaultSize) {
            minimum.IncTo(holder->GetBestSize());
            holder->SetMinSize(minimum);
        }
    }
    if (holder == nullptr || holder->GetSizer() == nullptr)
        return;
    const wxSize needed = holder->GetSizer()->ComputeFittingClientSize(holder);
    wxSize minimum = holder->GetMinClientSize();
    minimum.IncTo(needed);
    holder->SetMinClientSize(minimum);
    wxSize client = holder->GetClientSize();
    if (client.x < needed.x || client.y < needed.y) {
        client.IncTo(needed);
        holder->SetClientSize(client);
    }
    holder->Layout();
}

int WidthShowingAllTabs(wxNotebook* notebook)
{
    int width = notebook->GetBestSize().x;
#if defined(__WXGTK__)
    // wxGTK lets its notebooks scroll their tabs, and a notebook that
    // scrolls them asks only for one tab and the arrows; with scrolling off
    // for the moment of the question, GTK measures the whole row.  The
    // question goes to the widget's class: gtk_widget_get_preferred_width
    // would answer with the size wx last gave the notebook where that is
    // larger, and the dialog could then never be made smaller again.
    GtkWidget* widget = static_cast<GtkWidget*>(notebook->GetHandle());
    GtkNotebook* tabs = GTK_NOTEBOOK(widget);
    const gboolean scrollable = gtk_notebook_get_scrollable(tabs);
    gtk_notebook_set_scrollable(tabs, FALSE);
    int wholeRow = 0, natural = 0;
    GTK_WIDGET_GET_CLASS(widget)->get_preferred_width(widget, &wholeRow, &natural);
    gtk_notebook_set_scrollable(tabs, scrollable);
    width = std::max(width, wholeRow);
#endif
    return width;
}

void UseGridFontForCells(wxGrid* grid)
{
    grid->SetDefaultCellFont(grid->GetFont());
    grid->SetDefaultCellTextColour(grid->GetForegroundColour());
}

void FitGridLabels(wxGrid* grid, const wxSize& cellsInView)
{
    grid->SetColLabelSize(wxGRID_AUTOSIZE);
    grid->SetRowLabelSize(wxGRID_AUTOSIZE);
    grid->SetRowLabelAlignment(wxALIGN_LEFT, wxALIGN_CENTRE);
    const wxSize labels(grid->GetRowLabelSize(), grid->GetColLabelSize());
    wxSize minimum = grid->GetMinSize();
    minimum.IncTo(labels + grid->FromDIP(cellsInView));
    grid->SetMinSize(minimum);
}
