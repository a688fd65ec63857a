// Shared pieces of the parameter panel tests: the records of
// support/TestRecords.h, a panel hosted on
// a notebook page of a shown window as the node editor hosts it, the
// user's own steps on its controls, and the check that every control is
// whole and usable where it stands.
#ifndef VHC_TESTS_GUI_PANEL_HELPERS_H
#define VHC_TESTS_GUI_PANEL_HELPERS_H

#include "config/ConfigImage.h"
#include "nodeeditor/EditNodeDialog.h"
#include "support/TestRecords.h"

#include "frame_helpers.h"
#include "modal_steps.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/frame.h>
#include <wx/notebook.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace panel_test {

using record_test::Bytes;
using record_test::ExpectSameBytesBut;
using record_test::Patterned;

// A panel on a notebook page of a shown frame, built the way the node
// editor builds its pages (the notebook as parent, -1, default position
// and size).
template <class Panel>
class Hosted {
public:
    Hosted()
    {
        frame = new wxFrame(nullptr, wxID_ANY, "panel test");
        notebook = new wxNotebook(frame, wxID_ANY);
        panel = new Panel(notebook, -1, wxDefaultPosition, wxDefaultSize);
        notebook->AddPage(panel, "page", true);
        frame->SetClientSize(notebook->GetBestSize());
        frame->Show();
        frame_test::Settle();
    }
    ~Hosted()
    {
        frame->Destroy();
        frame_test::Settle();
    }
    Hosted(const Hosted&) = delete;
    Hosted& operator=(const Hosted&) = delete;

    Panel* operator->() const { return panel; }

    // A control of the panel by its window name.
    template <class T>
    T* Find(const char* name) const
    {
        wxWindow* window = wxWindow::FindWindowByName(name, panel);
        EXPECT_NE(window, nullptr) << name;
        T* typed = dynamic_cast<T*>(window);
        EXPECT_NE(typed, nullptr) << name << " is not of the expected kind";
        return typed;
    }

    wxFrame* frame;
    wxNotebook* notebook;
    Panel* panel;
};

// The real node editor run modally on node, as EditNode runs it; step acts
// from inside its modal loop and must end it.
inline bool RunEditor(NodeRecord& node, std::function<void(EditNodeDialog*)> step)
{
    EditNodeDialog dialog(nullptr, -1, wxDefaultPosition, wxDefaultSize);
    WhenModal<EditNodeDialog>(std::move(step));
    return dialog.Run(nullptr, node, 0);
}

// The panel built with an identifier the editor never passes and an odd
// position and size: a panel whose window is named "id" takes that
// identifier, one named "wxID_ANY" takes any; either way it starts at the
// default position, at its layout's size, with the tab-traversal style.
template <class Panel>
void ExpectOwnWindow(const char* name, const std::string& context = std::string())
{
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "own window");
    // A frame would stretch a sole child over itself; a plain window does not.
    wxPanel* holder = new wxPanel(frame);
    const wxWindowID given = 4321;
    Panel* panel = new Panel(holder, given, wxPoint(30, 40), wxSize(7, 9));
    EXPECT_EQ(panel->GetName(), name) << context;
    EXPECT_EQ(panel->GetId() == given, std::string(name) == "id") << context << " " << name;
    EXPECT_EQ(panel->GetPosition(), wxPoint(0, 0)) << context;
    EXPECT_EQ(panel->GetSize(), panel->GetBestSize()) << context;
    EXPECT_TRUE(panel->HasFlag(wxTAB_TRAVERSAL)) << context;
    frame->Destroy();
    frame_test::Settle();
}

// What the user's hand does, with the event the toolkit sends for it.
inline void Tick(wxCheckBox* box, bool ticked)
{
    box->SetValue(ticked);
    wxCommandEvent event(wxEVT_CHECKBOX, box->GetId());
    event.SetEventObject(box);
    event.SetInt(ticked ? 1 : 0);
    box->ProcessWindowEvent(event);
}

inline void SpinTo(wxSpinCtrl* spin, int value)
{
    spin->SetValue(value);
    wxSpinEvent event(wxEVT_SPINCTRL, spin->GetId());
    event.SetEventObject(spin);
    event.SetPosition(spin->GetValue());
    spin->ProcessWindowEvent(event);
}

// The size a control needs.  Once GTK has drawn a text entry, the toolkit
// derives the entry's best size from the size it already has (always some
// pixels more, whatever that size is), so that answer can never be met; a
// fresh twin with the same text and style tells what the entry needs.
inline wxSize NeededSize(wxWindow* control)
{
    wxTextCtrl* text = dynamic_cast<wxTextCtrl*>(control);
    if (text == nullptr)
        return control->GetBestSize();
    wxTextCtrl* twin = new wxTextCtrl(text->GetParent(), wxID_ANY, text->GetValue(), wxDefaultPosition,
                                      wxDefaultSize, text->GetWindowStyle());
    const wxSize needed = twin->GetBestSize();
    delete twin;
    return needed;
}

inline void CollectControls(wxWindow* window, std::vector<wxWindow*>& found)
{
    for (wxWindow* child : window->GetChildren()) {
        if (dynamic_cast<wxSpinCtrl*>(child) || dynamic_cast<wxTextCtrl*>(child) || dynamic_cast<wxChoice*>(child) ||
            dynamic_cast<wxCheckBox*>(child) || dynamic_cast<wxButton*>(child) || dynamic_cast<wxStaticText*>(child))
            found.push_back(child);
        CollectControls(child, found);
    }
}

// Every control the user works or reads (spin and text controls, lists,
// check boxes, buttons, labels) below top is at least its best size and
// lies wholly inside its parent's client area, and so does every window
// between it and top: nothing is cut.
inline void ExpectWholeAndUsable(wxWindow* top, const std::string& context = std::string())
{
    std::vector<wxWindow*> controls;
    CollectControls(top, controls);
    for (wxWindow* control : controls) {
        if (!control->IsShownOnScreen())
            continue;
        const std::string name = context + " " + control->GetName().ToStdString();
        const wxSize size = control->GetSize(), best = NeededSize(control);
        EXPECT_GE(size.x, best.x) << name << " is narrower than it needs";
        EXPECT_GE(size.y, best.y) << name << " is lower than it needs";
        // Compared on screen: GTK gives a notebook page its position in
        // the window that holds the notebook, not in the notebook.
        for (wxWindow* w = control; w != top && !w->IsTopLevel(); w = w->GetParent()) {
            wxWindow* parent = w->GetParent();
            const wxRect area(parent->ClientToScreen(wxPoint(0, 0)), parent->GetClientSize());
            const wxRect rect = w->GetScreenRect();
            EXPECT_TRUE(area.Contains(rect))
                << name << ": " << w->GetName().ToStdString() << " at " << rect.x << "," << rect.y << " "
                << rect.width << "x" << rect.height << " is cut by " << parent->GetName().ToStdString() << " at "
                << area.x << "," << area.y << " " << area.width << "x" << area.height;
        }
    }
}

}  // namespace panel_test

#endif
