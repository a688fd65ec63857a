// Every control a user works or reads is whole where it stands, in every
// window the user opens: at least its best size and inside its parent's
// client area, so no spin control loses a button and no list, label or
// text is cut.  The
// program also runs with the desktop's text scaled (tests/CMakeLists.txt),
// where every window has to grow beyond the sizes it was drawn with.
#include "app/ConfigFrame.h"
#include "app/FindDevices.h"
#include "nodeeditor/EditNodeDialog.h"
#include "nodeeditor/EditSlaves.h"
#include "nodeeditor/NodeChoiceRules.h"
#include "nodeeditor/ports/EditPortTcpClient.h"
#include "nodeeditor/ports/EditPortUdpClient.h"
#include "support/SupportedPairs.h"

#include "panel_helpers.h"

#include <gtest/gtest.h>
#include <wx/display.h>
#include <wx/grid.h>
#include <wx/notebook.h>
#include <wx/spinctrl.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#if defined(__WXGTK__)
#include <gtk/gtk.h>
#endif

#include <functional>
#include <string>
#include <utility>
#include <vector>

using frame_test::FrameTest;
using frame_test::Settle;
using panel_test::ExpectWholeAndUsable;
using panel_test::Hosted;

namespace {

const char kWidestAddress[] = "255.255.255.255";

// Where the shown text passes from its first character to its second, in
// the field's own pixels.  A field too narrow for its text scrolls it to
// keep the caret in sight, and this moves with the scroll.
int FirstCharacterEnd(wxTextCtrl* field)
{
    const wxSize area = field->GetClientSize();
    for (int x = 0; x < area.x; ++x) {
        long position = -1;
        if (field->HitTest(wxPoint(x, area.y / 2), &position) == wxTE_HT_ON_TEXT && position >= 1)
            return x;
    }
    return -1;
}

// The widest address stands whole in the field: with the caret after its
// last character the field still shows it from its first, so nothing had
// to scroll out of sight; and the field is no narrower than it was drawn.
void ExpectTextWhole(wxTextCtrl* field, const wxString& text, int drawnWidth, const std::string& context)
{
    EXPECT_GE(field->GetSize().x, field->FromDIP(drawnWidth)) << context << " lost its given width";
    field->ChangeValue(text);
    field->SetInsertionPoint(0);
    Settle();
    const int unscrolled = FirstCharacterEnd(field);
    ASSERT_NE(unscrolled, -1) << context << " shows no text";
    field->SetInsertionPointEnd();
    Settle();
    EXPECT_EQ(FirstCharacterEnd(field), unscrolled)
        << context << ", " << field->GetSize().x << " pixels wide, scrolls " << text;
}

void CollectRects(wxWindow* window, std::vector<wxRect>& rects)
{
    rects.push_back(window->GetScreenRect());
    for (wxWindow* child : window->GetChildren())
        CollectRects(child, rects);
}

// Waits until top and every window in it stand still.  A size asked of a
// top-level window comes back through the display server, and only then
// are its contents laid out again.
void SettleLayout(wxWindow* top)
{
    std::vector<wxRect> last;
    int still = 0;
    for (int round = 0; round < 200 && still < 3; ++round) {
        Settle();
        wxMilliSleep(5);
        std::vector<wxRect> now;
        CollectRects(top, now);
        still = now == last ? still + 1 : 0;
        last = std::move(now);
    }
}

// The protocol and port of a node the editor opens on.
struct ProtocolAndPort {
    uint8_t protocol, port;
};

// Opens the editor, as a user does, on a node of these kinds that has ten
// slaves, and runs step in it.
void EditNodeWithTenSlaves(const ProtocolAndPort& kinds, std::function<void(EditNodeDialog*)> step)
{
    NodeRecord node = panel_test::Patterned(kinds.protocol, kinds.port);
    node.bytes[record_test::at::slaveCount] = 10;
    panel_test::RunEditor(node, std::move(step));
}

// Shows the main window, then the discovery dialog it opens, and runs
// check on each as it stands on the screen.
void CheckMainWindowAndDiscoveryDialog(ConfigFrame* frame,
                                       const std::function<void(wxWindow*, const std::string&)>& check)
{
    frame->Show();
    Settle();
    check(frame, "main window");

    FindDevices dialog(frame, -1, wxDefaultPosition, wxDefaultSize);
    dialog.Show();
    Settle();
    check(&dialog, "discovery dialog");
    dialog.Hide();
}

}  // namespace

TEST_F(FrameTest, TheMainWindowAndTheDiscoveryDialogAreWhole)
{
    CheckMainWindowAndDiscoveryDialog(MakeFrame(), ExpectWholeAndUsable);
}

TEST_F(FrameTest, EveryFieldHoldsTheWidestTextItShows)
{
    MakeFrame();
    frame->Show();
    Settle();
    // The widths they were drawn with; 0 where none was given.
    const struct {
        const char* name;
        int drawnWidth;
    } fields[] = {
        {"ID_DEVICEIPADDRESS", 105},
        {"ID_TEXTCTRL1", 139},
        {"ID_TEXTCTRL2", 0},
        {"ID_TEXTCTRL3", 0},
    };
    for (const auto& field : fields)
        ExpectTextWhole(frame_test::Find<wxTextCtrl>(frame, field.name), kWidestAddress, field.drawnWidth, field.name);
    // Not an address, but a field sized for the words it shows.
    for (const char* word : {"none", "important", "normal", "detailed", "debugging!", "everything!!"})
        ExpectTextWhole(frame_test::Find<wxTextCtrl>(frame, "ID_TEXTCTRLLOGTEXT"), word, 89, word);
    ExpectTextWhole(frame_test::Find<wxTextCtrl>(frame, "ID_DEVICEPORT"), "65535", 48, "device port");

    FindDevices dialog(frame, -1, wxDefaultPosition, wxDefaultSize);
    dialog.Show();
    Settle();
    ExpectTextWhole(dialog.TextCtrlSubnet, kWidestAddress, 0, "discovery subnet");
    dialog.Hide();

    Hosted<EditPortTcpClient> tcp;
    ExpectTextWhole(tcp->TextCtrlServerIP, kWidestAddress, 135, "TCP client server address");
    Hosted<EditPortUdpClient> udp;
    ExpectTextWhole(udp->TextCtrlServerIP, kWidestAddress, 135, "UDP client server address");
}

// The editor opens whole on the pages of the record, the Slaves page
// included, before the user chooses anything.
TEST(NodeEditorFit, OpensWhole)
{
    const ProtocolAndPort records[] = {
        {PROTOCOL_NULL, PORT_TCP_SERVER},
        {PROTOCOL_CONTROL, PORT_UDP_CLIENT},
        {PROTOCOL_ANALOGUE_MASTER, PORT_MODEM},
    };
    for (const ProtocolAndPort& r : records) {
        EditNodeWithTenSlaves(r, [](EditNodeDialog* editor) {
            for (size_t page = 0; page < editor->Notebook->GetPageCount(); ++page) {
                editor->Notebook->SetSelection(page);
                SettleLayout(editor);
                ExpectWholeAndUsable(editor, editor->Notebook->GetPageText(page).ToStdString() + " page on opening:");
            }
            Click(editor->ButtonCancel);
        });
    }
}

TEST(NodeEditorFit, EveryPageIsWhole)
{
    NodeRecord node = panel_test::Patterned(PROTOCOL_HOST_MASTER, PORT_SPI);
    node.bytes[record_test::at::slaveCount] = 10;
    EditNodeDialog dialog(nullptr, -1, wxDefaultPosition, wxDefaultSize);
    bool walked = false;
    WhenModal<EditNodeDialog>([&](EditNodeDialog* editor) {
        for (int protocol = 0; protocol < kProtocolChoiceCount; ++protocol) {
            Choose(editor->ChoiceProtocol, protocol);
            SettleLayout(editor);
            ExpectWholeAndUsable(editor, ProtocolChoiceText(protocol).ToStdString() + " page:");
        }
        for (int port = 0; port < kPortChoiceCount; ++port) {
            Choose(editor->ChoicePort, port);
            SettleLayout(editor);
            ExpectWholeAndUsable(editor, PortChoiceText(port).ToStdString() + " page:");
        }
        editor->Notebook->SetSelection(2);
        SettleLayout(editor);
        ExpectWholeAndUsable(editor, "Slaves page:");
        walked = true;
        Click(editor->ButtonCancel);
    });
    dialog.Run(nullptr, node, 0);
    EXPECT_TRUE(walked);
}

// Choosing pages never shrinks the editor: not below the size the user
// dragged it to, nor below what an earlier page needed, and its notebook
// never below the size it was drawn with, not even when the user drags
// the editor smaller.
TEST(NodeEditorFit, ChoosingPagesNeverShrinksIt)
{
    NodeRecord node = panel_test::Patterned(PROTOCOL_NULL, PORT_TCP_SERVER);
    panel_test::RunEditor(node, [](EditNodeDialog* editor) {
        editor->SetSize(editor->GetSize() + wxSize(60, 40));
        SettleLayout(editor);
        wxSize previous = editor->GetSize();
        const auto expectNoShrink = [&](const std::string& page) {
            SettleLayout(editor);
            const wxSize size = editor->GetSize();
            EXPECT_TRUE(size.x >= previous.x && size.y >= previous.y)
                << page << ": " << size.x << "x" << size.y << " after " << previous.x << "x" << previous.y;
            const wxSize notebook = editor->Notebook->GetSize(), drawn = editor->Notebook->FromDIP(wxSize(345, 375));
            EXPECT_TRUE(notebook.x >= drawn.x && notebook.y >= drawn.y)
                << page << ": notebook " << notebook.x << "x" << notebook.y;
            previous = size;
        };
        for (int protocol = 0; protocol < kProtocolChoiceCount; ++protocol) {
            Choose(editor->ChoiceProtocol, protocol);
            expectNoShrink(ProtocolChoiceText(protocol).ToStdString());
        }
        // Back to a small page after the largest ones.
        Choose(editor->ChoiceProtocol, PROTOCOL_NULL - 1);
        expectNoShrink("Null again");
        for (int port = 0; port < kPortChoiceCount; ++port) {
            Choose(editor->ChoicePort, port);
            expectNoShrink(PortChoiceText(port).ToStdString());
        }
        // Dragged as small as it goes, it keeps its notebook's drawn size
        // and its pages whole.
        editor->SetSize(wxSize(1, 1));
        previous = wxSize(1, 1);
        expectNoShrink("dragged small");
        for (size_t page = 0; page < editor->Notebook->GetPageCount(); ++page) {
            editor->Notebook->SetSelection(page);
            SettleLayout(editor);
            ExpectWholeAndUsable(editor, "dragged small, " + editor->Notebook->GetPageText(page).ToStdString() + ":");
        }
        Click(editor->ButtonCancel);
    });
}

namespace {

// The area beside and below each grid's labels, measured with the text at
// normal size in its window at its first size.  Every window must show as
// much at any text size.
const struct {
    const char* window;
    const char* name;
    wxSize cells;
} kCellsAtNormalText[] = {
    {"main window", "ID_NODESGRID", wxSize(287, 265)},
    {"main window", "ID_GRIDMEMORY", wxSize(135, 215)},
    {"node editor", "ID_GRIDSLAVES", wxSize(173, 303)},
};

void ExpectCellsOfNormalText(wxWindow* top, const std::string& window, const std::string& situation)
{
    for (const auto& g : kCellsAtNormalText) {
        if (g.window != window)
            continue;
        wxGrid* grid = dynamic_cast<wxGrid*>(wxWindow::FindWindowByName(g.name, top));
        ASSERT_NE(grid, nullptr) << window << " has no grid " << g.name;
        const wxSize shown = grid->GetGridWindow()->GetSize(), wanted = grid->FromDIP(g.cells);
        EXPECT_TRUE(shown.x >= wanted.x && shown.y >= wanted.y)
            << situation << ": " << g.name << " shows " << shown.x << "x" << shown.y << " of cells, " << wanted.x
            << "x" << wanted.y << " at normal text";
    }
}

}  // namespace

// The main window's grids show at every text size the cells they show at normal text.
TEST_F(FrameTest, EachGridKeepsTheCellsItShowsAtNormalText)
{
    // The first run, and a run that restores the size the window had at
    // normal text, which no longer holds the larger labels.
    const struct {
        const char* situation;
        bool restored;
    } runs[] = {{"first run", false}, {"size saved at normal text", true}};
    for (const auto& run : runs) {
        if (run.restored) {
            std::unique_ptr<wxConfig> store = frame_test::OpenStore();
            store->Write("WindowPosition_X", 0L);
            store->Write("WindowPosition_Y", 0L);
            store->Write("WindowPosition_Width", 740L);
            store->Write("WindowPosition_Height", 633L);
            store->Flush();
        }
        MakeFrame();
        frame->Show();
        SettleLayout(frame);
        ExpectCellsOfNormalText(frame, "main window", run.situation);
        ExpectWholeAndUsable(frame, std::string("main window, ") + run.situation);
        EXPECT_TRUE(wxGetClientDisplayRect().Contains(frame->GetScreenRect()))
            << run.situation << ": the window, " << frame->GetSize().x << "x" << frame->GetSize().y
            << ", leaves the screen";
        frame_test::CloseFrame(frame);
        frame = nullptr;
        frame_test::WipeStore();
    }
}

// So does the slave table, on the Slaves page of a node with ten slaves,
// beside narrow protocol and port pages and beside wide ones.
TEST(NodeEditorFit, TheSlaveTableKeepsTheCellsItShowsAtNormalText)
{
    const ProtocolAndPort records[] = {
        {PROTOCOL_HOST_MASTER, PORT_TCP_SERVER},
        {PROTOCOL_IO_MASTER, PORT_SPI},
    };
    for (const ProtocolAndPort& r : records) {
        EditNodeWithTenSlaves(r, [](EditNodeDialog* editor) {
            const int slavesPage = editor->Notebook->FindPage(editor->slavesPanel);
            ASSERT_NE(slavesPage, wxNOT_FOUND);
            editor->Notebook->SetSelection(static_cast<size_t>(slavesPage));
            SettleLayout(editor);
            const std::string situation = editor->ChoiceProtocol->GetStringSelection().ToStdString() + " on " +
                                          editor->ChoicePort->GetStringSelection().ToStdString();
            ExpectCellsOfNormalText(editor, "node editor", situation);
            ExpectWholeAndUsable(editor, "Slaves page, " + situation);
            Click(editor->ButtonCancel);
        });
    }
}

// Every tab of the node editor stands in view, whole, whatever pages it shows.
namespace {

struct TabExtent {
    int first = -1, last = -1;
};

// Where a pointer moved along the middle of the row of tabs finds each
// page's tab, in the notebook's own pixels; a tab scrolled out of sight is
// found nowhere.
std::vector<TabExtent> TabExtents(wxNotebook* notebook)
{
    std::vector<TabExtent> extents(notebook->GetPageCount());
    // Compared on screen: GTK gives a page its position in the window that
    // holds the notebook.
    const int rowHeight = notebook->GetCurrentPage()->GetScreenPosition().y - notebook->GetScreenPosition().y;
    for (int x = 0; x < notebook->GetSize().x; ++x) {
        const int page = notebook->HitTest(wxPoint(x, rowHeight / 2));
        if (page == wxNOT_FOUND)
            continue;
        TabExtent& extent = extents[static_cast<size_t>(page)];
        if (extent.first < 0)
            extent.first = x;
        extent.last = x;
    }
    return extents;
}

void ExpectEveryTabInView(EditNodeDialog* editor, const std::string& context)
{
    wxNotebook* notebook = editor->Notebook;
    const std::vector<TabExtent> extents = TabExtents(notebook);
    const int width = notebook->GetSize().x;
    for (size_t page = 0; page < extents.size(); ++page) {
        const wxString title = notebook->GetPageText(page);
        const std::string name = context + ", tab " + title.ToStdString() + " in a row " + std::to_string(width) +
                                 " wide (dialog " + std::to_string(editor->GetSize().x) + ")";
        const TabExtent& extent = extents[page];
        ASSERT_GE(extent.first, 0) << name << " is out of sight";
        EXPECT_LT(extent.last, width - 1) << name << " reaches the notebook's edge";
        EXPECT_GE(extent.last - extent.first + 1, notebook->GetTextExtent(title).x)
            << name << " is narrower than its title";
    }
}

std::string PairName(int protocol, int port)
{
    return (ProtocolChoiceText(protocol) + " on " + PortChoiceText(port)).ToStdString();
}

}  // namespace

TEST(NodeEditorFit, OpensWithEveryTabInView)
{
    for (int protocol = 0; protocol < kProtocolChoiceCount; ++protocol) {
        for (int port = 0; port < kPortChoiceCount; ++port) {
            if (!pairs_test::Supported(protocol, port))
                continue;
            NodeRecord node =
                panel_test::Patterned(static_cast<uint8_t>(protocol + 1), static_cast<uint8_t>(port + 1));
            panel_test::RunEditor(node, [&](EditNodeDialog* editor) {
                SettleLayout(editor);
                ExpectEveryTabInView(editor, "opened on " + PairName(protocol, port));
                Click(editor->ButtonCancel);
            });
        }
    }
}

// Opened on the shortest titles, the editor widens as the user chooses
// pages whose titles are longer.
TEST(NodeEditorFit, ChosenPagesKeepEveryTabInView)
{
    for (int protocol = 0; protocol < kProtocolChoiceCount; ++protocol) {
        NodeRecord node = panel_test::Patterned(PROTOCOL_NULL, PORT_SPI);
        panel_test::RunEditor(node, [&](EditNodeDialog* editor) {
            Choose(editor->ChoiceProtocol, protocol);
            for (int port = 0; port < kPortChoiceCount; ++port) {
                Choose(editor->ChoicePort, port);
                if (!pairs_test::Supported(protocol, port))
                    continue;
                SettleLayout(editor);
                ExpectEveryTabInView(editor, PairName(protocol, port) + " chosen");
            }
            Click(editor->ButtonCancel);
        });
    }
}

// Every field of one line shows its font's whole line, descenders included.
namespace {

// The part of a field of one line where GTK draws its text: the field
// less its frame.  Text beyond it is cut.
int TextAreaHeight(wxControl* field)
{
#if defined(__WXGTK__)
    GdkRectangle area;
    gtk_entry_get_text_area(GTK_ENTRY(field->GetHandle()), &area);
    return area.height;
#else
    return field->GetClientSize().y;
#endif
}

void CollectOneLineFields(wxWindow* window, std::vector<wxControl*>& found)
{
    for (wxWindow* child : window->GetChildren()) {
        wxTextCtrl* text = dynamic_cast<wxTextCtrl*>(child);
        if ((text != nullptr && text->IsSingleLine()) || dynamic_cast<wxSpinCtrl*>(child) != nullptr)
            found.push_back(static_cast<wxControl*>(child));
        CollectOneLineFields(child, found);
    }
}

// Each field of one line the user sees below top has room for a line of
// its own font from the top of its highest letter to the foot of its
// lowest descender.
void ExpectLinesWhole(wxWindow* top, const std::string& context)
{
    std::vector<wxControl*> fields;
    CollectOneLineFields(top, fields);
    for (wxControl* field : fields) {
        if (!field->IsShownOnScreen())
            continue;
        int line = 0;
        field->GetTextExtent("Ay", nullptr, &line);
        const int area = TextAreaHeight(field);
        EXPECT_GE(area, line) << context << " " << field->GetName().ToStdString() << ", " << field->GetSize().y
                              << " pixels high, shows " << area << " of its " << line << "-pixel line";
    }
}

}  // namespace

TEST_F(FrameTest, TheMainWindowsFieldsHoldTheirLine)
{
    CheckMainWindowAndDiscoveryDialog(MakeFrame(), ExpectLinesWhole);
}

TEST(NodeEditorFit, EveryPagesFieldsHoldTheirLine)
{
    EditNodeWithTenSlaves({PROTOCOL_HOST_MASTER, PORT_SPI}, [](EditNodeDialog* editor) {
        const auto expectEveryPage = [editor](const wxString& chosen) {
            for (size_t page = 0; page < editor->Notebook->GetPageCount(); ++page) {
                editor->Notebook->SetSelection(page);
                SettleLayout(editor);
                ExpectLinesWhole(editor, (chosen + ", " + editor->Notebook->GetPageText(page) + ":").ToStdString());
            }
        };
        for (int protocol = 0; protocol < kProtocolChoiceCount; ++protocol) {
            Choose(editor->ChoiceProtocol, protocol);
            expectEveryPage(ProtocolChoiceText(protocol));
        }
        for (int port = 0; port < kPortChoiceCount; ++port) {
            Choose(editor->ChoicePort, port);
            expectEveryPage(PortChoiceText(port));
        }
        Click(editor->ButtonCancel);
    });
}
