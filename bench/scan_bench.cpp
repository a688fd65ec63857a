// Time of one subnet scan of 127.0.0.x with 20 connected hosts that stay
// silent and 2 devices, against its floor: the fixed pauses (14 x 50 ms)
// and the one reply window that all connected hosts share.
#include "app/FindDevices.h"

#include "support/DeviceDouble.h"
#include "support/PrivateNetwork.h"

#include <wx/app.h>
#include <wx/init.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

class BenchApp : public wxApp {
public:
    bool OnInit() override { return true; }
};

const int kRuns = 3;
const int kSilentHosts = 20;
const double kFloorSeconds = 0.7 + 1.0;

}  // namespace

wxIMPLEMENT_APP_NO_MAIN(BenchApp);

int main(int argc, char** argv)
{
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

    std::vector<double> seconds;
    bool listedBoth = true;
    for (int run = 0; run < kRuns; ++run) {
        FindDevices dialog(nullptr);
        dialog.TextCtrlSubnet->SetValue("127.0.0.");
        // Inside the modal loop, where the scan runs when Scan is pressed.
        dialog.CallAfter([&] {
            wxCommandEvent scan;
            const auto start = std::chrono::steady_clock::now();
            dialog.ScanSubnet(scan);
            seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
            dialog.EndModal(0);
        });
        dialog.ShowModal();
        const wxString log = dialog.TextCtrlLog->GetValue();
        listedBoth = listedBoth && log.Contains("127.0.0.20 - ") && log.Contains("127.0.0.21 - ");
    }
    std::sort(seconds.begin(), seconds.end());
    const double median = seconds[seconds.size() / 2];

    std::printf("scan of 127.0.0.1-254, %d silent hosts, 2 devices%s\n", kSilentHosts,
                listedBoth ? "" : " (devices NOT listed)");
    std::printf("  median of %d runs: %.3f s (fastest %.3f s, slowest %.3f s)\n", kRuns, median, seconds.front(),
                seconds.back());
    std::printf("  floor: %.3f s (0.7 s of pauses + 1 s reply window)\n", kFloorSeconds);
    std::printf("  ratio: %.3f (target under 1.2)\n", median / kFloorSeconds);

    hosts.clear();
    wxTheApp->OnExit();
    wxEntryCleanup();
    return listedBoth ? 0 : 1;
}
