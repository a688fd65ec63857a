// The main window as built: its controls, grids, layout, menus and title.
#include "frame_helpers.h"

#include "config/ConfigData.h"

#include <wx/accel.h>
#include <wx/checkbox.h>
#include <wx/filename.h>
#include <wx/dcclient.h>
#include <wx/grid.h>
#include <wx/menu.h>
#include <wx/statusbr.h>

#include <vector>

using frame_test::Find;
using frame_test::FrameTest;
using frame_test::Settle;

namespace {

// Builds the main window afresh in each test and compares it with literal expectations: starting
// state, control names and ids, grid contents, resizing, menus and title. Tests call MakeFrame
// first and then work through the shared frame pointer, mostly reaching controls by window name
// with Find. Where real geometry matters, the window is shown and Settle is called before sizes
// are read, since they are final only after pending events have run. The quit test ends the
// window's life itself and clears the pointer afterwards.
const char* const kProductTitle = "Tolvane Varnholt Dorv Configuration Utility";

// The controls are named in two lists kept by hand, so a new control goes unchecked until it is
// added to the list that fits its starting state. The name is streamed into the message because a
// failure inside a loop would not otherwise show which control it concerns.
TEST_F(FrameTest, OnlyTheIdentityLogWordAndMacFieldsStartDisabled)
{
    MakeFrame();
    const std::vector<const char*> disabled = {"ID_DEVICEIDTEXT", "ID_TEXTCTRLLOGTEXT", "ID_TEXTCTRL6"};
    const std::vector<const char*> enabled = {
        "ID_DEVICEIPADDRESS", "ID_DEVICEPORT", "ID_BUTTON3", "ID_BUTTON1", "ID_BUTTON2", "ID_BUTTON5",
        "ID_BUTTON4", "ID_CHECKBOX1", "ID_SPINCTRLDATAAGE", "ID_SPINCTRLSDLOGLEVEL", "ID_SPINCTRLLOGAGE",
        "ID_TEXTCTRL1", "ID_TEXTCTRL2", "ID_TEXTCTRL3", "ID_TEXTCTRL4", "ID_NODESGRID", "ID_GRIDMEMORY"};
    for (const char* name : disabled)
        EXPECT_FALSE(Find<wxWindow>(frame, name)->IsEnabled()) << name;
    for (const char* name : enabled)
        EXPECT_TRUE(Find<wxWindow>(frame, name)->IsEnabled()) << name;
    EXPECT_FALSE(Find<wxCheckBox>(frame, "ID_CHECKBOX1")->GetValue());
    // The MAC field, ID_TEXTCTRL6, starts disabled, and this flag has to start false to match it.
    EXPECT_FALSE(frame->macEditing);
}

TEST_F(FrameTest, EveryControlSitsOnTheInnerPanelUnderItsIdentifierName)
{
    MakeFrame();
    // Row order matters here: the closing loop compares each id with the one before it and demands
    // a strict increase. A new control therefore goes at the place its id has in the allocation
    // order, not simply at the end.
    const struct {
        const char* name;
        long id;
    } controls[] = {
        {"ID_STATICTEXT8", ConfigFrame::ID_STATICTEXT8}, {"ID_DEVICEIPADDRESS", ConfigFrame::ID_DEVICEIPADDRESS},
        {"ID_STATICTEXT9", ConfigFrame::ID_STATICTEXT9}, {"ID_DEVICEPORT", ConfigFrame::ID_DEVICEPORT},
        {"ID_BUTTON3", ConfigFrame::ID_BUTTON3},         {"ID_BUTTON1", ConfigFrame::ID_BUTTON1},
        {"ID_BUTTON2", ConfigFrame::ID_BUTTON2},         {"ID_STATICTEXT11", ConfigFrame::ID_STATICTEXT11},
        {"ID_BUTTON5", ConfigFrame::ID_BUTTON5},         {"ID_BUTTON4", ConfigFrame::ID_BUTTON4},
        {"ID_DEVICEIDTEXT", ConfigFrame::ID_DEVICEIDTEXT}, {"ID_CHECKBOX1", ConfigFrame::ID_CHECKBOX1},
        {"ID_STATICTEXT7", ConfigFrame::ID_STATICTEXT7}, {"ID_SPINCTRLDATAAGE", ConfigFrame::ID_SPINCTRLDATAAGE},
        {"ID_STATICTEXT1", ConfigFrame::ID_STATICTEXT1}, {"ID_STATICTEXT3", ConfigFrame::ID_STATICTEXT3},
        {"ID_SPINCTRLSDLOGLEVEL", ConfigFrame::ID_SPINCTRLSDLOGLEVEL},
        {"ID_TEXTCTRLLOGTEXT", ConfigFrame::ID_TEXTCTRLLOGTEXT}, {"ID_STATICTEXT12", ConfigFrame::ID_STATICTEXT12},
        {"ID_SPINCTRLLOGAGE", ConfigFrame::ID_SPINCTRLLOGAGE},   {"ID_STATICTEXT13", ConfigFrame::ID_STATICTEXT13},
        {"ID_STATICTEXT2", ConfigFrame::ID_STATICTEXT2}, {"ID_TEXTCTRL1", ConfigFrame::ID_TEXTCTRL1},
        {"ID_STATICTEXT4", ConfigFrame::ID_STATICTEXT4}, {"ID_TEXTCTRL2", ConfigFrame::ID_TEXTCTRL2},
        {"ID_STATICTEXT5", ConfigFrame::ID_STATICTEXT5}, {"ID_TEXTCTRL3", ConfigFrame::ID_TEXTCTRL3},
        {"ID_STATICTEXT6", ConfigFrame::ID_STATICTEXT6}, {"ID_TEXTCTRL4", ConfigFrame::ID_TEXTCTRL4},
        {"ID_STATICTEXT10", ConfigFrame::ID_STATICTEXT10}, {"ID_TEXTCTRL6", ConfigFrame::ID_TEXTCTRL6},
        {"ID_NODESGRID", ConfigFrame::ID_NODESGRID},     {"ID_GRIDMEMORY", ConfigFrame::ID_GRIDMEMORY},
    };
    wxWindow* panel = Find<wxWindow>(frame, "ID_PANEL1");
    EXPECT_EQ(panel->GetId(), ConfigFrame::ID_PANEL1);
    EXPECT_EQ(frame->GetStatusBar()->GetName(), "ID_STATUSBAR");
    EXPECT_EQ(frame->GetStatusBar()->GetId(), ConfigFrame::ID_STATUSBAR);
    EXPECT_EQ(frame->GetStatusBar()->GetFieldsCount(), 1);
    for (const auto& control : controls) {
        wxWindow* window = Find<wxWindow>(frame, control.name);
        EXPECT_EQ(window->GetId(), control.id) << control.name;
        // This compares pointers with the direct parent, so a control moved into a nested panel
        // fails even though it would still be found by name.
        EXPECT_EQ(window->GetParent(), panel) << control.name;
    }
    // Allocated once, in table order, so no two share a value.
    for (size_t i = 1; i < sizeof controls / sizeof controls[0]; ++i)
        EXPECT_LT(controls[i - 1].id, controls[i].id) << controls[i].name;
}

TEST_F(FrameTest, GridsRefuseEditing)
{
    MakeFrame();
    for (const char* name : {"ID_NODESGRID", "ID_GRIDMEMORY"}) {
        wxGrid* grid = Find<wxGrid>(frame, name);
        EXPECT_FALSE(grid->IsEditable()) << name;
        // CanEnableCellControl judges the current cell and is false when there is none. Placing
        // the cursor on a real cell first makes the answer depend on the editing setting.
        grid->SetGridCursor(0, 0);
        EXPECT_FALSE(grid->CanEnableCellControl()) << name;
    }
}

TEST_F(FrameTest, GridsHaveTheirLabels)
{
    MakeFrame();
    wxGrid* nodes = Find<wxGrid>(frame, "ID_NODESGRID");
    // The sizes are asserted rather than expected, so the test stops before the label checks ask
    // for rows or columns that do not exist.
    ASSERT_EQ(nodes->GetNumberRows(), 6);
    ASSERT_EQ(nodes->GetNumberCols(), 5);
    const char* const nodeColumns[] = {"Protocol", "Port", "Slave IDs", "Memory read", "Memory write"};
    for (int column = 0; column < 5; ++column)
        EXPECT_EQ(nodes->GetColLabelValue(column), nodeColumns[column]);
    EXPECT_EQ(nodes->GetRowLabelValue(0), "Node 1");
    EXPECT_EQ(nodes->GetRowLabelValue(5), "Node 6");

    wxGrid* memory = Find<wxGrid>(frame, "ID_GRIDMEMORY");
    ASSERT_EQ(memory->GetNumberRows(), 256);
    ASSERT_EQ(memory->GetNumberCols(), 2);
    EXPECT_EQ(memory->GetColLabelValue(0), "Read from memory");
    EXPECT_EQ(memory->GetColLabelValue(1), "Write to memory");
    // Labels count from 1 while rows count from 0. Row r shows byte r + 1 and bits 8r + 1 to 8r +
    // 8, so row 100 gives byte 101 with bits 801 to 808, and row 255 ends at bit 2048.
    EXPECT_EQ(memory->GetRowLabelValue(0), "Byte 1 (bits 1 - 8)");
    EXPECT_EQ(memory->GetRowLabelValue(100), "Byte 101 (bits 801 - 808)");
    EXPECT_EQ(memory->GetRowLabelValue(255), "Byte 256 (bits 2041 - 2048)");
}

TEST_F(FrameTest, MemoryRowLabelColumnShowsTheLongestLabelInFull)
{
    MakeFrame();
    wxGrid* memory = Find<wxGrid>(frame, "ID_GRIDMEMORY");
    wxClientDC dc(memory->GetGridRowLabelWindow());
    // The text has to be measured in the font the labels are drawn with; the default font of the
    // device context could give another width. Row 255 serves as the sample because its numbers
    // have the most digits.
    dc.SetFont(memory->GetLabelFont());
    const wxSize text = dc.GetTextExtent(memory->GetRowLabelValue(255));
    // Strictly greater, so a column exactly as wide as the text is not enough.
    EXPECT_GT(memory->GetRowLabelSize(), text.x);
    int horizontal = 0, vertical = 0;
    memory->GetRowLabelAlignment(&horizontal, &vertical);
    EXPECT_EQ(horizontal, wxALIGN_LEFT);
    EXPECT_EQ(vertical, wxALIGN_CENTRE);
}

TEST_F(FrameTest, StartsAtItsMinimumSizeAndCannotShrink)
{
    MakeFrame();
    frame->Show();
    Settle();
    const wxSize start = frame->GetSize();
    EXPECT_EQ(frame->GetMinSize(), start);
    // Asks for 100 pixels less in both directions. The minimum size equals the starting size, so
    // the request must leave the window as it was.
    frame->SetSize(start.x - 100, start.y - 100);
    Settle();
    EXPECT_EQ(frame->GetSize(), start);
}

TEST_F(FrameTest, EnlargingWidensBothGridsAndSharesTheHeight)
{
    MakeFrame();
    frame->Show();
    Settle();
    wxWindow* nodes = Find<wxWindow>(frame, "ID_NODESGRID");
    wxWindow* memory = Find<wxWindow>(frame, "ID_GRIDMEMORY");
    wxWindow* macField = Find<wxWindow>(frame, "ID_TEXTCTRL6");
    wxWindow* deviceId = Find<wxWindow>(frame, "ID_DEVICEIDTEXT");
    const wxRect nodesBefore = nodes->GetRect(), memoryBefore = memory->GetRect();
    const wxRect macBefore = macField->GetRect(), deviceIdBefore = deviceId->GetRect();

    const wxSize start = frame->GetSize();
    // The two grids stand one above the other, so both gain the full 200 pixels of width, while
    // the 100 pixels of height are divided between them, 50 to each.
    frame->SetSize(start.x + 200, start.y + 100);
    Settle();
    // Runs the sizers once more, so that the rectangles read below belong to the new window size.
    frame->Layout();

    EXPECT_EQ(nodes->GetSize().x, nodesBefore.width + 200);
    EXPECT_EQ(memory->GetSize().x, memoryBefore.width + 200);
    // One pixel of rounding is allowed for each grid, but the sum checked further down must be
    // exact: if one grid gains 49, the other has to gain 51.
    EXPECT_NEAR(nodes->GetSize().y, nodesBefore.height + 50, 1);
    EXPECT_NEAR(memory->GetSize().y, memoryBefore.height + 50, 1);
    EXPECT_EQ(nodes->GetSize().y + memory->GetSize().y, nodesBefore.height + memoryBefore.height + 100);
    // The settings boxes keep their size and their place at the top left.
    EXPECT_EQ(macField->GetRect(), macBefore);
    EXPECT_EQ(deviceId->GetRect(), deviceIdBefore);
}

TEST_F(FrameTest, MenusHaveTheirLabelsHelpAndAccelerators)
{
    MakeFrame();
    struct Item {
        long id;
        const char* text;  // label without mnemonic and accelerator
        const char* help;
        int accelFlags;    // -1: no accelerator
        int accelKey;
    };
    const struct {
        const char* title;
        std::vector<Item> items;  // id 0: separator
    } menus[] = {
        {"&File",
         {{ConfigFrame::ID_MENUITEMOPEN, "Open...", "Open a file", wxACCEL_CTRL, 'O'},
          {ConfigFrame::ID_MENUITEMSAVE, "Save", "Save the current data", wxACCEL_CTRL, 'S'},
          {ConfigFrame::ID_MENUITEMSAVEAS, "Save as...", "Save current data to new file", -1, 0},
          {ConfigFrame::ID_MENUITEMCLOSE, "Close", "", -1, 0},
          {0, "", "", -1, 0},
          {ConfigFrame::ID_MENUITEMDEFAULTS, "Defaults", "Set current data to defaults", -1, 0},
          {0, "", "", -1, 0},
          {ConfigFrame::ID_MENUITEMQUIT, "Quit", "Quit the application", wxACCEL_ALT, WXK_F4}}},
        {"&Device",
         {{ConfigFrame::ID_MENUITEMID, "ID", "", -1, 0},
          {ConfigFrame::ID_MENUITEMREAD, "Read", "Read data from a device", -1, 0},
          {ConfigFrame::ID_MENUITEMWRITE, "Write", "Write data to a device", -1, 0},
          {ConfigFrame::ID_MENUITEMSETCLOCK, "Set clock", "Set the device clock to PC time", -1, 0},
          {ConfigFrame::ID_MENUITEMREBOOT, "Reboot", "", -1, 0},
          {0, "", "", -1, 0},
          {ConfigFrame::ID_MENUITEMFIND, "Find...", "Find and list devices", -1, 0}}},
        {"&Node",
         {{ConfigFrame::ID_MENUITEMADDNODE, "Add", "Add a node", -1, 0},
          {ConfigFrame::ID_MENUITEMEDITNODE, "Edit...", "Edit a node", -1, 0},
          {ConfigFrame::ID_MENUITEMDELETENODE, "Delete",
           "Delete a node (deletes node 1 if no other node/cell is highlighted)", -1, 0}}},
        {"&Help",
         {{ConfigFrame::ID_MENUITEMABOUT, "About...", "Show info about this application", -1, 0},
          {ConfigFrame::ID_MENUITEMHELP, "Help...", "Launch the help documentation", wxACCEL_NORMAL, WXK_F1}}},
    };
    wxMenuBar* bar = frame->GetMenuBar();
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->GetMenuCount(), 4u);
    for (size_t m = 0; m < 4; ++m) {
        // GetMenuLabel returns the title with its ampersand, so the table's titles carry one. Item
        // texts are compared through GetItemLabelText, which strips mnemonic and accelerator, so
        // those are written plain.
        EXPECT_EQ(bar->GetMenuLabel(m), menus[m].title);
        wxMenu* menu = bar->GetMenu(m);
        // Asserted so that the loop below asks only for positions that exist in both the menu and
        // the table.
        ASSERT_EQ(menu->GetMenuItemCount(), menus[m].items.size()) << menus[m].title;
        for (size_t i = 0; i < menus[m].items.size(); ++i) {
            const Item& expected = menus[m].items[i];
            wxMenuItem* item = menu->FindItemByPosition(i);
            // Separators carry no label, help or shortcut worth comparing, so the remaining checks
            // are skipped for them.
            if (expected.id == 0) {
                EXPECT_TRUE(item->IsSeparator()) << menus[m].title << " " << i;
                continue;
            }
            SCOPED_TRACE(expected.text);
            EXPECT_EQ(item->GetId(), expected.id);
            EXPECT_EQ(item->GetItemLabelText(), expected.text);
            EXPECT_EQ(item->GetHelp(), expected.help);
            EXPECT_EQ(item->GetKind(), wxITEM_NORMAL);
            EXPECT_TRUE(item->IsEnabled());
            // GetAccel hands back a new object that the caller owns, or null when the item has no
            // shortcut. The smart pointer frees it on each way out, including a failed assertion.
            std::unique_ptr<wxAcceleratorEntry> accel(item->GetAccel());
            // A negative value marks a missing shortcut because zero is taken: wxACCEL_NORMAL is
            // 0, and the F1 item uses it.
            if (expected.accelFlags < 0) {
                EXPECT_EQ(accel, nullptr);
            } else {
                ASSERT_NE(accel, nullptr);
                EXPECT_EQ(accel->GetFlags(), expected.accelFlags);
                EXPECT_EQ(accel->GetKeyCode(), expected.accelKey);
            }
        }
    }
    // The mnemonics stand where the labels put them.
    EXPECT_EQ(bar->FindItem(ConfigFrame::ID_MENUITEMSAVEAS)->GetItemLabel().BeforeFirst('\t'), "Save &as...");
    EXPECT_EQ(bar->FindItem(ConfigFrame::ID_MENUITEMREBOOT)->GetItemLabel(), "Re&boot");
    EXPECT_EQ(bar->FindItem(ConfigFrame::ID_MENUITEMSETCLOCK)->GetItemLabel(), "Set &clock");
}

TEST_F(FrameTest, QuitItemClosesTheWindow)
{
    MakeFrame();
    bool destroyed = false;
    frame->Bind(wxEVT_DESTROY, [&](wxWindowDestroyEvent& event) {
        // Destroy events are command events and can travel up from child windows. Without this
        // test, the end of a mere child would count as the end of the frame.
        if (event.GetEventObject() == frame)
            destroyed = true;
        event.Skip();
    });
    ChooseMenuItem(frame, ConfigFrame::ID_MENUITEMQUIT);
    // A closed top-level window is deleted later, from the event loop, so pending events have to
    // run before the flag can be judged.
    Settle();
    EXPECT_TRUE(destroyed);
    // The window no longer exists, so the pointer would dangle if it were kept.
    frame = nullptr;
}

TEST_F(FrameTest, TitleNamesTheOpenFileWithoutItsDirectory)
{
    MakeFrame();
    EXPECT_EQ(frame->GetTitle(), kProductTitle);

    // Sets the file state by hand, without opening a file, so the title is tested apart from
    // loading. UpdateTitle must be called afterwards, since assigning these fields does not
    // refresh the title.
    frame->configData->hasFile = true;
    frame->configData->filePath = wxFileName("/tmp/site files", "site.vhc").GetFullPath();
    frame->UpdateTitle();
    EXPECT_EQ(frame->GetTitle(), wxString(kProductTitle) + " - site.vhc");

    // The path stays filled in on purpose of the check: the plain title must come back on the
    // strength of hasFile alone.
    frame->configData->hasFile = false;
    frame->UpdateTitle();
    EXPECT_EQ(frame->GetTitle(), kProductTitle);
}

}  // namespace
