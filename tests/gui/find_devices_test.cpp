// The discovery dialog against real TCP servers on loopback addresses.
// Every scan here is of 127.0.0.x, port 23, inside a network namespace of
// this program's own (see the environment below).
#include "app/ConfigFrame.h"
#include "app/FindDevices.h"

#include "support/GuiScript.h"
#include "support/LoopbackHost.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/textctrl.h>
#include <wx/toplevel.h>

#include <memory>
#include <string>
#include <vector>

namespace {

const unsigned short kPort = FindDevices::kProbePort;
const wxString kRefused =
    "IP range does not look valid.\nOnly scanning of 255.255.255.0 (\\24) subnets is supported\n";
const wxString kDone = "Scanning done\n";
const int kBailOutMs = 30000;

// Other test programs may run beside this one; a scan of the whole
// 127.0.0.x range must meet only the hosts made here.
class PrivateNetwork : public ::testing::Environment {
public:
    void SetUp() override
    {
        if (!EnterPrivateNetwork())
            std::fprintf(stderr, "note: no network namespace of its own; scanning the current one\n");
    }
};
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
    return log.length() > before.length() && (log.EndsWith(kDone) || log.EndsWith(kRefused));
}

// Shows the dialog modally, presses Scan once for each text (set first) and
// waits for that press to be over, then presses Cancel.  The log at the end.
wxString RunScans(FindDevices& dialog, const std::vector<wxString>& texts)
{
    TimedScript script;
    auto before = std::make_shared<wxString>();
    for (const wxString& text : texts) {
        script.Step([&dialog, text, before] {
            dialog.TextCtrlSubnet->SetValue(text);
            *before = LogOf(dialog);
            QueueClick(dialog.ButtonRun);
        });
        script.Step([&dialog, before] { return ScanOver(dialog, *before); }, [] {});
    }
    script.Step([&dialog] { ClickNow(dialog.ButtonCancel); });
    script.Start(kBailOutMs, [&dialog] { dialog.EndModal(-1); });
    EXPECT_EQ(dialog.ShowModal(), 0);
    EXPECT_TRUE(script.Finished());
    return LogOf(dialog);
}

HostBehaviour Device(const std::string& answer, int delayMs = 0)
{
    HostBehaviour behaviour;
    behaviour.answer = answer;
    behaviour.answerDelayMs = delayMs;
    return behaviour;
}

}  // namespace

TEST(FindDevices, ListsOnlyHostsThatAnswerAsADeviceInHostOrder)
{
    HostBehaviour telnet;
    telnet.greeting = "\xff\xfd\x18\xff\xfd\x20" "Debian GNU/Linux 12\r\nlogin: ";
    telnet.answer = "\r\nLogin incorrect\r\nlogin: ";
    HostBehaviour greeter = Device("Varnholt Dorv V1.00\r\n");
    greeter.greeting = "Hello\r\n";
    HostBehaviour hangUp;
    hangUp.hangUp = true;

    struct HostCase {
        const char* what;
        const char* address;
        HostBehaviour behaviour;
        const char* listedAs;  // nullptr: not listed
    };
    const HostCase cases[] = {
        {"first host", "127.0.0.1", Device("Varnholt Dorv first\r\n"), "Varnholt Dorv first"},
        {"device", "127.0.0.20", Device("Varnholt Dorv V2.01 build 7\r\n"), "Varnholt Dorv V2.01 build 7"},
        {"telnet banner", "127.0.0.21", telnet, nullptr},
        {"silent listener", "127.0.0.22", HostBehaviour(), nullptr},
        {"greeting discarded before the probe", "127.0.0.23", greeter, "Varnholt Dorv V1.00"},
        {"answers last, listed before .31", "127.0.0.25", Device("Varnholt Dorv late\r\n", 400),
         "Varnholt Dorv late"},
        {"answers first", "127.0.0.31", Device("Varnholt Dorv early\r\n"), "Varnholt Dorv early"},
        {"identity in other case", "127.0.0.33", Device("varnholt dorv V1\r\n"), nullptr},
        {"shorter than the identity", "127.0.0.34", Device("Varnholt Dor\r\n"), nullptr},
        {"no carriage return", "127.0.0.35", Device("Varnholt Dorv no end"), "Varnholt Dorv no end"},
        {"cut at the first carriage return", "127.0.0.36", Device("Varnholt Dorv A\rB\r\n"), "Varnholt Dorv A"},
        {"hangs up", "127.0.0.37", hangUp, nullptr},
        {"identity alone", "127.0.0.200", Device("Varnholt Dorv\r\n"), "Varnholt Dorv"},
        {"last host", "127.0.0.254", Device("Varnholt Dorv last\r\n"), "Varnholt Dorv last"},
        {"broadcast address, not a host", "127.0.0.255", Device("Varnholt Dorv none\r\n"), nullptr},
    };
    std::vector<std::unique_ptr<LoopbackHost>> hosts;
    wxString expected = Started("127.0.0");
    for (const HostCase& host : cases) {
        hosts.emplace_back(new LoopbackHost(host.address, kPort, host.behaviour));
        ASSERT_TRUE(hosts.back()->IsListening()) << host.address;
        if (host.listedAs != nullptr)
            expected += wxString::Format("%s - %s\n", host.address, host.listedAs);
    }
    expected += kDone;

    FindDevices dialog(nullptr);
    EXPECT_EQ(RunScans(dialog, {"127.0.0."}), expected);

    for (size_t i = 0; i < hosts.size(); ++i) {
        const bool inRange = std::string(cases[i].address) != "127.0.0.255";
        EXPECT_EQ(hosts[i]->Connections(), inRange ? 1 : 0) << cases[i].what;
        // The probe goes out raw, once, whatever the host sent first.
        EXPECT_EQ(hosts[i]->Received(), inRange ? "id\r\n" : "") << cases[i].what;
    }
}

TEST(FindDevices, RefusesTextsThatAreNotThreeNumbers)
{
    LoopbackHost named("127.0.0.5", kPort, Device("Varnholt Dorv V1\r\n"));
    ASSERT_TRUE(named.IsListening());
    const std::vector<wxString> texts = {"192.168", "127.0.0.5", "", "127.0.0.5.", "127..0", "x127.0.0", "127"};

    FindDevices dialog(nullptr);
    wxString expected;
    for (size_t i = 0; i < texts.size(); ++i)
        expected += kRefused;
    EXPECT_EQ(RunScans(dialog, texts), expected);
    EXPECT_EQ(named.Connections(), 0);
}

TEST(FindDevices, EachScanAppendsItsOwnBlockToTheLog)
{
    LoopbackHost device("127.0.0.20", kPort, Device("Varnholt Dorv V3\r\n"));
    ASSERT_TRUE(device.IsListening());
    const wxString block = Started("127.0.0") + "127.0.0.20 - Varnholt Dorv V3\n" + kDone;

    FindDevices dialog(nullptr);
    // Without the trailing dot, after a refused text, with white space.
    EXPECT_EQ(RunScans(dialog, {"127.0.0", "192.168", " 127.0.0."}), block + kRefused + block);
    EXPECT_EQ(device.Connections(), 2);
}

TEST(FindDevices, SubnetNumberOutOfRangeReachesNoHost)
{
    // The socket layer would take an address it cannot read as this
    // machine, where these listen.
    LoopbackHost first("127.0.0.1", kPort, Device("Varnholt Dorv V1\r\n"));
    LoopbackHost other("127.0.0.9", kPort, Device("Varnholt Dorv V1\r\n"));
    ASSERT_TRUE(first.IsListening() && other.IsListening());

    FindDevices dialog(nullptr);
    EXPECT_EQ(RunScans(dialog, {"127.0.256"}), Started("127.0.256") + kDone);
    EXPECT_EQ(first.Connections() + other.Connections(), 0);
}

TEST(FindDevices, ScanPressedWhileAScanRunsDoesNothing)
{
    LoopbackHost device("127.0.0.20", kPort, Device("Varnholt Dorv V3\r\n"));
    LoopbackHost silent("127.0.0.22", kPort, HostBehaviour());
    ASSERT_TRUE(device.IsListening() && silent.IsListening());

    FindDevices dialog(nullptr);
    TimedScript script;
    script.Step([&] {
        dialog.TextCtrlSubnet->SetValue("127.0.0.");
        QueueClick(dialog.ButtonRun);
    });
    // In the reply wait, which lets input through.
    script.Step([&] { return !silent.Received().empty(); },
                [&] {
                    dialog.TextCtrlSubnet->SetValue("127.0.0.");
                    ClickNow(dialog.ButtonRun);
                    QueueClick(dialog.ButtonRun);
                });
    script.Step([&] { return LogOf(dialog).EndsWith(kDone); }, [&] { ClickNow(dialog.ButtonCancel); });
    script.Start(kBailOutMs, [&] { dialog.EndModal(-1); });
    EXPECT_EQ(dialog.ShowModal(), 0);
    EXPECT_TRUE(script.Finished());

    EXPECT_EQ(LogOf(dialog), Started("127.0.0") + "127.0.0.20 - Varnholt Dorv V3\n" + kDone);
    EXPECT_EQ(device.Connections(), 1);
    EXPECT_EQ(silent.Connections(), 1);
}

TEST(FindDevices, CancelOrCloseDuringAScanCloseEverySocketFirst)
{
    struct EndCase {
        const char* what;
        bool inReplyWait;  // else while the connects are being waited for
        bool closeBox;     // else the Cancel button
        int result;
    };
    const EndCase cases[] = {
        {"Cancel in the reply wait", true, false, 0},
        {"close box in the reply wait", true, true, wxID_CANCEL},
        {"Cancel before the probes", false, false, 0},
        {"close box before the probes", false, true, wxID_CANCEL},
    };
    for (const EndCase& end : cases) {
        SCOPED_TRACE(end.what);
        LoopbackHost device("127.0.0.20", kPort, Device("Varnholt Dorv V3\r\n"));
        LoopbackHost silent("127.0.0.22", kPort, HostBehaviour());
        LoopbackHost telnet("127.0.0.40", kPort, Device("login: "));
        ASSERT_TRUE(device.IsListening() && silent.IsListening() && telnet.IsListening());

        FindDevices dialog(nullptr);
        int socketsBefore = -1;
        TimedScript script;
        script.Step([&] {
            socketsBefore = OpenSocketDescriptors();
            dialog.TextCtrlSubnet->SetValue("127.0.0.");
            QueueClick(dialog.ButtonRun);
        });
        script.Step(
            [&] { return end.inReplyWait ? !silent.Received().empty() : silent.Connections() == 1; },
            [&] {
                if (end.closeBox)
                    dialog.Close();
                else
                    ClickNow(dialog.ButtonCancel);
            });
        script.Start(kBailOutMs, [&] { dialog.EndModal(-1); });
        EXPECT_EQ(dialog.ShowModal(), end.result);
        EXPECT_TRUE(script.Finished());

        // The scan stopped where it was: nothing more was sent or logged.
        EXPECT_EQ(LogOf(dialog), Started("127.0.0"));
        if (!end.inReplyWait) {
            EXPECT_EQ(silent.Received(), "");
        }
        // Each host sees its connection closed, and no socket is left.
        for (LoopbackHost* host : {&device, &silent, &telnet})
            EXPECT_TRUE(WaitUntil([host] { return host->OpenConnections() == 0; }, 3000)) << host->Address();
        EXPECT_EQ(OpenSocketDescriptors(), socketsBefore);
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
    dialog.Layout();
    EXPECT_EQ(dialog.TextCtrlSubnet->GetSize(), subnet + wxSize(200, 0));
    EXPECT_EQ(dialog.TextCtrlLog->GetSize(), log + wxSize(200, 150));
    EXPECT_EQ(dialog.ButtonRun->GetSize(), scan);

    bool openAfterEscape = false;
    TimedScript script;
    script.Step([&] {
        wxKeyEvent escape(wxEVT_CHAR_HOOK);
        escape.m_keyCode = WXK_ESCAPE;
        escape.SetEventObject(dialog.TextCtrlSubnet);
        dialog.TextCtrlSubnet->GetEventHandler()->ProcessEvent(escape);
    });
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
    auto openDialog = [] {
        FindDevices* found = nullptr;
        for (wxWindow* window : wxTopLevelWindows) {
            if (auto* dialog = dynamic_cast<FindDevices*>(window))
                found = dialog;
        }
        return found;
    };

    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        wxWindow* parent = nullptr;
        wxString subnet, log;
        TimedScript script;
        script.Step([&] { return openDialog() != nullptr; },
                    [&] {
                        FindDevices* dialog = openDialog();
                        parent = dialog->GetParent();
                        subnet = dialog->TextCtrlSubnet->GetValue();
                        log = LogOf(*dialog);
                        // Typed text and a log line the next dialog must not show.
                        dialog->TextCtrlSubnet->SetValue("127.0.0.9");
                        ClickNow(dialog->ButtonRun);
                        ClickNow(dialog->ButtonCancel);
                    });
        script.Start(kBailOutMs, [&] {
            if (FindDevices* dialog = openDialog())
                dialog->EndModal(-1);
        });
        wxCommandEvent find(wxEVT_MENU);
        frame->ShowFindDevices(find);
        EXPECT_TRUE(script.Finished());
        EXPECT_EQ(parent, frame);
        EXPECT_EQ(subnet, "192.168.1.");
        EXPECT_EQ(log, "");
        EXPECT_EQ(openDialog(), nullptr);
    }
    frame->Destroy();
}
