// Device commands of the main window against a loopback device: what each
// command sends, shows and reports, Write's questions and its hidden MAC
// switch, and a second command refused while the first one waits.
#include "app/ConfigFrame.h"
#include "config/ConfigData.h"
#include "frame_helpers.h"
#include "config/TextForms.h"
#include "support/DeviceDouble.h"
#include "support/ModalBoxes.h"

#include "support/ScratchDirectory.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/grid.h>
#include <wx/spinctrl.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>
#include <wx/weakref.h>

#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

using frame_test::RunWithEventDuring;

namespace {

// Copies the whole image, all kSize bytes of it, into a vector, so that one EXPECT_EQ compares two
// images byte for byte and prints the contents when they differ.
std::vector<uint8_t> ImageBytes(const ConfigImage& image)
{
    return std::vector<uint8_t>(image.Bytes(), image.Bytes() + ConfigImage::kSize);
}

// A loopback port nobody listens on: every command to it fails at once.
unsigned short ClosedPort()
{
    // The double lives only until the return. Its port number is copied out first, so the caller
    // gets the number of a listener that has already gone.
    DeviceDouble gone;
    return gone.Port();
}

// An image unlike the defaults, as a device would hold it.
ConfigImage SiteImage()
{
    // The tests look for these numbers in the window after a read: a data age of 99, a log level
    // of 3, which shows as "detailed", and a log age of 12.
    ConfigData data;
    data.SetWriteProtect(1);
    data.SetDataAge(99);
    data.SetLogLevel(3);
    data.SetLogAge(12);
    // The count covers nodes[0], left as the defaults have it, and nodes[1], filled in below.
    // After a read the nodes grid therefore has text in rows 0 and 1, and row 2 is empty.
    data.image.nodeCount = 2;
    NodeRecord& node = data.image.nodes[1];
    node.bytes[NodeRecord::kProtocol] = PROTOCOL_GENISYS_MASTER;
    node.SetKind(PORT_ASYNC_SERIAL);
    node.bytes[NodeRecord::kSlaveCount] = 1;
    node.bytes[NodeRecord::kSlaveId] = 7;
    node.bytes[NodeRecord::kReadOffset] = 4;
    node.bytes[NodeRecord::kReadSize] = 2;
    // The MAC is given in single digits on purpose: the window must show it padded, as
    // 01:02:03:04:05:06. EXPECT is used because ASSERT can't stand in a function that returns a
    // value.
    EXPECT_TRUE(data.SetEthernetFromText("10.9.8.7", "255.255.0.0", "10.9.0.1", "1:2:3:4:5:6", "6100"));
    return data.image;
}

// Gives each test a shown main window pointed at its own loopback device, with Ctrl and Shift
// played by two flags in place of the real keyboard. Tests set the controls, run a handler
// directly or through a button or menu item, then compare the window, the image in configData and
// what the device received.
class DeviceCommands : public frame_test::FrameTest {
protected:
    void SetUp() override
    {
        // The base is set up before the window is made. A failed listen ends SetUp here, and the
        // test body is then not run, so no command goes out to whatever address the window starts
        // with.
        FrameTest::SetUp();
        ASSERT_TRUE(device.IsListening());
        MakeFrame()->Show();
        // The window asks this function instead of the keyboard, so a key really held during the
        // run has no effect. The flags are read at the time of the call, so a test can change them
        // between two commands; other keys read as up.
        frame->isKeyDown = [this](int key) {
            return (key == WXK_CONTROL && ctrlHeld) || (key == WXK_SHIFT && shiftHeld);
        };
        // Only ever the loopback device, before any command runs.
        frame->DeviceIpAddress->SetValue(device.Host());
        frame->DevicePort->SetValue(wxString::Format("%u", device.Port()));
    }

    wxString Status() const { return frame->GetStatusBar()->GetStatusText(0); }
    // Changes the port text and leaves the address alone, so the next command meets a refused
    // connection on the same host.
    void UseClosedPort() { frame->DevicePort->SetValue(wxString::Format("%u", ClosedPort())); }
    void Press(long id)
    {
        // The cast gives null both for an id that no window has and for a window that is not a
        // button. The ASSERT leaves Press only: the calling test goes on after such a failure.
        wxButton* button = dynamic_cast<wxButton*>(frame->FindWindow(id));
        ASSERT_NE(button, nullptr) << id;
        Click(button);
    }

    using Handler = void (ConfigFrame::*)(wxCommandEvent&);
    // GCC 12 with -fsanitize=vptr miscompiles (frame->*handler)(event) when
    // frame is a member of this fixture's base: the fixture's address is
    // loaded only on the branch taken for a virtual function, so a
    // non-virtual handler runs on whatever the register held ("member
    // access within null pointer of type 'struct FrameTest'", then a crash
    // at address 0).  Without that one check the call compiles right.
    __attribute__((no_sanitize("vptr"))) void Call(Handler handler, wxCommandEvent& event)
    {
        (frame->*handler)(event);
    }

    // Belongs to the fixture object, not to SetUp. A test that calls TearDown and SetUp itself
    // keeps the same device, with its port and its command counts.
    DeviceDouble device;
    bool ctrlHeld = false;
    bool shiftHeld = false;
    NoUnexpectedBoxes noUnexpectedBoxes;
};

}  // namespace

// The success comes first so that the ID text holds something when the failure has to empty it.
TEST_F(DeviceCommands, GetIdFillsTheIdTextOrEmptiesIt)
{
    device.SetIdentity("Varnholt Dorv unit 17, firmware 3.1");
    // Leading digits of the port text count, whatever follows them.
    frame->DevicePort->SetValue(wxString::Format("%u (bench unit)", device.Port()));
    // The handlers are called directly with a default event, and one event object serves several
    // calls.
    wxCommandEvent event;
    frame->RequestDeviceId(event);
    EXPECT_EQ("Varnholt Dorv unit 17, firmware 3.1", frame->DeviceIdText->GetValue());
    EXPECT_EQ("ID retreived", Status());
    EXPECT_EQ(1u, device.CommandCount("id"));

    UseClosedPort();
    SeenBox seen;
    // The handler blocks inside its message box, so the expected box has to be set up around the
    // call. It checks the text, answers the box and records the cursor state at that moment, which
    // can't be seen once the handler has returned.
    wxTEST_DIALOG(frame->RequestDeviceId(event),
                  ExpectError("Failed to retrieve ID from device.").Recording(&seen));
    EXPECT_TRUE(seen.busyCursor) << "the busy cursor stays over the box";
    // Checked after the box has gone: a begin of the busy cursor without its matching end on the
    // failure path would show here.
    EXPECT_FALSE(wxIsBusy());
    EXPECT_EQ("", frame->DeviceIdText->GetValue());
    EXPECT_EQ("Get ID failed", Status());
}

TEST_F(DeviceCommands, ReadShowsTheDeviceConfigurationAndKeepsTheFile)
{
    // A file is open: the read replaces the image, not the association.
    ScratchDirectory scratch;
    ASSERT_TRUE(scratch.IsOk());
    const wxString file = scratch.Path("site.vhc");
    // Writing the file also ties the configuration to it: hasFile and filePath, checked after the
    // read, were set by this call.
    ASSERT_TRUE(frame->configData->WriteToFile(file));
    frame->UpdateTitle();

    const ConfigImage site = SiteImage();
    device.SetImage(site);
    wxCommandEvent event;
    frame->ReadDevice(event);

    EXPECT_EQ("Configuration retreived", Status());
    EXPECT_TRUE(frame->configData->hasFile);
    EXPECT_EQ(file, frame->configData->filePath);
    EXPECT_EQ("Tolvane Varnholt Dorv Configuration Utility - site.vhc", frame->GetTitle());
    EXPECT_EQ(ImageBytes(site), ImageBytes(frame->configData->image));
    // The image now differs from what site.vhc holds, so the read counts as an unsaved change of
    // the open file.
    EXPECT_TRUE(frame->configData->modified);
    EXPECT_TRUE(frame->CheckBox1->GetValue());
    EXPECT_EQ(99, frame->SpinCtrlDataAge->GetValue());
    EXPECT_EQ(3, frame->SpinCtrlSdLogLevel->GetValue());
    EXPECT_EQ("detailed", frame->TextCtrlLogText->GetValue());
    EXPECT_EQ(12, frame->SpinCtrlLogAge->GetValue());
    // The texts are, in order, IP address, mask, gateway and port, with the MAC in TextCtrl6. The
    // strings are those given to SetEthernetFromText, apart from the padded MAC.
    EXPECT_EQ("10.9.8.7", frame->TextCtrl1->GetValue());
    EXPECT_EQ("255.255.0.0", frame->TextCtrl2->GetValue());
    EXPECT_EQ("10.9.0.1", frame->TextCtrl3->GetValue());
    EXPECT_EQ("6100", frame->TextCtrl4->GetValue());
    EXPECT_EQ("01:02:03:04:05:06", frame->TextCtrl6->GetValue());
    // Grid rows count from 0 as the nodes array does: row 1 is the master node of SiteImage, and
    // row 2 is the first one past its nodeCount of 2.
    EXPECT_NE("", frame->NodesGrid->GetCellValue(1, 0));
    EXPECT_EQ("", frame->NodesGrid->GetCellValue(2, 0));
    EXPECT_EQ("Node 2", frame->GridMemory->GetCellValue(4, 0));
}

TEST_F(DeviceCommands, FailedReadClearsTheSettingsAndTheNodes)
{
    // A good read first fills the controls. Without it, texts that had been empty all along could
    // pass for cleared ones.
    device.SetImage(SiteImage());
    wxCommandEvent event;
    frame->ReadDevice(event);
    ASSERT_EQ("Configuration retreived", Status());

    // A reply whose checksum does not match.
    Bytes reply = DeviceDouble::ConfigReply(SiteImage());
    // Flipping the lowest bit changes the byte whatever its value, while the length of the reply
    // and its other bytes stay as a real answer has them.
    reply[20] ^= 0x01;
    device.Script("get config", DeviceReply().Line(reply));
    SeenBox seen;
    wxTEST_DIALOG(frame->ReadDevice(event),
                  ExpectError("Failed to retrieve config from device.\r\n\r\nData corrupted (1)").Recording(&seen));
    EXPECT_TRUE(seen.busyCursor);
    EXPECT_FALSE(wxIsBusy());
    EXPECT_EQ("Configuration read failed", Status());
    EXPECT_FALSE(frame->CheckBox1->GetValue());
    // The text is compared, not GetValue: a spin control has a number even while its text is
    // empty, so GetValue could not tell a cleared control from one showing a value.
    EXPECT_EQ("", frame->SpinCtrlDataAge->GetTextValue());
    EXPECT_EQ("", frame->SpinCtrlSdLogLevel->GetTextValue());
    EXPECT_EQ("", frame->SpinCtrlLogAge->GetTextValue());
    for (wxTextCtrl* text : {frame->TextCtrl1, frame->TextCtrl2, frame->TextCtrl3, frame->TextCtrl4, frame->TextCtrl6})
        EXPECT_EQ("", text->GetValue()) << text->GetName();
    // Goes over the whole grid and not just the two rows the read had filled, so leftovers in any
    // column are found.
    for (int row = 0; row < frame->NodesGrid->GetNumberRows(); ++row)
        for (int column = 0; column < frame->NodesGrid->GetNumberCols(); ++column)
            EXPECT_EQ("", frame->NodesGrid->GetCellValue(row, column)) << row << "," << column;
    // Left as they were: the memory usage and the log-level word.
    EXPECT_EQ("Node 2", frame->GridMemory->GetCellValue(4, 0));
    EXPECT_EQ("detailed", frame->TextCtrlLogText->GetValue());
}

// The settings a failed read empties are the window showing nothing, not
// an edit of the user's: the close asks about them only once settings are
// typed in again, and Yes then keeps those in the file.
TEST_F(DeviceCommands, AfterAFailedReadOnlySettingsTypedAgainAreOfferedForSaving)
{
    // Both passes start alike, with a saved file and a failed read, and differ in whether settings
    // are typed before the close.
    for (const bool typed : {false, true}) {
        SCOPED_TRACE(typed ? "IP settings typed again" : "nothing typed");
        // Each pass closes its window, so each needs a new one. The first pass drops the window
        // that the test framework's own SetUp call has just made.
        TearDown();
        SetUp();
        ScratchDirectory scratch;
        ASSERT_TRUE(scratch.IsOk());
        const wxString file = scratch.Path("site.vhc");
        ASSERT_TRUE(frame->configData->WriteToFile(file));
        // Kept from before the failed read, to prove at the end that a close without a question
        // wrote nothing to the file.
        const std::vector<uint8_t> fileImage = ImageBytes(frame->configData->image);
        UseClosedPort();
        wxCommandEvent event;
        // Any error text will do here; the wording of a failed read is checked in the test before
        // this one.
        wxTEST_DIALOG(frame->ReadDevice(event), ExpectError("").AnyMessage());
        ASSERT_EQ("", frame->TextCtrl1->GetValue());
        // The core of the case: emptying the controls has raised change events or not, but the
        // configuration must not count as edited when the user starts to type.
        ASSERT_FALSE(frame->configData->modified);
        if (typed) {
            Type(frame->TextCtrl1, "10.1.1.1");
            Type(frame->TextCtrl2, "255.255.255.0");
            Type(frame->TextCtrl3, "10.1.1.254");
            Type(frame->TextCtrl4, "6003");
            // The question names the file by its full path, unlike the window title, which shows
            // the bare file name.
            const wxString question = "Do you want to save changes to \"" + file + "\"?";
            wxTEST_DIALOG(frame->QuitApplication(event), ExpectQuestion(question, wxID_YES));
        } else {
            // The focus passing through the emptied spin controls puts
            // the values they kept back into their texts: still no edit.
            for (wxWindow* control : std::initializer_list<wxWindow*>{
                     frame->SpinCtrlDataAge, frame->SpinCtrlSdLogLevel, frame->SpinCtrlLogAge, frame->TextCtrl1}) {
                control->SetFocus();
                frame_test::Settle();
            }
            // Called with no expected box around it, because here the close must not ask anything.
            frame->QuitApplication(event);
        }
        // Has to be asked before the idle call below, which deletes windows scheduled for
        // destruction and leaves the frame pointer dangling.
        EXPECT_TRUE(wxTheApp->IsScheduledForDestruction(frame)) << "the window closes";
        wxTheApp->ProcessIdle();
        // The window is deleted by now. The null keeps the next TearDown, whether called by the
        // loop or by the framework, from using the old pointer.
        frame = nullptr;

        // A separate object reads the file back, so the check sees what is on disk and not what
        // the closed window had in memory.
        ConfigData saved;
        wxString reason;
        ASSERT_TRUE(saved.ReadFromFile(file, reason)) << reason;
        if (typed) {
            wxString ip, mask, gateway, mac, port;
            saved.GetEthernetText(ip, mask, gateway, mac, port);
            EXPECT_EQ("10.1.1.1", ip);
        } else {
            EXPECT_EQ(fileImage, ImageBytes(saved.image)) << "the file was not touched";
        }
    }
}

TEST_F(DeviceCommands, WriteSendsExactlyTheImageBuiltFromTheWindow)
{
    // The values go into the controls only. The image in configData still has the old ones until
    // WriteDevice collects them.
    frame->SpinCtrlDataAge->SetValue(77);
    frame->SpinCtrlSdLogLevel->SetValue(1);
    frame->SpinCtrlLogAge->SetValue(200);
    frame->TextCtrl1->SetValue("172.16.5.4");
    frame->TextCtrl2->SetValue("255.255.255.128");
    frame->TextCtrl3->SetValue("172.16.5.1");
    frame->TextCtrl4->SetValue("6010");
    // Starts as a copy taken before the write, then gets the same changes by hand. Bytes the
    // window has no business changing, such as those of the nodes, must therefore arrive at the
    // device unchanged.
    ConfigImage expected = frame->configData->image;
    expected.dataAge = 77;
    expected.logLevel = 1;
    expected.logAge = 200;
    // Outside MAC editing the device always gets an all-zero MAC.
    ASSERT_TRUE(EthernetBlockFromTexts(expected.ethernet, "172.16.5.4", "255.255.255.128", "172.16.5.1",
                                       "0:0:0:0:0:0", "6010"));

    wxCommandEvent event;
    frame->WriteDevice(event);
    EXPECT_EQ("Configuration sent and acknowledged", Status());
    ASSERT_EQ(1u, device.CommandCount("set config"));
    EXPECT_EQ(ImageBytes(expected), ImageBytes(device.Image()));
    // The device got a zero MAC, yet the window goes on showing the MAC it had before the write.
    EXPECT_EQ("F0:F1:F2:F3:F4:F5", frame->TextCtrl6->GetValue()) << "the window is not refreshed";
}

TEST_F(DeviceCommands, FailedWriteReportsTheReason)
{
    // Nothing answers on this port, so the box must end with the reason the link gives, after the
    // general sentence and a blank line.
    UseClosedPort();
    SeenBox seen;
    wxCommandEvent event;
    wxTEST_DIALOG(frame->WriteDevice(event),
                  ExpectError("Failed to send configuration to device or get acknowledge from device.\r\n\r\n"
                              "No/Invalid response")
                      .Recording(&seen));
    EXPECT_TRUE(seen.busyCursor);
    EXPECT_FALSE(wxIsBusy());
    EXPECT_EQ("Configuration write failed", Status());
}

TEST_F(DeviceCommands, WriteWithRefusedIpTextsStopsAfterTheBox)
{
    frame->SetStatusText("before", 0);
    // Set together with a bad gateway to show the order of work: the general settings are copied
    // into the image before the Ethernet texts are checked, so 88 stays there although the write
    // stops.
    frame->SpinCtrlDataAge->SetValue(88);
    frame->TextCtrl3->SetValue("1.2.3");
    wxCommandEvent event;
    SeenBox seen;
    wxTEST_DIALOG(frame->WriteDevice(event),
                  ExpectError("The Ethernet configuration looks invalid").Recording(&seen));
    // The refusal comes before the device is involved, so no busy cursor is up yet. Counting
    // connections, not commands, shows that the device was not even contacted.
    EXPECT_FALSE(seen.busyCursor);
    EXPECT_EQ("before", Status());
    EXPECT_EQ(0, device.Connections());
    EXPECT_EQ(88, frame->configData->image.dataAge) << "the general settings are already in the image";
}

// Each question stops the write on No and lets it go on on Yes; both can
// come one after the other.  The settings copy stays whatever the answer.
TEST_F(DeviceCommands, WriteAsksBeforeAConfigurationThatCouldLockTheUserOut)
{
    const wxString noControl =
        "There is no Control protocol on TCP server port 23.\n\n"
        "If you write this configuration you may no longer be able to reconfigure the device. "
        "You will have to do a factory reset to make changes.\n\nDo you want to continue?";
    const wxString writeProtect =
        "This configuration is set to write protect.\n\n"
        "If you write this configuration you may no longer be able to reconfigure the device. "
        "You will have to do a factory reset to make changes.\n\nDo you want to continue?";
    // Port 23 on the first node avoids the Control question and port 4001 raises it; the check box
    // raises the other one. When both apply, Control comes first, and a No to it means the second
    // is not shown.
    const struct {
        const char* name;
        unsigned short controlPort;
        bool writeProtected;
        int firstAnswer;   // to the first question shown
        int secondAnswer;  // 0: no second question expected
        bool sent;
    } cases[] = {
        {"Control on port 4001, No", 4001, false, wxID_NO, 0, false},
        {"Control on port 4001, Yes", 4001, false, wxID_YES, 0, true},
        {"write protect, No", 23, true, wxID_NO, 0, false},
        {"write protect, Yes", 23, true, wxID_YES, 0, true},
        {"both, Yes then No", 4001, true, wxID_YES, wxID_NO, false},
        {"both, Yes then Yes", 4001, true, wxID_YES, wxID_YES, true},
        {"both, No at once", 4001, true, wxID_NO, 0, false},
    };
    // The device counts over the whole test, so the expectation is a running total: after the
    // seven cases in turn it is 0, 1, 1, 2, 2, 3, 3.
    int expectedWrites = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        frame->configData->image.nodes[0].SetWord(NodeRecord::kListenPort, c.controlPort);
        // The order matters: the refresh loads the controls from the image and would undo a check
        // box set earlier, and modified is cleared after it so that the later check sees the
        // effect of this case alone.
        frame->RefreshDisplay();
        frame->configData->modified = false;
        frame->CheckBox1->SetValue(c.writeProtected);
        const wxString first = c.controlPort != 23 ? noControl : writeProtect;
        wxCommandEvent event;
        if (c.secondAnswer != 0) {
            // Expected boxes are used up in the order given, so this also fixes which question
            // comes first.
            wxTEST_DIALOG(frame->WriteDevice(event), ExpectQuestion(first, c.firstAnswer),
                          ExpectQuestion(writeProtect, c.secondAnswer));
        } else {
            wxTEST_DIALOG(frame->WriteDevice(event), ExpectQuestion(first, c.firstAnswer));
        }
        if (c.sent)
            ++expectedWrites;
        EXPECT_EQ(static_cast<size_t>(expectedWrites), device.CommandCount("set config"));
        // Checked for No as well: the check box has reached the image before the question is
        // answered, and the configuration counts as modified even if nothing was sent.
        EXPECT_EQ(c.writeProtected ? 1 : 0, frame->configData->image.writeProtect);
        EXPECT_TRUE(frame->configData->modified);
        // After a No the device still holds the image of an earlier case, so its write protection
        // says something about this case only when a write went out.
        if (c.sent) {
            EXPECT_EQ("Configuration sent and acknowledged", Status());
            EXPECT_EQ(c.writeProtected ? 1 : 0, device.Image().writeProtect);
        }
    }
}

TEST_F(DeviceCommands, CtrlShiftWriteTogglesMacEditingAndSendsNothing)
{
    frame->SetStatusText("before", 0);
    // Both keys stay down for the handler call and for the menu command after it, so the first
    // switches MAC editing on and the second switches it off again.
    ctrlHeld = shiftHeld = true;
    wxCommandEvent event;
    frame->WriteDevice(event);
    EXPECT_TRUE(frame->macEditing);
    EXPECT_TRUE(frame->TextCtrl6->IsEnabled());
    // The menu item and the context menu reach the same handler.
    ChooseMenuItem(frame, ConfigFrame::ID_MENUITEMWRITE);
    EXPECT_FALSE(frame->macEditing);
    EXPECT_FALSE(frame->TextCtrl6->IsEnabled());
    EXPECT_EQ(0, device.Connections());
    EXPECT_EQ("before", Status());

    // Ctrl or Shift alone is an ordinary write.
    for (const bool ctrl : {true, false}) {
        // One pass has Ctrl alone, the other Shift alone. With no connection made before the loop,
        // the total of two writes after it means that each pass sent one.
        ctrlHeld = ctrl;
        shiftHeld = !ctrl;
        frame->WriteDevice(event);
        EXPECT_FALSE(frame->macEditing);
    }
    EXPECT_EQ(2u, device.CommandCount("set config"));
}

TEST_F(DeviceCommands, MacTypedInMacEditingModeReachesTheDevice)
{
    ctrlHeld = shiftHeld = true;
    Press(ConfigFrame::ID_BUTTON2);
    // The keys must be released before the second press, or it would switch MAC editing off again
    // instead of sending the typed address.
    ctrlHeld = shiftHeld = false;
    frame->TextCtrl6->SetValue("00:1A:2B:3C:4D:5E");
    Press(ConfigFrame::ID_BUTTON2);
    ASSERT_EQ(1u, device.CommandCount("set config"));
    const uint8_t mac[6] = {0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0x5E};
    // Compares the six raw bytes, since the address starts with a zero byte and a string
    // comparison would end there.
    EXPECT_EQ(0, std::memcmp(mac, device.Image().ethernet.macAddress, 6));
}

TEST_F(DeviceCommands, SetClockAndRebootReportTheAcknowledgement)
{
    // A null box marks a case that must succeed without any message; the others point at a closed
    // port and name the error expected.
    const struct {
        const char* name;
        Handler handler;
        const char* word;
        bool reachable;
        const char* status;
        const char* box;
    } cases[] = {
        {"set clock", &ConfigFrame::SetDeviceClock, "set time", true, "Set time command sent and acknowledged",
         nullptr},
        {"set clock fails", &ConfigFrame::SetDeviceClock, "set time", false, "Failed to send time set command",
         "Failed to send time set command to device or get acknowledge from device."},
        {"reboot", &ConfigFrame::RebootDevice, "reboot", true, "Reboot command sent and acknowledged", nullptr},
        {"reboot fails", &ConfigFrame::RebootDevice, "reboot", false, "Failed to send reboot command",
         "Failed to send reboot to device or get acknowledge from device."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Set in each case, because a failing case leaves the closed port in the window and the
        // next one needs the device again.
        frame->DevicePort->SetValue(c.reachable ? wxString::Format("%u", device.Port())
                                                : wxString::Format("%u", ClosedPort()));
        // Counted before the command so that the check is for one more of this word, whatever has
        // been received so far.
        const size_t before = device.CommandCount(c.word);
        const std::vector<uint8_t> image = ImageBytes(frame->configData->image);
        wxCommandEvent event;
        if (c.box != nullptr) {
            SeenBox seen;
            wxTEST_DIALOG(Call(c.handler, event), ExpectError(c.box).Recording(&seen));
            EXPECT_TRUE(seen.busyCursor);
        } else {
            Call(c.handler, event);  // no question comes first
            EXPECT_EQ(before + 1, device.CommandCount(c.word));
        }
        EXPECT_FALSE(wxIsBusy());
        EXPECT_EQ(c.status, Status());
        // Neither command may alter the configuration, on success or on failure.
        EXPECT_EQ(image, ImageBytes(frame->configData->image));
    }
}

// The link dispatches window events while it waits, so buttons, menu items
// and accelerators can reach a device handler during another command.
TEST_F(DeviceCommands, SecondCommandIsRefusedWhileTheFirstWaits)
{
    device.SetImage(SiteImage());
    // The answer is held back 1500 ms and the other commands are tried after 400 ms, which leaves
    // about 1100 ms in which the first is still waiting.
    device.Script("get config", DeviceReply().Pause(1500).Answer());
    // Includes ID_BUTTON1, the button of the read that is already waiting: the same command is
    // refused a second time just as the others are.
    const long buttons[] = {ConfigFrame::ID_BUTTON3, ConfigFrame::ID_BUTTON1, ConfigFrame::ID_BUTTON2,
                            ConfigFrame::ID_BUTTON5, ConfigFrame::ID_BUTTON4};
    const long menuItems[] = {ConfigFrame::ID_MENUITEMID, ConfigFrame::ID_MENUITEMREAD,
                              ConfigFrame::ID_MENUITEMWRITE, ConfigFrame::ID_MENUITEMSETCLOCK,
                              ConfigFrame::ID_MENUITEMREBOOT};

    // Together with the -1 below, tells a run in which the second commands were never tried from
    // one in which they were refused.
    bool attempted = false;
    int connectionsDuringWait = -1;
    wxString statusAfterRefusals;
    RunWithEventDuring([&] { Press(ConfigFrame::ID_BUTTON1); }, 400, [&] {
        attempted = true;
        for (const long id : buttons)
            Press(id);
        for (const long id : menuItems)
            ChooseMenuItem(frame, id);
        // Taken inside the wait, because the finished read changes the status text. The values are
        // compared after the read has returned.
        connectionsDuringWait = device.Connections();
        statusAfterRefusals = Status();
    });

    ASSERT_TRUE(attempted) << "the second commands came while the first one waited";
    // The one connection is that of the waiting read. The status must still be the read's own, so
    // a refusal does not write over it either.
    EXPECT_EQ(1, connectionsDuringWait);
    EXPECT_EQ("Requesting configuration...", statusAfterRefusals);
    EXPECT_EQ("Configuration retreived", Status());
    EXPECT_EQ(99, frame->SpinCtrlDataAge->GetValue());
    EXPECT_EQ(1, device.Connections());
    EXPECT_EQ(1u, device.Commands().size());
    EXPECT_FALSE(frame->deviceBusy);

    // Once the first has returned, the next command runs as usual.
    Press(ConfigFrame::ID_BUTTON3);
    EXPECT_EQ("ID retreived", Status());
}

// Closing the window during a command must not pull the window and its
// holder away under the command: the toolkit's idle time, which deletes
// closed windows, comes inside the link's wait.
TEST_F(DeviceCommands, WindowClosedDuringACommandGoesWhenTheCommandHasReturned)
{
    device.SetImage(SiteImage());
    device.Script("get config", DeviceReply().Pause(1200).Answer());
    // Turns null by itself when the window is destroyed, so the test can ask whether it is still
    // there without touching a deleted object.
    wxWeakRef<ConfigFrame> window(frame);

    bool closeRequested = false;
    // Starts with the failing value: the test passes only if the code after the press ran and
    // found the window alive.
    bool goneDuringCommand = true;
    bool scheduledAfterCommand = false;
    wxString statusAfterCommand;
    RunWithEventDuring(
        [&] {
            // Returns once the read has ended, about 900 ms after the close was asked for. The
            // frame is used below only if the weak reference shows that it still exists.
            Press(ConfigFrame::ID_BUTTON1);
            goneDuringCommand = window.get() == nullptr;
            if (!goneDuringCommand) {
                statusAfterCommand = Status();
                scheduledAfterCommand = wxTheApp->IsScheduledForDestruction(frame);
            }
        },
        300,
        [&] {
            closeRequested = true;
            ChooseMenuItem(frame, ConfigFrame::ID_MENUITEMQUIT);
        });
    // With the command over, an idle pass may delete the window; the weak reference must be null
    // after it.
    wxTheApp->ProcessIdle();

    ASSERT_TRUE(closeRequested);
    EXPECT_FALSE(goneDuringCommand);
    EXPECT_EQ("Configuration retreived", statusAfterCommand);
    EXPECT_TRUE(scheduledAfterCommand) << "the close was carried out, not refused";
    EXPECT_EQ(nullptr, window.get());
    // Cleared only if the window has really gone. If it is still there, the pointer stays valid
    // for the fixture's teardown.
    if (window.get() == nullptr)
        frame = nullptr;
}
