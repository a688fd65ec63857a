// The file selector of Open and Save as opens inside the work area, at
// every size of the desktop's text (tests/CMakeLists.txt runs it scaled), so
// its buttons are in reach.  A program of its own: no other window brings in
// as much of GTK, and together with the node editor's pages it takes GLib
// past the first block of names it interns, a block GLib then drops without
// freeing (see support/toolkit_leaks.supp).
#include "app/ConfigFrame.h"

#include "frame_helpers.h"
#include "support/GuiScript.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <wx/display.h>
#include <wx/filedlg.h>
#include <wx/modalhook.h>
#include <wx/utils.h>

using frame_test::FrameTest;
using frame_test::Settle;

namespace {

// Lets the file selector open for real and keeps it at hand while it is
// modal: a native selector is in no list of the library's windows.
class SelectorWatch : public wxModalDialogHook {
public:
    SelectorWatch() { Register(); }
    wxFileDialog* selector = nullptr;

protected:
    int Enter(wxDialog* dialog) override
    {
        if (wxFileDialog* opened = dynamic_cast<wxFileDialog*>(dialog))
            selector = opened;
        return wxID_NONE;
    }
    void Exit(wxDialog* dialog) override
    {
        if (dialog == selector)
            selector = nullptr;
    }
};

// The selector's outer rect on the display server, once it stands still.
// The library does not follow the size of a native selector, so it is read
// from the toolkit.
wxRect SettledSelectorRect(wxFileDialog* selector)
{
    wxRect last, now;
    int still = 0;
    for (int round = 0; round < 200 && still < 3; ++round) {
        Settle();
        wxMilliSleep(5);
        GdkRectangle frame;
        gdk_window_get_frame_extents(gtk_widget_get_window(selector->GetHandle()), &frame);
        now = wxRect(frame.x, frame.y, frame.width, frame.height);
        still = now == last ? still + 1 : 0;
        last = now;
    }
    return now;
}

// The size GTK's selector keeps from the last time the user had it open,
// which it takes only together with the place kept beside it; (-1, -1),
// the default of both, is none, as on a new user's first time.
void SaveSelectorSize(const wxSize& size)
{
    const wxPoint place = size == wxDefaultSize ? wxDefaultPosition : wxPoint(0, 0);
    GSettings* settings = g_settings_new("org.gtk.Settings.FileChooser");
    g_settings_set(settings, "window-size", "(ii)", size.x, size.y);
    g_settings_set(settings, "window-position", "(ii)", place.x, place.y);
    g_object_unref(settings);
}

}  // namespace

TEST_F(FrameTest, TheFileSelectorOpensInsideTheWorkArea)
{
    MakeFrame()->Show();
    Settle();
    const wxRect work = wxGetClientDisplayRect();
    // Inside the work area and, at every text scale, no smaller than the
    // selector can be.
    const wxSize fitting(work.width * 3 / 4, work.height * 3 / 4);
    const struct {
        const char* command;
        long id;
        wxSize saved;
    } cases[] = {
        {"Open", ConfigFrame::ID_MENUITEMOPEN, wxDefaultSize},
        {"Save as", ConfigFrame::ID_MENUITEMSAVEAS, wxDefaultSize},
        {"Open with a size saved that fits", ConfigFrame::ID_MENUITEMOPEN, fitting},
    };
    for (const auto& c : cases) {
        SaveSelectorSize(c.saved);
        SelectorWatch watch;
        bool measured = false;
        TimedScript script;
        script.Step([&] { return watch.selector != nullptr; },
                    [&] {
                        const wxRect rect = SettledSelectorRect(watch.selector);
                        EXPECT_TRUE(work.Contains(rect))
                            << c.command << ": " << rect.width << "x" << rect.height << " at " << rect.x << ","
                            << rect.y << ", the work area " << work.width << "x" << work.height << " at "
                            << work.x << "," << work.y;
                        // The user's own size is the toolkit's to keep.
                        if (c.saved != wxDefaultSize) {
                            EXPECT_EQ(rect.width, c.saved.x) << c.command;
                            EXPECT_EQ(rect.height, c.saved.y) << c.command;
                        }
                        measured = true;
                        watch.selector->EndModal(wxID_CANCEL);
                    });
        script.Start(30000, [&] {
            if (watch.selector != nullptr)
                watch.selector->EndModal(wxID_CANCEL);
        });
        ChooseMenuItem(frame, c.id);
        EXPECT_TRUE(measured) << c.command;
    }
    SaveSelectorSize(wxDefaultSize);
}
