// Start-up time of the program: from process start until its main window
// has been shown and filled and the event loop runs, beside the same time
// for a bare toolkit frame started the same way on the same display.
// "Runs" means the first idle turn of the main loop, which comes only after
// the constructor's RefreshDisplay, the show and the first paint of every
// window.  Reports only; the aim is a ratio under 1.5.
//
// The machine's load drifts from second to second (other builds and tests
// share it), so the two starts of a round run back to back, in alternating
// order, and the ratio is taken per round; the median of those ratios is the
// figure that counts.  The fastest runs show the cost without that load.
#include "support/TestEnvironment.h"
#include "support/probe_run.h"

#include <wx/app.h>
#include <wx/frame.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// The comparison: one empty frame, shown, nothing else.
class BareApp : public wxApp {
public:
    bool OnInit() override
    {
        wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "bare");
        frame->Show();
        SetTopWindow(frame);
        return true;
    }
};

// Milliseconds from process start to the first turn of the main loop.
double StartUpMs(const std::vector<std::string>& command, const std::string& workDir)
{
    const ProbeRun run = RunUnderProbe(command, VHC_WINDOW_PROBE_PATH, workDir, "");
    const auto ready = run.shown.find("ready_ns");
    if (!run.started || !run.ended || ready == run.shown.end()) {
        std::fprintf(stderr, "run of %s gave no report\n", command[0].c_str());
        std::exit(1);
    }
    const long long started =
        std::chrono::duration_cast<std::chrono::nanoseconds>(run.startedAt.time_since_epoch()).count();
    return (std::atoll(ready->second.c_str()) - started) / 1e6;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

wxIMPLEMENT_APP_NO_MAIN(BareApp);

int main(int argc, char** argv)
{
    if (argc > 1 && std::strcmp(argv[1], "--bare") == 0)
        return wxEntry(argc, argv);

    // The program keeps its window position under HOME; keep it out of the
    // user's own settings.  The probe's reports go there too.
    const TestEnvironment environment("vhc-startup-bench");
    if (!environment.IsOk())
        return 1;
    const std::string& dir = environment.Home();

    const std::string self = argv[0][0] == '/' ? argv[0] : std::string(getenv("PWD")) + "/" + argv[0];
    const std::vector<std::string> bareCommand = {self, "--bare"}, programCommand = {VHC_PROGRAM_PATH};
    // One pair first, not counted: the first starts after a build pay for
    // loading the libraries and the display server's fonts, and the
    // program's first start saves the window position that every counted
    // start then restores alike.
    StartUpMs(bareCommand, dir);
    StartUpMs(programCommand, dir);

    const int rounds = 21;
    std::vector<double> program, bare, ratios;
    for (int i = 0; i < rounds; ++i) {
        double bareMs = 0, programMs = 0;
        if (i % 2 == 0) {
            bareMs = StartUpMs(bareCommand, dir);
            programMs = StartUpMs(programCommand, dir);
        } else {
            programMs = StartUpMs(programCommand, dir);
            bareMs = StartUpMs(bareCommand, dir);
        }
        bare.push_back(bareMs);
        program.push_back(programMs);
        ratios.push_back(programMs / bareMs);
    }
    const double fastestProgram = *std::min_element(program.begin(), program.end());
    const double fastestBare = *std::min_element(bare.begin(), bare.end());
    std::printf("start-up to the shown and filled main window, %d rounds:\n", rounds);
    std::printf("                   median   fastest\n");
    std::printf("  main window:   %8.1f  %8.1f ms\n", Median(program), fastestProgram);
    std::printf("  bare frame:    %8.1f  %8.1f ms\n", Median(bare), fastestBare);
    std::printf("  ratio:         %8.2f  %8.2f    (median of the rounds' ratios; aim: under 1.50)\n",
                Median(ratios), fastestProgram / fastestBare);
    return 0;
}
