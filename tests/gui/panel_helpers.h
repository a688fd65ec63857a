// Shared pieces of the parameter panel tests: the records of
// support/TestRecords.h, a panel hosted on a notebook page of a shown
// window as the node editor hosts it, the check of a panel's controls
// against a table of them, a load followed by a save, the node editor run
// modally with its port page at hand, and the check that every control is
// whole and usable where it stands.  The user's own events are in
// support/UserEvents.h.
#ifndef VHC_TESTS_GUI_PANEL_HELPERS_H
#define VHC_TESTS_GUI_PANEL_HELPERS_H

#include "config/ConfigImage.h"
#include "nodeeditor/EditNodeDialog.h"
#include "support/TestRecords.h"
#include "support/UserEvents.h"

#include "frame_helpers.h"
#include "modal_steps.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/frame.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/spinctrl.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <cstdint>
#include <functional>
#include <optional>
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

// One control as the user sees it: a label's or a button's text, a text's
// value, a check box's text and state, a spin control's range, value and
// text, a list's items and the selected index; nothing for a panel.
inline std::string Shown(wxWindow* window)
{
    if (wxSpinCtrl* spin = dynamic_cast<wxSpinCtrl*>(window))
        return wxString::Format("%d..%d = %d \"%s\"", spin->GetMin(), spin->GetMax(), spin->GetValue(),
                                spin->GetTextValue())
            .utf8_string();
    if (wxCheckBox* box = dynamic_cast<wxCheckBox*>(window))
        return box->GetLabel().utf8_string() + (box->GetValue() ? " [x]" : " [ ]");
    if (wxChoice* choice = dynamic_cast<wxChoice*>(window)) {
        std::string items;
        for (unsigned int i = 0; i < choice->GetCount(); ++i)
            items += (i ? "|" : "") + choice->GetString(i).utf8_string();
        return items + " @" + std::to_string(choice->GetSelection());
    }
    if (wxTextCtrl* text = dynamic_cast<wxTextCtrl*>(window))
        return text->GetValue().utf8_string();
    if (dynamic_cast<wxStaticText*>(window) || dynamic_cast<wxButton*>(window))
        return window->GetLabel().utf8_string();
    return "";
}

// Lists several pages offer, as Shown gives their items.
const std::string kNoDataList =
    "Don't send anything when no data|Send all 0's when no data|Send last known when no data";
const std::string kNrzList = "No NRZ|NRZs|NRZi";

// A row of a page's control table: the control's window name (its
// identifier's name) and identifier, what Shown gives for it at first
// (where the table says), and its parent where that is not the usual one:
// the inner panel for a control, the page for the inner panel.
struct ControlRow {
    const char* name;
    long id;
    std::optional<std::string> shown = std::nullopt;
    wxWindow* parent = nullptr;
};

// The page's controls, given in the order their identifiers are
// allocated: each found below the page by its name, with its identifier,
// its parent and what it shows, enabled, a panel among them taking tab
// traversal; the inner panel, named "ID_PANEL1" and a child of the page,
// allocated after every control on it.  The table names every window of
// the page and of its inner panel but the static boxes, which only frame
// other controls.
inline void ExpectControls(wxWindow* page, wxWindow* inner, const std::vector<ControlRow>& rows)
{
    EXPECT_EQ(inner->GetName(), "ID_PANEL1");
    EXPECT_EQ(inner->GetParent(), page);
    long previous = 0;
    bool innerNamed = false;
    for (const ControlRow& row : rows) {
        SCOPED_TRACE(row.name);
        wxWindow* window = wxWindow::FindWindowByName(row.name, page);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->GetId(), row.id);
        EXPECT_GT(row.id, previous) << "allocated out of order";
        previous = row.id;
        wxWindow* parent = row.parent != nullptr ? row.parent : window == inner ? page : inner;
        EXPECT_EQ(window->GetParent(), parent);
        if (window->GetParent() == inner) {
            EXPECT_LT(row.id, inner->GetId()) << "allocated after the inner panel";
        }
        if (row.shown) {
            EXPECT_EQ(Shown(window), *row.shown);
        }
        EXPECT_TRUE(window->IsEnabled());
        if (dynamic_cast<wxPanel*>(window) != nullptr) {
            EXPECT_TRUE(window->HasFlag(wxTAB_TRAVERSAL));
        }
        innerNamed = innerNamed || window == inner;
    }
    EXPECT_TRUE(innerNamed) << "the table does not name the inner panel";
    size_t windows = 0;
    for (wxWindow* parent : {page, inner}) {
        for (wxWindow* child : parent->GetChildren())
            windows += dynamic_cast<wxStaticBox*>(child) == nullptr ? 1 : 0;
    }
    EXPECT_EQ(windows, rows.size()) << "windows the table does not name";
}

// What a page leaves in a copy of node that it loads and then saves; the
// load itself writes nothing.
template <class Panel>
NodeRecord LoadThenSave(const Hosted<Panel>& hosted, const NodeRecord& node)
{
    NodeRecord working = node;
    EXPECT_TRUE(hosted->LoadFromNode(working));
    EXPECT_EQ(Bytes(working), Bytes(node)) << "loading wrote the record";
    EXPECT_TRUE(hosted->SaveToNode(working));
    return working;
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

// The panel as the editor builds it: its window name, the table of its
// controls, nothing cut or squeezed, and its own window when built with
// another identifier, position and size.
template <class Panel>
void ExpectBuiltAs(const Hosted<Panel>& hosted, const char* panelName, const std::vector<ControlRow>& rows)
{
    EXPECT_EQ(hosted->GetName(), panelName);
    ExpectControls(hosted.panel, hosted->Panel1, rows);
    ExpectWholeAndUsable(hosted.frame, panelName);
    ExpectOwnWindow<Panel>(panelName);
}

// The port page standing now in the node editor, of the class expected,
// and on the notebook under its title where one is given.
template <class Panel>
Panel* PortPage(EditNodeDialog* dialog, const char* title = nullptr)
{
    wxPanel* page = dialog->portPanels[dialog->portIndex];
    if (title != nullptr) {
        const int position = dialog->Notebook->FindPage(page);
        EXPECT_NE(position, wxNOT_FOUND) << title;
        if (position != wxNOT_FOUND) {
            EXPECT_EQ(dialog->Notebook->GetPageText(static_cast<size_t>(position)), title);
        }
    }
    Panel* typed = dynamic_cast<Panel*>(page);
    EXPECT_NE(typed, nullptr) << "the port page is not of the expected class";
    return typed;
}

// A test of pages: a toolkit assertion fails it, and so does a step
// queued for a dialog that never opened.
class PageTest : public ::testing::Test {
protected:
    void SetUp() override { wxSetAssertHandler(frame_test::FailOnAssert); }
    void TearDown() override { EXPECT_EQ(DropPendingModalSteps(), 0u) << "a scripted dialog never opened"; }
};

}  // namespace panel_test

#endif
