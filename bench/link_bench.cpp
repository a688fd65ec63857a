// Time per Read and Write command against the loopback device double,
// beside the floor every command must wait (the two 100 ms pauses after
// the connect), so the link's own overhead shows as the ratio.
#include "config/ConfigData.h"
#include "support/DeviceDouble.h"
#include "support/TestImages.h"

#include <wx/init.h>

#include <chrono>
#include <cstdio>
#include <functional>

namespace {

constexpr int kRounds = 10;
constexpr double kFloorSeconds = 0.2;

double SecondsPerCommand(const std::function<bool()>& command, int& failures)
{
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kRounds; ++i)
        if (!command())
            ++failures;
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    return elapsed.count() / kRounds;
}

void Report(const char* name, double seconds, int failures)
{
    std::printf("%-6s %8.4f s per command   floor %.4f s   ratio %.3f (target < 1.1)%s\n", name, seconds,
                kFloorSeconds, seconds / kFloorSeconds, failures ? "   SOME COMMANDS FAILED" : "");
}

}  // namespace

int main(int argc, char** argv)
{
    wxInitializer toolkit(argc, argv);
    if (!toolkit.IsOk()) {
        std::fprintf(stderr, "toolkit initialisation failed\n");
        return 1;
    }

    DeviceDouble device;
    if (!device.IsListening()) {
        std::fprintf(stderr, "device double could not listen on 127.0.0.1\n");
        return 1;
    }
    ConfigData data;
    // Escaped bytes throughout, so the reply and the command are at their
    // longer framed sizes.
    data.image = PatternImage();

    wxString error;
    int writeFailures = 0;
    const double write =
        SecondsPerCommand([&] { return data.WriteToDevice(device.Host(), device.Port(), error); }, writeFailures);
    int readFailures = 0;
    const double read =
        SecondsPerCommand([&] { return data.ReadFromDevice(device.Host(), device.Port(), error); }, readFailures);

    std::printf("link over 127.0.0.1, %d rounds each\n", kRounds);
    Report("Read", read, readFailures);
    Report("Write", write, writeFailures);
    return 0;
}
