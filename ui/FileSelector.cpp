#include "ui/FileSelector.h"

#include "ui/ScreenRules.h"

#include <wx/display.h>
#include <wx/filedlg.h>

#if defined(__WXGTK__)
#include <gtk/gtk.h>
#endif

namespace {

// The library does not follow the size and place of a native selector, so
// they are read and given through the toolkit itself.  The rect is the
// outer one, frame included.
#if defined(__WXGTK__)
bool ShownRect(wxFileDialog& selector, wxRect& shown)
{
    GdkWindow* window = gtk_widget_get_window(selector.GetHandle());
    if (window == nullptr)
        return false;
    GdkRectangle frame;
    gdk_window_get_frame_extents(window, &frame);
    shown = wxRect(frame.x, frame.y, frame.width, frame.height);
    return true;
}

void PlaceShown(wxFileDialog& selector, const wxRect& outer, const wxRect& placed)
{
    GtkWindow* window = GTK_WINDOW(selector.GetHandle());
    // The toolkit is given the size within the frame, the place of the
    // frame.
    int width = 0, height = 0;
    gtk_window_get_size(window, &width, &height);
    gtk_window_move(window, placed.x, placed.y);
    gtk_window_resize(window, placed.width - (outer.width - width), placed.height - (outer.height - height));
}
#else
// Elsewhere the system places its own selector on the screen.
bool ShownRect(wxFileDialog&, wxRect&)
{
    return false;
}

void PlaceShown(wxFileDialog&, const wxRect&, const wxRect&) {}
#endif

void KeepInsideWorkArea(wxFileDialog& selector)
{
    wxRect shown;
    if (!ShownRect(selector, shown))
        return;
    // A selector centred on nothing belongs on the main display.
    const int display = wxDisplay::GetFromPoint(shown.GetPosition() + shown.GetSize() / 2);
    const wxRect workArea = wxDisplay(display == wxNOT_FOUND ? 0u : static_cast<unsigned>(display)).GetClientArea();
    const wxRect placed = RectInsideWorkArea(shown, workArea);
    if (placed != shown)
        PlaceShown(selector, shown, placed);
}

}  // namespace

int ShowFileSelector(wxFileDialog& selector)
{
    // The toolkit gives the selector its size while showing it, from its
    // saved settings or the text, so it is corrected only once shown.
    selector.Bind(wxEVT_SHOW, [&selector](wxShowEvent& event) {
        event.Skip();
        if (event.IsShown())
            KeepInsideWorkArea(selector);
    });
    return selector.ShowModal();
}
