// The main window while a device command waits for the device: the link
// dispatches window events meanwhile, and every command that would change
// the image or open a window must do nothing, so the device's image is the
// one shown afterwards and nothing the user did in the wait is lost
// silently.  The close request still goes on, as it always did.
#include "app/ConfigFrame.h"
#include "config/ConfigData.h"
#include "frame_helpers.h"
#include "support/DeviceDouble.h"
#include "support/ModalBoxes.h"
#include "support/ScratchDirectory.h"
#include "support/TestImages.h"
#include "support/UserEvents.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/grid.h>
#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/spinctrl.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>
#include <wx/weakref.h>

#include <cstring>
#include <functional>

using frame_test::RunWithEventDuring;
using frame_test::Settle;

namespace {

bool SameImage(const ConfigImage& a, const ConfigImage& b)
{
    return std::memcmp(a.Bytes(), b.Bytes(), ConfigImage::kSize) == 0;
}

class BusyWindow : public frame_test::FrameTest {
protected:
    void SetUp() override
    {
        FrameTest::SetUp();
        ASSERT_TRUE(device.IsListening());
        ASSERT_TRUE(scratch.IsOk());
        MakeFrame()->Show();
        Settle();
        frame->DeviceIpAddress->SetValue(device.Host());
        frame->DevicePort->SetValue(wxString::Format("%u", device.Port()));
        frame->chooseFile = [this](const wxString&, const wxString&, const wxString&, const wxString&, int,
                                   int&) {
            ++selectorsShown;
            return wxString();
        };
        frame->Bind(wxEVT_MENU_OPEN, &BusyWindow::OnMenuOpen, this);

        // The window's own image: the default Control node and a second
        // node, in a file of its own, with the second node's cell current.
        ConfigData& data = *frame->configData;
        NodeRecord& second = data.image.nodes[1];
        second.bytes[NodeRecord::kProtocol] = PROTOCOL_HOST_SLAVE;
        second.SetKind(PORT_TCP_SERVER);
        second.SetWord(NodeRecord::kListenPort, 5001);
        data.image.nodeCount = 2;
        file = scratch.Path("site.vhc");
        ASSERT_TRUE(data.WriteToFile(file));
        frame->RefreshDisplay();
        frame->UpdateTitle();
        frame->NodesGrid->SetGridCursor(1, 0);

        // The device holds another image and answers the read late.
        device.SetImage(PatternImage());
        device.Script("get config", DeviceReply().Pause(1500).Answer());
    }

    // A pop-up menu that did open is noted and closed again, so the test
    // reports it instead of waiting for a user.
    void OnMenuOpen(wxMenuEvent& event)
    {
        event.Skip();
        if (!event.IsPopup())
            return;
        ++popupsShown;
        frame->CallAfter([] {
            wxUIActionSimulator keys;
            keys.Char(WXK_ESCAPE);
        });
    }

    wxString Status() const { return frame->GetStatusBar()->GetStatusText(0); }

    void Read() { Click(frame->Button1); }
    void Menu(long id) { ChooseMenuItem(frame, id); }
    void GridClick(wxEventType type, int row, int col) { CellEvent(frame->NodesGrid, type, row, col); }
    void ContextMenu() { AskForContextMenu(frame->Panel1); }

    DeviceDouble device;
    ScratchDirectory scratch{"vhc-busy-window"};
    wxString file;
    int selectorsShown = 0;
    int popupsShown = 0;
    NoUnexpectedBoxes noUnexpectedBoxes;
};

}  // namespace

// Each command comes while the Read waits.  Had one run, it would show in
// a box, an editor or a selector (all failures here), a pop-up, the status
// text, the image, the file association or the current cell.
TEST_F(BusyWindow, CommandsThatChangeTheImageOrOpenAWindowAreRefusedDuringARead)
{
    const struct {
        const char* name;
        std::function<void()> give;
    } commands[] = {
        {"File > Open", [&] { Menu(ConfigFrame::ID_MENUITEMOPEN); }},
        {"File > Save", [&] { Menu(ConfigFrame::ID_MENUITEMSAVE); }},
        {"File > Save as", [&] { Menu(ConfigFrame::ID_MENUITEMSAVEAS); }},
        {"File > Close", [&] { Menu(ConfigFrame::ID_MENUITEMCLOSE); }},
        {"File > Defaults", [&] { Menu(ConfigFrame::ID_MENUITEMDEFAULTS); }},
        {"Device > Find", [&] { Menu(ConfigFrame::ID_MENUITEMFIND); }},
        {"Node > Add", [&] { Menu(ConfigFrame::ID_MENUITEMADDNODE); }},
        {"Node > Edit", [&] { Menu(ConfigFrame::ID_MENUITEMEDITNODE); }},
        {"Node > Delete", [&] { Menu(ConfigFrame::ID_MENUITEMDELETENODE); }},
        {"double click on node 2", [&] { GridClick(wxEVT_GRID_CELL_LEFT_DCLICK, 1, 0); }},
        {"node menu of node 1", [&] { GridClick(wxEVT_GRID_CELL_RIGHT_CLICK, 0, 2); }},
        {"node menu of an empty row", [&] { GridClick(wxEVT_GRID_CELL_RIGHT_CLICK, 4, 0); }},
        {"context menu", [&] { ContextMenu(); }},
        {"Help > About", [&] { Menu(ConfigFrame::ID_MENUITEMABOUT); }},
        {"Help > Help", [&] { Menu(ConfigFrame::ID_MENUITEMHELP); }},
    };
    const ConfigImage shown = frame->configData->image;
    const wxString title = frame->GetTitle();

    int given = 0;
    RunWithEventDuring([&] { Read(); }, 300, [&] {
        for (const auto& command : commands) {
            SCOPED_TRACE(command.name);
            command.give();
            ++given;
            EXPECT_TRUE(wxIsBusy()) << "the busy cursor tells the user why nothing happens";
            EXPECT_EQ("Requesting configuration...", Status());
            EXPECT_EQ(0, selectorsShown);
            EXPECT_EQ(0, popupsShown);
            EXPECT_TRUE(SameImage(shown, frame->configData->image));
            EXPECT_FALSE(frame->configData->modified);
            EXPECT_TRUE(frame->configData->hasFile);
            EXPECT_EQ(title, frame->GetTitle());
            EXPECT_EQ(1, frame->NodesGrid->GetGridCursorRow());
            EXPECT_EQ(0, frame->NodesGrid->GetGridCursorCol());
        }
    });

    ASSERT_EQ(static_cast<int>(sizeof commands / sizeof commands[0]), given) << "all came during the wait";
    EXPECT_EQ("Configuration retreived", Status());
    EXPECT_TRUE(SameImage(device.Image(), frame->configData->image)) << "the image is the device's";
    EXPECT_EQ(1, device.Connections());

    // Once the Read has returned, the commands run again.
    Menu(ConfigFrame::ID_MENUITEMSAVEAS);
    EXPECT_EQ(1, selectorsShown);
}

// A close request in the wait still asks about the file's changes, and Yes
// saves them; the window then goes once the Read has returned.
TEST_F(BusyWindow, CloseRequestDuringAReadStillSavesTheChanges)
{
    frame->SpinCtrlDataAge->SetValue(77);
    frame->configData->modified = true;
    wxWeakRef<ConfigFrame> window(frame);

    bool asked = false;
    RunWithEventDuring([&] { Read(); }, 300, [&] {
        asked = true;
        const wxString question = wxString::Format("Do you want to save changes to \"%s\"?", file);
        wxTEST_DIALOG(Menu(ConfigFrame::ID_MENUITEMQUIT), ExpectQuestion(question, wxID_YES));
    });
    wxTheApp->ProcessIdle();

    ASSERT_TRUE(asked);
    EXPECT_EQ(nullptr, window.get()) << "the close was carried out after the Read";
    if (window.get() == nullptr)
        frame = nullptr;
    ConfigData saved;
    wxString reason;
    ASSERT_TRUE(saved.ReadFromFile(file, reason)) << reason;
    EXPECT_EQ(77, saved.image.dataAge);
    EXPECT_EQ(2, saved.image.nodeCount);
}
