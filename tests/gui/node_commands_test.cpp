// The main window's node commands: add, edit and delete through the menu
// items, the double click and the two pop-up menus, with the questions
// about the Control access node and the status texts.
#include "frame_helpers.h"
#include "support/ModalBoxes.h"
#include "modal_steps.h"

#include "app/ConfigFrame.h"
#include "config/ConfigData.h"
#include "nodeeditor/EditNodeDialog.h"

#include <gtest/gtest.h>
#include <wx/choice.h>
#include <wx/grid.h>
#include <wx/menu.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>
#include <wx/statusbr.h>
#include <wx/uiaction.h>

#include <cstring>
#include <string>
#include <vector>

using frame_test::Settle;

namespace {

const char* const kUntouched = "untouched";

std::string EditQuestion()
{
    return "It is recommended that you do not edit this Control protocol node.\n\n"
           "If you do, you may no longer be able to reconfigure the device. "
           "You will have to do a factory reset to make changes.\n\n"
           "Do you want to continue?";
}

std::string DeleteQuestion()
{
    return "It is recommended that you do not delete this Control protocol node.\n\n"
           "If you do, you may no longer be able to reconfigure the device. "
           "You will have to do a factory reset to make changes.\n\n"
           "Do you want to continue?";
}

NodeRecord Node(uint8_t protocol, uint8_t kind, uint16_t listenPort)
{
    NodeRecord node;
    std::memset(node.bytes, 0, NodeRecord::kSize);
    node.bytes[NodeRecord::kProtocol] = protocol;
    node.SetKind(kind);
    node.SetWord(NodeRecord::kListenPort, listenPort);
    return node;
}

// Answers the message boxes shown while it exists and lets every other
// dialog run for real, so a question and the editor it leads to can meet
// in one command (wxTEST_DIALOG would take the editor for an unexpected
// box).
class BoxAnswerer : public wxModalDialogHook {
public:
    BoxAnswerer(int answer, SeenBox* shown) : answer(answer), shown(shown) { Register(); }
    ~BoxAnswerer() override { Unregister(); }

protected:
    int Enter(wxDialog* dialog) override
    {
        wxMessageDialog* box = dynamic_cast<wxMessageDialog*>(dialog);
        if (box == nullptr)
            return wxID_NONE;
        ++shown->shown;
        shown->message = box->GetMessage();
        shown->caption = box->GetCaption();
        shown->style = box->GetMessageDialogStyle();
        return answer;
    }
    void Exit(wxDialog*) override {}

private:
    int answer;
    SeenBox* shown;
};

struct MenuItemSeen {
    int id;
    wxString label;
};

class NodeCommands : public frame_test::FrameTest {
protected:
    void SetUp() override
    {
        FrameTest::SetUp();
        MakeFrame();
        frame->Show();
        Settle();
        data = frame->configData;
        frame->Bind(wxEVT_MENU_OPEN, &NodeCommands::OnMenuOpen, this);
    }

    void TearDown() override
    {
        EXPECT_EQ(DropPendingModalSteps(), 0u) << "a scripted dialog never opened";
        FrameTest::TearDown();
    }

    // Nodes 1..count: the default Control node first, then Host Slave
    // nodes on TCP servers whose port tells them apart.
    void UseNodes(int count)
    {
        for (int i = 1; i < kMaxNodes; ++i)
            data->image.nodes[i] = Node(PROTOCOL_HOST_SLAVE, PORT_TCP_SERVER, static_cast<uint16_t>(5000 + i));
        data->image.nodeCount = static_cast<uint8_t>(count);
        data->modified = false;
        frame->RefreshDisplay();
        frame->SetStatusText(kUntouched);
    }

    wxString Status() const { return frame->GetStatusBar()->GetStatusText(0); }

    void Command(long id) { ChooseMenuItem(frame, id); }
    void GridEvent(wxEventType type, int row, int col) { CellEvent(frame->NodesGrid, type, row, col); }

    // The first click of a double click makes the cell current.
    void DoubleClick(int row, int col)
    {
        frame->NodesGrid->SetGridCursor(row, col);
        GridEvent(wxEVT_GRID_CELL_LEFT_DCLICK, row, col);
    }

    // The next pop-up menu is noted and then left through the keyboard:
    // with item (counted without separators) chosen, or dismissed for -1.
    void NextMenu(int item) { menuChoice = item; }

    void OnMenuOpen(wxMenuEvent& event)
    {
        event.Skip();
        wxMenu* menu = event.GetMenu();
        if (!event.IsPopup() || menu == nullptr)
            return;
        ++menusShown;
        menuItems.clear();
        for (wxMenuItem* item : menu->GetMenuItems())
            menuItems.push_back(MenuItemSeen{item->GetId(), item->GetItemLabel()});
        const int choice = menuChoice;
        // The menu holds the keyboard while it is up.
        frame->CallAfter([choice] {
            wxUIActionSimulator keys;
            if (choice < 0) {
                keys.Char(WXK_ESCAPE);
                return;
            }
            for (int i = 0; i <= choice; ++i)
                keys.Char(WXK_DOWN);
            keys.Char(WXK_RETURN);
        });
    }

    std::vector<wxString> MenuLabels() const
    {
        std::vector<wxString> labels;
        for (const MenuItemSeen& item : menuItems)
            labels.push_back(item.id == wxID_SEPARATOR ? wxString("-") : item.label);
        return labels;
    }

    ConfigData* data = nullptr;
    int menuChoice = -1;
    int menusShown = 0;
    std::vector<MenuItemSeen> menuItems;
};

}  // namespace

TEST_F(NodeCommands, AddWithSixNodesFailsWithoutOpeningTheEditor)
{
    UseNodes(kMaxNodes);
    WhenModal<EditNodeDialog>([](EditNodeDialog* dialog) { Click(dialog->ButtonCancel); });
    Command(ConfigFrame::ID_MENUITEMADDNODE);
    EXPECT_EQ(DropPendingModalSteps(), 1u) << "the editor opened";
    EXPECT_EQ(Status(), "Failed to add node");
    EXPECT_EQ(data->GetNodeCount(), kMaxNodes);
    EXPECT_FALSE(data->modified);
}

TEST_F(NodeCommands, AddOpensTheNewNodeAndShowsItOnceAccepted)
{
    UseNodes(2);
    frame->NodesGrid->SetGridCursor(1, 2);
    int openedOn = -1;
    wxWindow* parent = nullptr;
    WhenModal<EditNodeDialog>([&](EditNodeDialog* dialog) {
        openedOn = dialog->ChoiceProtocol->GetSelection();
        parent = dialog->GetParent();
        Click(dialog->ButtonOK);
    });
    Command(ConfigFrame::ID_MENUITEMADDNODE);
    // A new node is a UCE Master.
    EXPECT_EQ(openedOn, PROTOCOL_UCE_MASTER - 1);
    EXPECT_EQ(parent, frame) << "the editor's parent";
    EXPECT_EQ(Status(), "Node added");
    EXPECT_EQ(data->GetNodeCount(), 3);
    EXPECT_TRUE(data->modified);
    EXPECT_EQ(frame->NodesGrid->GetCellValue(2, 0), "UCE Master");
    EXPECT_EQ(frame->NodesGrid->GetGridCursorRow(), 1);
    EXPECT_EQ(frame->NodesGrid->GetGridCursorCol(), 2);
}

TEST_F(NodeCommands, AddThenCancelRemovesTheNodeQuietlyButLeavesModifiedSet)
{
    UseNodes(2);
    const std::vector<uint8_t> before(data->image.Bytes(), data->image.Bytes() + 5 + 2 * NodeRecord::kSize);
    // The grid row the node would have taken holds a mark the refresh of
    // an accepted add would overwrite.
    frame->NodesGrid->SetCellValue(2, 0, "mark");
    WhenModal<EditNodeDialog>([](EditNodeDialog* dialog) { Click(dialog->ButtonCancel); });
    Command(ConfigFrame::ID_MENUITEMADDNODE);
    EXPECT_EQ(data->GetNodeCount(), 2);
    EXPECT_EQ(std::vector<uint8_t>(data->image.Bytes(), data->image.Bytes() + 5 + 2 * NodeRecord::kSize), before);
    EXPECT_TRUE(data->modified);
    EXPECT_EQ(Status(), kUntouched);
    EXPECT_EQ(frame->NodesGrid->GetCellValue(2, 0), "mark");
}

TEST_F(NodeCommands, DoubleClickEditsTheNodeOfTheRow)
{
    UseNodes(3);
    data->image.nodes[2] = Node(PROTOCOL_GENISYS_SLAVE, PORT_MODEM, 0);
    frame->RefreshDisplay();
    // A refresh after the edit rewrites this cell.
    frame->NodesGrid->SetCellValue(2, 0, "mark");
    int protocolShown = -1, portShown = -1;
    wxWindow* parent = nullptr;
    WhenModal<EditNodeDialog>([&](EditNodeDialog* dialog) {
        protocolShown = dialog->ChoiceProtocol->GetSelection();
        portShown = dialog->ChoicePort->GetSelection();
        parent = dialog->GetParent();
        Click(dialog->ButtonOK);
    });
    DoubleClick(2, 4);
    EXPECT_EQ(protocolShown, PROTOCOL_GENISYS_SLAVE - 1);
    EXPECT_EQ(portShown, PORT_MODEM - 1);
    EXPECT_EQ(parent, frame) << "the editor's parent";
    EXPECT_EQ(Status(), "Node edited");
    EXPECT_TRUE(data->modified);
    EXPECT_EQ(frame->NodesGrid->GetCellValue(2, 0), "Genisys Slave");

    // An empty row: the holder refuses, nothing opens.
    data->modified = false;
    WhenModal<EditNodeDialog>([](EditNodeDialog* dialog) { Click(dialog->ButtonCancel); });
    DoubleClick(4, 0);
    EXPECT_EQ(DropPendingModalSteps(), 1u) << "the editor opened on an empty row";
    EXPECT_EQ(Status(), "Failed/Aborted node edit");
    EXPECT_FALSE(data->modified);
}

TEST_F(NodeCommands, CancelledEditReportsAndChangesNothing)
{
    UseNodes(3);
    frame->NodesGrid->SetGridCursor(1, 0);
    const std::vector<uint8_t> before(data->image.Bytes(), data->image.Bytes() + ConfigImage::kSize);
    WhenModal<EditNodeDialog>([](EditNodeDialog* dialog) {
        Choose(dialog->ChoicePort, PORT_SPI - 1);
        dialog->Close();
    });
    Command(ConfigFrame::ID_MENUITEMEDITNODE);
    EXPECT_EQ(Status(), "Failed/Aborted node edit");
    EXPECT_EQ(std::vector<uint8_t>(data->image.Bytes(), data->image.Bytes() + ConfigImage::kSize), before);
    EXPECT_FALSE(data->modified);
}

TEST_F(NodeCommands, ControlAccessNodeIsEditedOrDeletedOnlyAfterYes)
{
    struct Case {
        long command;
        std::string question;
        int answer;
        bool proceeds;
    } cases[] = {
        {ConfigFrame::ID_MENUITEMEDITNODE, EditQuestion(), wxID_NO, false},
        {ConfigFrame::ID_MENUITEMEDITNODE, EditQuestion(), wxID_YES, true},
        {ConfigFrame::ID_MENUITEMDELETENODE, DeleteQuestion(), wxID_NO, false},
        {ConfigFrame::ID_MENUITEMDELETENODE, DeleteQuestion(), wxID_YES, true},
    };
    for (const Case& c : cases) {
        // A fresh window: no cell has been chosen, so node 1 is current,
        // and node 1 is the default Control node on TCP server port 23.
        frame_test::CloseFrame(frame);
        frame = nullptr;
        SetUp();
        UseNodes(2);
        ASSERT_TRUE(data->IsControlAccessNode(0));
        // Also there for the cases that must not open the editor, so such
        // a fault ends the dialog instead of hanging the test.
        bool editorOpened = false;
        WhenModal<EditNodeDialog>([&](EditNodeDialog* dialog) {
            editorOpened = true;
            Click(dialog->ButtonOK);
        });
        SeenBox box;
        {
            BoxAnswerer answer(c.answer, &box);
            Command(c.command);
        }
        EXPECT_EQ(box.shown, 1);
        EXPECT_EQ(box.message.ToStdString(), c.question);
        EXPECT_EQ(box.caption, "Varnholt Dorv Config");
        EXPECT_EQ(box.style & (wxYES_NO | wxCANCEL | wxOK | wxICON_MASK), wxYES_NO | wxICON_INFORMATION);
        const bool edit = c.command == ConfigFrame::ID_MENUITEMEDITNODE;
        EXPECT_EQ(editorOpened, edit && c.proceeds);
        DropPendingModalSteps();
        if (!c.proceeds) {
            EXPECT_EQ(Status(), kUntouched);
            EXPECT_EQ(data->GetNodeCount(), 2);
            EXPECT_FALSE(data->modified);
        } else if (edit) {
            EXPECT_EQ(Status(), "Node edited");
        } else {
            EXPECT_EQ(Status(), "Node deleted");
            EXPECT_EQ(data->GetNodeCount(), 1);
            EXPECT_EQ(frame->NodesGrid->GetCellValue(0, 0), "Host Slave");
            EXPECT_EQ(frame->NodesGrid->GetCellValue(1, 0), "");
        }
    }
}

TEST_F(NodeCommands, OtherNodesAreEditedAndDeletedWithoutAQuestion)
{
    // Node 1 as Control on another port, and node 2 with the access node's
    // very settings: neither is asked about.
    UseNodes(3);
    data->image.nodes[0] = Node(PROTOCOL_CONTROL, PORT_TCP_SERVER, 4001);
    data->image.nodes[1] = Node(PROTOCOL_CONTROL, PORT_TCP_SERVER, 23);
    frame->RefreshDisplay();

    SeenBox box;
    BoxAnswerer answer(wxID_NO, &box);
    frame->NodesGrid->SetGridCursor(0, 0);
    WhenModal<EditNodeDialog>([](EditNodeDialog* dialog) { Click(dialog->ButtonOK); });
    Command(ConfigFrame::ID_MENUITEMEDITNODE);
    EXPECT_EQ(Status(), "Node edited");

    frame->NodesGrid->SetGridCursor(1, 3);
    Command(ConfigFrame::ID_MENUITEMDELETENODE);
    EXPECT_EQ(Status(), "Node deleted");
    EXPECT_EQ(data->GetNodeCount(), 2);
    // The cursor stays on its row, which now shows the next node.
    EXPECT_EQ(frame->NodesGrid->GetGridCursorRow(), 1);
    EXPECT_EQ(frame->NodesGrid->GetCellValue(1, 0), "Host Slave");

    frame->NodesGrid->SetGridCursor(4, 0);
    data->modified = false;
    Command(ConfigFrame::ID_MENUITEMDELETENODE);
    EXPECT_EQ(Status(), "Failed to delete node");
    EXPECT_FALSE(data->modified);
    EXPECT_EQ(box.shown, 0);
}

TEST_F(NodeCommands, RightClickOnANodeMakesItCurrentAndOffersItsCommands)
{
    UseNodes(5);
    frame->NodesGrid->SetGridCursor(4, 0);
    // Third item: "&Delete node".
    NextMenu(2);
    GridEvent(wxEVT_GRID_CELL_RIGHT_CLICK, 1, 2);
    Settle();
    EXPECT_EQ(menusShown, 1);
    EXPECT_EQ(MenuLabels(), (std::vector<wxString>{"&Add node", "&Edit node...", "&Delete node"}));
    ASSERT_EQ(menuItems.size(), 3u);
    EXPECT_EQ(menuItems[0].id, ConfigFrame::ID_MENUITEMADDNODE);
    EXPECT_EQ(menuItems[1].id, ConfigFrame::ID_MENUITEMEDITNODE);
    EXPECT_EQ(menuItems[2].id, ConfigFrame::ID_MENUITEMDELETENODE);
    EXPECT_EQ(frame->NodesGrid->GetGridCursorRow(), 1);
    EXPECT_EQ(frame->NodesGrid->GetGridCursorCol(), 2);
    // Node 2 went; node 3 (port 5002) moved up into its row.
    EXPECT_EQ(Status(), "Node deleted");
    EXPECT_EQ(data->GetNodeCount(), 4);
    EXPECT_EQ(data->image.nodes[1].Word(NodeRecord::kListenPort), 5002);
}

TEST_F(NodeCommands, RightClickOnAnEmptyRowOffersOnlyAdd)
{
    UseNodes(2);
    frame->NodesGrid->SetGridCursor(1, 1);
    NextMenu(-1);
    GridEvent(wxEVT_GRID_CELL_RIGHT_CLICK, 2, 4);
    Settle();
    EXPECT_EQ(menusShown, 1);
    EXPECT_EQ(MenuLabels(), (std::vector<wxString>{"&Add node"}));
    EXPECT_EQ(frame->NodesGrid->GetGridCursorRow(), 1);
    EXPECT_EQ(frame->NodesGrid->GetGridCursorCol(), 1);
    EXPECT_EQ(Status(), kUntouched);

    // Its one item adds a node.
    NextMenu(0);
    WhenModal<EditNodeDialog>([](EditNodeDialog* dialog) { Click(dialog->ButtonOK); });
    GridEvent(wxEVT_GRID_CELL_RIGHT_CLICK, 5, 0);
    Settle();
    EXPECT_EQ(Status(), "Node added");
    EXPECT_EQ(data->GetNodeCount(), 3);
}

TEST_F(NodeCommands, ContextMenuOffersDeviceAndNodeCommandsAndHelp)
{
    UseNodes(2);
    frame->NodesGrid->SetGridCursor(1, 0);
    // Seventh item: "Node &Delete", which acts on the current row.
    NextMenu(6);
    AskForContextMenu(frame->Panel1);
    Settle();
    EXPECT_EQ(menusShown, 1);
    EXPECT_EQ(MenuLabels(), (std::vector<wxString>{"Device Get &ID", "Device &Read", "Device &Write",
                                                   "Device Re&boot", "-", "Node &Add", "Node &Edit...",
                                                   "Node &Delete", "-", "&Help..."}));
    const long ids[] = {ConfigFrame::ID_MENUITEMID,         ConfigFrame::ID_MENUITEMREAD,
                        ConfigFrame::ID_MENUITEMWRITE,      ConfigFrame::ID_MENUITEMREBOOT,
                        wxID_SEPARATOR,                     ConfigFrame::ID_MENUITEMADDNODE,
                        ConfigFrame::ID_MENUITEMEDITNODE,   ConfigFrame::ID_MENUITEMDELETENODE,
                        wxID_SEPARATOR,                     ConfigFrame::ID_MENUITEMHELP};
    ASSERT_EQ(menuItems.size(), 10u);
    for (size_t i = 0; i < menuItems.size(); ++i)
        EXPECT_EQ(menuItems[i].id, ids[i]) << i;
    EXPECT_EQ(Status(), "Node deleted");
    EXPECT_EQ(data->GetNodeCount(), 1);
}

TEST_F(NodeCommands, SelectNodeCellMovesTheCursorOnlyInsideTheGrid)
{
    UseNodes(6);
    struct Case {
        int row, col;
        int cursorRow, cursorCol;
    } cases[] = {
        {3, 2, 3, 2}, {5, 4, 5, 4}, {0, 0, 0, 0}, {6, 0, 0, 0}, {0, 5, 0, 0}, {-1, 2, 0, 0}, {2, -1, 0, 0},
    };
    for (const Case& c : cases) {
        frame->NodesGrid->SetGridCursor(0, 0);
        frame->NodesGrid->SelectBlock(0, 0, 2, 2);
        frame->SelectNodeCell(c.row, c.col);
        EXPECT_EQ(frame->NodesGrid->GetGridCursorRow(), c.cursorRow) << c.row << "," << c.col;
        EXPECT_EQ(frame->NodesGrid->GetGridCursorCol(), c.cursorCol) << c.row << "," << c.col;
        const bool moved = c.cursorRow != 0 || c.cursorCol != 0 || (c.row == 0 && c.col == 0);
        EXPECT_EQ(frame->NodesGrid->IsSelection(), !moved) << c.row << "," << c.col;
    }
}
