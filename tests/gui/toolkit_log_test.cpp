// The program as a user starts it, walked through the windows the user
// opens: GTK and GLib must have nothing to warn about.  A warning or a
// critical message there is a request the toolkit refused, most often a
// control given less room than it needs.
#include "support/probe_run.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>

namespace {

std::string ToolkitComplaints(const std::string& errors)
{
    std::istringstream lines(errors);
    std::string line, found;
    for (const char* what : {"Gtk-WARNING", "Gtk-CRITICAL", "GLib-WARNING", "GLib-CRITICAL"}) {
        lines.clear();
        lines.seekg(0);
        while (std::getline(lines, line)) {
            if (line.find(what) != std::string::npos)
                found += line + "\n";
        }
    }
    return found;
}

}  // namespace

TEST(ToolkitLog, StartTheEditorWithEveryPageAndDiscoveryLogNothing)
{
    char pattern[] = "/tmp/vhc-toolkit-log-XXXXXX";
    const char* dir = mkdtemp(pattern);
    ASSERT_NE(dir, nullptr);
    ProbeRun run = RunUnderProbe({VHC_PROGRAM_PATH}, VHC_WINDOW_PROBE_PATH, dir, "", 120, {"VHC_PROBE_TOUR=1"});
    (void)std::system((std::string("rm -rf '") + dir + "'").c_str());

    ASSERT_TRUE(run.started);
    EXPECT_TRUE(run.ended) << "the program did not end after the tour";
    EXPECT_EQ(run.exitCode, 0);
    // Thirteen protocol pages and eight port pages were built and shown.
    EXPECT_EQ(run.shown["pages shown"], "21");
    EXPECT_EQ(run.shown["boxes"], "0") << run.shown["box messages"];
    EXPECT_EQ(ToolkitComplaints(run.errors), "");
}
