// Time of one subnet scan of 127.0.0.x with 20 connected hosts that stay
// silent and 2 devices, against its floor: the fixed pauses (14 x 50 ms)
// and the one reply window that all connected hosts share.
//
// The scan that counts is the one the user runs: the main window created
// and shown as at start-up, the dialog opened from it by the "&Find..."
// command, Scan pressed inside the dialog's modal loop once the dialog is
// on screen.  Beside it, in the same round, the same scan in a dialog that
// has no parent and no main window anywhere, so the main window's share of
// the time shows.  The machine is shared with other builds and tests: the
// two scans of a round run back to back, in alternating order, and the
// figures are medians over the rounds.
#include "app/ConfigFrame.h"
#include "app/FindDevices.h"

#include "support/DeviceDouble.h"
#include "support/GuiScript.h"
#include "support/PrivateNetwork.h"
#include "support/TestEnvironment.h"
#include "support/UserEvents.h"

#include <wx/app.h>
#include <wx/init.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/toplevel.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

class BenchApp : public wxApp {
public:
    bool OnInit() override { return true; }
};

const int kRounds = 11;
const int kSilentHosts = 20;
const double kFloorSeconds = 0.7 + 1.0;

// What one press of Scan gave.
struct Scan {
    double seconds = 0;
    bool listedBoth = false;
};

FindDevices* OpenDialog()
{
    for (wxWindow* window : wxTopLevelWindows) {
        if (auto* dialog = dynamic_cast<FindDevices*>(window))
            return dialog;
    }
    return nullptr;
}

// Lets the windows map and paint, as they have long before a user's click.
void Settle()
{
    for (int i = 0; i < 5; ++i) {
        wxTheApp->Yield(true);
        wxMilliSleep(10);
    }
}

// Runs showModally, which shows a FindDevices modally; once the dialog is
// on screen, types the subnet, presses Scan and, when the scan is over,
// Cancel.
Scan ScanIn(const std::function<void()>& showModally)
{
    Scan scan;
    wxTimer press;
    press.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        FindDevices* dialog = OpenDialog();
        if (dialog == nullptr || !dialog->IsModal() || !dialog->IsShownOnScreen())
            return;
        press.Stop();
        Settle();
        dialog->TextCtrlSubnet->SetValue("127.0.0.");
        const auto start = std::chrono::steady_clock::now();
        Click(dialog->ButtonRun);
        scan.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const wxString log = dialog->TextCtrlLog->GetValue();
        scan.listedBoth = log.Contains("127.0.0.20 - ") && log.Contains("127.0.0.21 - ");
        Click(dialog->ButtonCancel);
    });
    press.Start(10);
    showModally();
    return scan;
}

Scan ParentlessScan()
{
    return ScanIn([] {
        FindDevices dialog(nullptr);
        dialog.ShowModal();
    });
}

Scan InWindowScan()
{
    // As at start-up.
    ConfigFrame* frame = new ConfigFrame(nullptr, wxID_ANY);
    frame->Show();
    wxTheApp->SetTopWindow(frame);
    Settle();
    const Scan scan = ScanIn([frame] { ChooseMenuItem(frame, ConfigFrame::ID_MENUITEMFIND); });
    frame->Destroy();
    wxTheApp->SetTopWindow(nullptr);
    // The frame is deleted at the next idle turn; let it go before the
    // next round.
    while (!wxTopLevelWindows.empty()) {
        wxTheApp->Yield(true);
        wxTheApp->ProcessIdle();
    }
    return scan;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

wxIMPLEMENT_APP_NO_MAIN(BenchApp);

int main(int argc, char** argv)
{
    // The main window keeps its position in the per-user settings store;
    // keep it out of the user's own.
    const TestEnvironment environment("vhc-scan-bench");
    if (!environment.IsOk())
        return 2;

    if (!wxEntryStart(argc, argv))
        return 2;
    wxTheApp->CallOnInit();
    if (!EnterPrivateNetwork())
        std::fprintf(stderr, "note: no network namespace of its own; scanning the current one\n");

    std::vector<std::unique_ptr<DeviceDouble>> hosts;
    hosts.emplace_back(new DeviceDouble("127.0.0.20", FindDevices::kProbePort));
    hosts.emplace_back(new DeviceDouble("127.0.0.21", FindDevices::kProbePort));
    for (int i = 0; i < kSilentHosts; ++i) {
        hosts.emplace_back(new DeviceDouble("127.0.0." + std::to_string(100 + i), FindDevices::kProbePort));
        hosts.back()->Script("id", DeviceReply());
    }
    for (const auto& host : hosts) {
        if (!host->IsListening()) {
            std::fprintf(stderr, "cannot listen on port %u of 127.0.0.x\n", FindDevices::kProbePort);
            return 2;
        }
    }

    std::vector<double> inWindow, parentless, ratios;
    bool listedBoth = true;
    for (int round = 0; round < kRounds; ++round) {
        Scan window, alone;
        if (round % 2 == 0) {
            window = InWindowScan();
            alone = ParentlessScan();
        } else {
            alone = ParentlessScan();
            window = InWindowScan();
        }
        listedBoth = listedBoth && window.listedBoth && alone.listedBoth;
        inWindow.push_back(window.seconds);
        parentless.push_back(alone.seconds);
        ratios.push_back(window.seconds / alone.seconds);
    }

    std::printf("scan of 127.0.0.1-254, %d silent hosts, 2 devices, %d rounds%s\n", kSilentHosts, kRounds,
                listedBoth ? "" : " (devices NOT listed)");
    std::printf("                          median   fastest  slowest   ratio to the floor\n");
    std::printf("  from the main window:  %7.3f  %7.3f  %7.3f s  %6.3f (target under 1.2)\n", Median(inWindow),
                *std::min_element(inWindow.begin(), inWindow.end()),
                *std::max_element(inWindow.begin(), inWindow.end()), Median(inWindow) / kFloorSeconds);
    std::printf("  no main window:        %7.3f  %7.3f  %7.3f s  %6.3f\n", Median(parentless),
                *std::min_element(parentless.begin(), parentless.end()),
                *std::max_element(parentless.begin(), parentless.end()), Median(parentless) / kFloorSeconds);
    std::printf("  floor: %.3f s (0.7 s of pauses + 1 s reply window)\n", kFloorSeconds);
    std::printf("  main window against none, median of the rounds' ratios: %.3f\n", Median(ratios));

    hosts.clear();
    wxTheApp->OnExit();
    wxEntryCleanup();
    return listedBoth ? 0 : 1;
}
