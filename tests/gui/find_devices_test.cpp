// The discovery dialog against real TCP servers on loopback addresses.
// Every scan here is of 127.0.0.x, port 23, inside a network namespace of
// this program's own (see the environment below).
#include "app/ConfigFrame.h"
#include "app/FindDevices.h"

#include "support/DeviceDouble.h"
#include "support/GuiScript.h"
#include "support/PrivateNetwork.h"
#include "support/UserEvents.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/textctrl.h>
#include <wx/toplevel.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Taken from the dialog itself, so the doubles listen where it probes even if that number changes.
const unsigned short kPort = FindDevices::kProbePort;
// Compared character for character with the log, so a change of wording in the dialog must be made
// here too. The escape leaves a single backslash before 24.
const wxString kRefused =
    "IP range does not look valid.\nOnly scanning of 255.255.255.0 (\\24) subnets is supported\n";
const wxString kDone = "Scanning done\n";
// Milliseconds a script may take. Each Start call also gets a handler that ends the dialog, or a
// step whose condition never comes true would leave ShowModal waiting for good.
const int kBailOutMs = 30000;

// Other test programs may run beside this one; a scan of the whole
// 127.0.0.x range must meet only the hosts made here.
class PrivateNetwork : public ::testing::Environment {
public:
    // Runs once, before the first test. A failure here is only noted: the tests still run, but
    // then a listener on port 23 that belongs to another program can change their results.
    void SetUp() override
    {
        if (!EnterPrivateNetwork())
            std::fprintf(stderr, "note: no network namespace of its own; scanning the current one\n");
    }
};
// Registered while statics are initialised, which is before the tests are run. Google Test owns
// the environment from here on and deletes it, so nothing may delete it through this pointer.
const auto* const privateNetwork = ::testing::AddGlobalTestEnvironment(new PrivateNetwork);

wxString Started(const char* subnet)
{
    return wxString::Format("Scanning started, %s.1-254 ...\n", subnet);
}

wxString LogOf(FindDevices& dialog)
{
    return dialog.TextCtrlLog->GetValue();
}

// True once the log grew past before and ends where a press of Scan ends.
bool ScanOver(FindDevices& dialog, const wxString& before)
{
    const wxString log = LogOf(dialog);
    // The ending alone is not enough: the log keeps earlier blocks, so after one finished scan it
    // already ends in "Scanning done" when the next press comes. The growth in length tells the
    // new ending from the old one.
    return log.length() > before.length() && (log.EndsWith(kDone) || log.EndsWith(kRefused));
}

// Shows the dialog modally, presses Scan once for each text (set first) and
// waits for that press to be over, then presses Cancel.  The log at the end.
wxString RunScans(FindDevices& dialog, const std::vector<wxString>& texts)
{
    TimedScript script;
    // Shared by all the steps, which run later, inside ShowModal. It holds the log as it was just
    // before the latest press.
    auto before = std::make_shared<wxString>();
    for (const wxString& text : texts) {
        // The log is read before the press, so a refusal, which adds its text without any scan,
        // still counts as growth. The text is captured by value, one for each step.
        script.Step([&dialog, text, before] {
            dialog.TextCtrlSubnet->SetValue(text);
            *before = LogOf(dialog);
            QueueClick(dialog.ButtonRun);
        });
        // Has nothing to do itself; it only holds back the next press, or the Cancel, until this
        // one is over.
        script.Step([&dialog, before] { return ScanOver(dialog, *before); }, [] {});
    }
    script.Step([&dialog] { Click(dialog.ButtonCancel); });
    script.Start(kBailOutMs, [&dialog] { dialog.EndModal(-1); });
    // Cancel ends the dialog with 0 and the bail-out with -1, so a script that got stuck fails
    // here instead of passing with half a log.
    EXPECT_EQ(dialog.ShowModal(), 0);
    EXPECT_TRUE(script.Finished());
    return LogOf(dialog);
}

// How one host of the scanned subnet treats the probe.
using HostSetup = std::function<void(DeviceDouble&)>;

// The line is copied into the returned function, which may therefore be called after the argument
// is gone.
HostSetup Identity(const std::string& line)
{
    return [line](DeviceDouble& host) { host.SetIdentity(line); };
}

// Sets the raw reply to the probe, for hosts whose answer is not a plain identity line: none at
// all, one without a line end, or a hang-up.
HostSetup Answers(const DeviceReply& reply)
{
    return [reply](DeviceDouble& host) { host.Script("id", reply); };
}

// An empty reply: the host accepts the connection and takes the probe but sends nothing, which
// keeps a scan in its reply wait. Several tests use that wait as the moment to act.
HostSetup Silent()
{
    return Answers(DeviceReply());
}

// A host of the subnet, on the port every host is probed at.
std::unique_ptr<DeviceDouble> Host(const char* address, const HostSetup& setup)
{
    // A double that could not take its address is still returned, so callers check IsListening
    // before they scan.
    std::unique_ptr<DeviceDouble> host(new DeviceDouble(address, kPort));
    setup(*host);
    return host;
}

// One entry for each connection, holding the bytes received on it. This is a single connection
// that carried the probe and nothing more.
const std::vector<Bytes> kOneProbe = {BytesOf("id\r\n")};

// The discovery dialog the Find command has open, if any.
FindDevices* OpenDialog()
{
    FindDevices* found = nullptr;
    // The Find command makes its dialog itself and hands out no pointer, so it is looked up among
    // the open top-level windows. The result is not owned and is valid only while that dialog
    // exists.
    for (wxWindow* window : wxTopLevelWindows) {
        if (auto* dialog = dynamic_cast<FindDevices*>(window))
            found = dialog;
    }
    return found;
}

}  // namespace

TEST(FindDevices, ListsOnlyHostsThatAnswerAsADeviceInHostOrder)
{
    auto telnet = [](DeviceDouble& host) {
        // The literal is split on purpose: D, e and b are hex digits, and joined to the text the
        // last escape would run on into "Debian".
        host.SetGreeting(BytesOf("\xff\xfd\x18\xff\xfd\x20" "Debian GNU/Linux 12\r\nlogin: "));
        host.Script("id", DeviceReply().Send("\r\nLogin incorrect\r\nlogin: "));
    };
    auto late = [](DeviceDouble& host) {
        host.SetIdentity("Varnholt Dorv late");
        // The pause makes .25 answer after .31, while the expected log still has .25 first. A list
        // in order of arrival would fail.
        host.Script("id", DeviceReply().Pause(400).Answer());
    };
    auto greeter = [](DeviceDouble& host) {
        host.SetGreeting(BytesOf("Hello\r\n"));
        host.SetIdentity("Varnholt Dorv V1.00");
    };
    struct HostCase {
        const char* what;
        const char* address;
        HostSetup setup;
        const char* listedAs;  // nullptr: not listed
    };
    // Rows must stay in ascending order of address, because the expected log is built from them in
    // this order.
    const HostCase cases[] = {
        {"first host", "127.0.0.1", Identity("Varnholt Dorv first"), "Varnholt Dorv first"},
        {"device", "127.0.0.20", Identity("Varnholt Dorv V2.01 build 7"), "Varnholt Dorv V2.01 build 7"},
        {"telnet banner", "127.0.0.21", telnet, nullptr},
        {"silent listener", "127.0.0.22", Silent(), nullptr},
        {"greeting discarded before the probe", "127.0.0.23", greeter, "Varnholt Dorv V1.00"},
        {"answers last, listed before .31", "127.0.0.25", late, "Varnholt Dorv late"},
        {"answers first", "127.0.0.31", Identity("Varnholt Dorv early"), "Varnholt Dorv early"},
        {"identity in other case", "127.0.0.33", Identity("varnholt dorv V1"), nullptr},
        {"shorter than the identity", "127.0.0.34", Identity("Varnholt Dor"), nullptr},
        {"no carriage return", "127.0.0.35", Answers(DeviceReply().Send("Varnholt Dorv no end")),
         "Varnholt Dorv no end"},
        {"cut at the first carriage return", "127.0.0.36", Answers(DeviceReply().Send("Varnholt Dorv A\rB\r\n")),
         "Varnholt Dorv A"},
        {"hangs up", "127.0.0.37", Answers(DeviceReply().Close()), nullptr},
        {"identity alone", "127.0.0.200", Identity("Varnholt Dorv"), "Varnholt Dorv"},
        {"last host", "127.0.0.254", Identity("Varnholt Dorv last"), "Varnholt Dorv last"},
        {"broadcast address, not a host", "127.0.0.255", Identity("Varnholt Dorv none"), nullptr},
    };
    // Keeps the hosts listening until the checks after the scan, and at the same index as their
    // rows in cases.
    std::vector<std::unique_ptr<DeviceDouble>> hosts;
    wxString expected = Started("127.0.0");
    for (const HostCase& host : cases) {
        hosts.push_back(Host(host.address, host.setup));
        // Without this, a host that never listened would pass as one that is rightly not listed.
        ASSERT_TRUE(hosts.back()->IsListening()) << host.address;
        if (host.listedAs != nullptr)
            expected += wxString::Format("%s - %s\n", host.address, host.listedAs);
    }
    expected += kDone;

    FindDevices dialog(nullptr);
    // The whole log is compared, so an extra line for a host with no listedAs fails as surely as a
    // missing one.
    EXPECT_EQ(RunScans(dialog, {"127.0.0."}), expected);

    for (size_t i = 0; i < hosts.size(); ++i) {
        // The scan covers 1 to 254, so .255 must see no connection at all: an empty list, not a
        // list with one empty stream. The hosts left out of the log were still probed once.
        const bool inRange = std::string(cases[i].address) != "127.0.0.255";
        // One connection, and the probe raw and once, whatever the host sent first.
        EXPECT_EQ(hosts[i]->Streams(), inRange ? kOneProbe : std::vector<Bytes>()) << cases[i].what;
    }
}

TEST(FindDevices, RefusesTextsThatAreNotThreeNumbers)
{
    // Listens at the address one of the texts below spells out in full, so taking that text for a
    // single host would show up as a connection.
    std::unique_ptr<DeviceDouble> named = Host("127.0.0.5", Identity("Varnholt Dorv V1"));
    ASSERT_TRUE(named->IsListening());
    // Too few numbers, too many, nothing at all, an empty number in the middle, and a letter in
    // front of a good subnet.
    const std::vector<wxString> texts = {"192.168", "127.0.0.5", "", "127.0.0.5.", "127..0", "x127.0.0", "127"};

    FindDevices dialog(nullptr);
    wxString expected;
    for (size_t i = 0; i < texts.size(); ++i)
        expected += kRefused;
    EXPECT_EQ(RunScans(dialog, texts), expected);
    EXPECT_EQ(named->Connections(), 0);
}

TEST(FindDevices, EachScanAppendsItsOwnBlockToTheLog)
{
    std::unique_ptr<DeviceDouble> device = Host("127.0.0.20", Identity("Varnholt Dorv V3"));
    ASSERT_TRUE(device->IsListening());
    const wxString block = Started("127.0.0") + "127.0.0.20 - Varnholt Dorv V3\n" + kDone;

    FindDevices dialog(nullptr);
    // Without the trailing dot, after a refused text, with white space.
    EXPECT_EQ(RunScans(dialog, {"127.0.0", "192.168", " 127.0.0."}), block + kRefused + block);
    // Three presses but two scans: the refused text in between connects to nothing.
    EXPECT_EQ(device->Connections(), 2);
}

TEST(FindDevices, SubnetNumberOutOfRangeReachesNoHost)
{
    // The socket layer would take an address it cannot read as this
    // machine, where these listen.
    std::unique_ptr<DeviceDouble> first = Host("127.0.0.1", Identity("Varnholt Dorv V1"));
    std::unique_ptr<DeviceDouble> other = Host("127.0.0.9", Identity("Varnholt Dorv V1"));
    ASSERT_TRUE(first->IsListening() && other->IsListening());

    FindDevices dialog(nullptr);
    // 256 gets past the check for three numbers, so the log shows a scan that starts and ends
    // normally and finds no host.
    EXPECT_EQ(RunScans(dialog, {"127.0.256"}), Started("127.0.256") + kDone);
    EXPECT_EQ(first->Connections() + other->Connections(), 0);
}

TEST(FindDevices, ScanPressedWhileAScanRunsDoesNothing)
{
    std::unique_ptr<DeviceDouble> device = Host("127.0.0.20", Identity("Varnholt Dorv V3"));
    // Never answers, so the scan stays in its reply wait long enough for the second press to fall
    // into it.
    std::unique_ptr<DeviceDouble> silent = Host("127.0.0.22", Silent());
    ASSERT_TRUE(device->IsListening() && silent->IsListening());

    FindDevices dialog(nullptr);
    TimedScript script;
    script.Step([&] {
        dialog.TextCtrlSubnet->SetValue("127.0.0.");
        QueueClick(dialog.ButtonRun);
    });
    // In the reply wait, which lets input through.
    script.Step([&] { return silent->CommandCount("id") == 1; },
                [&] {
                    // A valid subnet again, so that a second scan, if one started, would leave its
                    // own block in the log and a second connection at each host.
                    dialog.TextCtrlSubnet->SetValue("127.0.0.");
                    Click(dialog.ButtonRun);
                    // Pressed both directly and through the queue; neither may start a scan, now
                    // or once the running one is over.
                    QueueClick(dialog.ButtonRun);
                });
    script.Step([&] { return LogOf(dialog).EndsWith(kDone); }, [&] { Click(dialog.ButtonCancel); });
    script.Start(kBailOutMs, [&] { dialog.EndModal(-1); });
    EXPECT_EQ(dialog.ShowModal(), 0);
    EXPECT_TRUE(script.Finished());

    EXPECT_EQ(LogOf(dialog), Started("127.0.0") + "127.0.0.20 - Varnholt Dorv V3\n" + kDone);
    EXPECT_EQ(device->Connections(), 1);
    EXPECT_EQ(silent->Connections(), 1);
}

TEST(FindDevices, CancelOrCloseDuringAScanCloseEverySocketFirst)
{
    struct EndCase {
        const char* what;
        bool inReplyWait;  // else while the connects are being waited for
        bool closeBox;     // else the Cancel button
        int result;
    };
    // The two ways out give different results: 0 from the Cancel button, wxID_CANCEL from the
    // close box.
    const EndCase cases[] = {
        {"Cancel in the reply wait", true, false, 0},
        {"close box in the reply wait", true, true, wxID_CANCEL},
        {"Cancel before the probes", false, false, 0},
        {"close box before the probes", false, true, wxID_CANCEL},
    };
    for (const EndCase& end : cases) {
        SCOPED_TRACE(end.what);
        std::unique_ptr<DeviceDouble> device = Host("127.0.0.20", Identity("Varnholt Dorv V3"));
        std::unique_ptr<DeviceDouble> silent = Host("127.0.0.22", Silent());
        std::unique_ptr<DeviceDouble> other = Host("127.0.0.40", Answers(DeviceReply().Send("login: ")));
        ASSERT_TRUE(device->IsListening() && silent->IsListening() && other->IsListening());

        FindDevices dialog(nullptr);
        int socketsBefore = -1;
        TimedScript script;
        script.Step([&] {
            // Counted once the three hosts listen but before the press, so their listening sockets
            // are part of the baseline and only those of the scan come on top.
            socketsBefore = OpenSocketDescriptors();
            dialog.TextCtrlSubnet->SetValue("127.0.0.");
            QueueClick(dialog.ButtonRun);
        });
        // A probe received by the silent host means the scan is in its reply wait; a mere
        // connection catches it earlier, before the probes go out.
        script.Step(
            [&] { return end.inReplyWait ? silent->CommandCount("id") == 1 : silent->Connections() == 1; },
            [&] {
                if (end.closeBox)
                    dialog.Close();
                else
                    Click(dialog.ButtonCancel);
            });
        script.Start(kBailOutMs, [&] { dialog.EndModal(-1); });
        EXPECT_EQ(dialog.ShowModal(), end.result);
        EXPECT_TRUE(script.Finished());

        // The scan stopped where it was: nothing more was sent or logged.
        EXPECT_EQ(LogOf(dialog), Started("127.0.0"));
        if (!end.inReplyWait) {
            // One connection with no bytes on it: the host was reached but never probed.
            EXPECT_EQ(silent->Streams(), std::vector<Bytes>(1)) << "probed after the end";
        }
        // Every socket of the scan is closed, so the hosts close theirs too,
        // and none is left of either side.
        EXPECT_TRUE(WaitUntil([&] { return OpenSocketDescriptors() == socketsBefore; }, 3000))
            << OpenSocketDescriptors() << " sockets open, " << socketsBefore << " before the scan";
    }
}

TEST(FindDevices, EscapeLeavesItOpenAndOnlyTheLogGrowsTaller)
{
    FindDevices dialog(nullptr);
    EXPECT_EQ(dialog.GetTitle(), "Find/List Varnholt Dorv Devices");
    // Opens at its minimum size.
    EXPECT_EQ(dialog.GetSize(), dialog.GetMinSize());

    const wxSize subnet = dialog.TextCtrlSubnet->GetSize();
    const wxSize log = dialog.TextCtrlLog->GetSize();
    const wxSize scan = dialog.ButtonRun->GetSize();
    EXPECT_GE(log.GetWidth(), 410);
    EXPECT_GE(log.GetHeight(), 266);
    dialog.SetSize(dialog.GetSize() + wxSize(200, 150));
    // Lays the controls out at once, so the sizes below do not depend on a size event still to be
    // delivered.
    dialog.Layout();
    EXPECT_EQ(dialog.TextCtrlSubnet->GetSize(), subnet + wxSize(200, 0));
    EXPECT_EQ(dialog.TextCtrlLog->GetSize(), log + wxSize(200, 150));
    EXPECT_EQ(dialog.ButtonRun->GetSize(), scan);

    bool openAfterEscape = false;
    TimedScript script;
    script.Step([&] { PressEscape(dialog.TextCtrlSubnet); });
    // A step of its own, so the Escape has been dealt with before the dialog is asked whether it
    // is still modal. Had it closed, openAfterEscape would stay false.
    script.Step([&] {
        openAfterEscape = dialog.IsModal();
        dialog.Close();
    });
    script.Start(kBailOutMs, [&] { dialog.EndModal(-1); });
    EXPECT_EQ(dialog.ShowModal(), wxID_CANCEL);
    EXPECT_TRUE(openAfterEscape);
}

TEST(FindDevices, FindCommandOpensAFreshDialogOverTheMainWindow)
{
    ConfigFrame* frame = new ConfigFrame(nullptr);

    // The second round is the one that shows nothing is carried over: the first leaves a changed
    // subnet and a log behind.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        wxWindow* parent = nullptr;
        wxString subnet, log;
        TimedScript script;
        script.Step([&] { return OpenDialog() != nullptr; },
                    [&] {
                        FindDevices* dialog = OpenDialog();
                        // Copied out while the dialog is open, since it is gone by the time
                        // ShowFindDevices returns and the checks run.
                        parent = dialog->GetParent();
                        subnet = dialog->TextCtrlSubnet->GetValue();
                        log = LogOf(*dialog);
                        // Typed text and a log line the next dialog must not show.
                        dialog->TextCtrlSubnet->SetValue("127.0.0.9");
                        // Four numbers are refused, so this adds a log line without starting a
                        // scan that Cancel would have to stop.
                        Click(dialog->ButtonRun);
                        Click(dialog->ButtonCancel);
                    });
        script.Start(kBailOutMs, [&] {
            if (FindDevices* dialog = OpenDialog())
                dialog->EndModal(-1);
        });
        wxCommandEvent find(wxEVT_MENU, ConfigFrame::ID_MENUITEMFIND);
        // Returns only after the dialog has ended, so the script must be started before this call.
        frame->ShowFindDevices(find);
        EXPECT_TRUE(script.Finished());
        EXPECT_EQ(parent, frame);
        EXPECT_EQ(subnet, "192.168.1.");
        EXPECT_EQ(log, "");
        EXPECT_EQ(OpenDialog(), nullptr);
    }
    frame->Destroy();
}

TEST(FindDevices, MainWindowIsBackInReachHoweverAScanFromItEnds)
{
    struct EndCase {
        const char* what;
        bool runsToTheEnd;  // else ended in the reply wait
        bool closeBox;      // else the Cancel button
        wxString log;
    };
    const wxString found = "127.0.0.20 - Varnholt Dorv V3\n";
    const EndCase cases[] = {
        {"scan to its end, then Cancel", true, false, Started("127.0.0") + found + kDone},
        {"Cancel in the reply wait", false, false, Started("127.0.0")},
        {"close box in the reply wait", false, true, Started("127.0.0")},
    };
    ConfigFrame* frame = new ConfigFrame(nullptr);
    frame->Show();
    for (const EndCase& end : cases) {
        SCOPED_TRACE(end.what);
        std::unique_ptr<DeviceDouble> device = Host("127.0.0.20", Identity("Varnholt Dorv V3"));
        std::unique_ptr<DeviceDouble> silent = Host("127.0.0.22", Silent());
        ASSERT_TRUE(device->IsListening() && silent->IsListening());

        FindDevices* dialog = nullptr;
        // enabledDuring starts as true, the value its check rejects, so a step that never ran
        // cannot pass for a disabled main window.
        bool enabledBefore = false, enabledDuring = true, enabledAfter = false;
        wxString log;
        // Reads the log before ending the dialog, which does not outlive the command.
        auto endDialog = [&] {
            log = LogOf(*dialog);
            if (end.closeBox)
                dialog->Close();
            else
                Click(dialog->ButtonCancel);
        };
        TimedScript script;
        script.Step(
            [&] {
                dialog = OpenDialog();
                // The dialog is in the list of windows from its construction, so finding it is not
                // enough: it must be in its modal loop before it is used or ended.
                return dialog != nullptr && dialog->IsModal();
            },
            [&] {
                enabledBefore = frame->IsEnabled();
                dialog->TextCtrlSubnet->SetValue("127.0.0.");
                QueueClick(dialog->ButtonRun);
            });
        // In the reply wait, which lets input through (the safe yields
        // before it disable the dialog too): the main window must take
        // none of it.
        script.Step([&] { return silent->CommandCount("id") == 1 && dialog->IsEnabled(); },
                    [&] {
                        enabledDuring = frame->IsEnabled();
                        if (!end.runsToTheEnd)
                            endDialog();
                    });
        // Only the case that runs to its end has a third step; the others have already ended the
        // dialog in the reply wait.
        if (end.runsToTheEnd) {
            script.Step([&] { return LogOf(*dialog).EndsWith(kDone); },
                        [&] {
                            enabledAfter = frame->IsEnabled();
                            endDialog();
                        });
        }
        script.Start(kBailOutMs, [&] {
            if (dialog != nullptr)
                dialog->EndModal(-1);
        });
        wxCommandEvent find(wxEVT_MENU, ConfigFrame::ID_MENUITEMFIND);
        frame->ShowFindDevices(find);
        EXPECT_TRUE(script.Finished());

        EXPECT_EQ(log, end.log);
        EXPECT_FALSE(enabledDuring);
        if (end.runsToTheEnd) {
            // Still over the open dialog, as it was before Scan.
            EXPECT_EQ(enabledAfter, enabledBefore);
        }
        // Checked after the dialog is gone, for all three endings: a scan cut short must not leave
        // the main window disabled.
        EXPECT_TRUE(frame->IsEnabled());
    }
    frame->Destroy();
}
