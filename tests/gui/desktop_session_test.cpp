// A GUI test program started from a user's desktop session runs as it does
// anywhere else: what the session hands it (the user's home with the
// user's own settings, the address of the session's accessibility bus)
// neither fails the run nor is touched by it.  The program starts itself
// again for its main-window test, with such a session's environment.
#include "frame_helpers.h"

#include "support/ScratchDirectory.h"
#include "support/probe_run.h"

#include <wx/dir.h>

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

// The test the program runs when started again: the main window opened and
// closed as the user does, which reads and writes the per-user settings
// store; the fixture wipes that store before and after.
class DesktopSession : public frame_test::FrameTest {};

TEST_F(DesktopSession, MainWindowOpensAndCloses)
{
    MakeFrame()->Show();
    frame_test::Settle();
}

// What a desktop session gives every program it starts, beside what a case
// adds: the user's home, the display, the search path, the locale and the
// sanitizers' options of this run.
std::vector<std::string> SessionEnvironment(const std::string& home, const std::vector<std::string>& more)
{
    std::vector<std::string> environment = {"HOME=" + home};
    for (const char* name : {"DISPLAY", "XAUTHORITY", "PATH", "LANG", "ASAN_OPTIONS", "LSAN_OPTIONS",
                             "UBSAN_OPTIONS"}) {
        if (const char* value = std::getenv(name))
            environment.push_back(std::string(name) + "=" + value);
    }
    environment.insert(environment.end(), more.begin(), more.end());
    return environment;
}

std::string ThisProgram()
{
    char path[4096];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    return length > 0 ? std::string(path, static_cast<size_t>(length)) : std::string();
}

// The names in a directory, hidden ones included, one a line.
std::string EntriesOf(const std::string& path)
{
    wxDir dir(path);
    std::string entries;
    wxString name;
    for (bool found = dir.GetFirst(&name, "", wxDIR_FILES | wxDIR_DIRS | wxDIR_HIDDEN); found;
         found = dir.GetNext(&name))
        entries += name.ToStdString() + "\n";
    return entries;
}

TEST(DesktopSessionStart, NeitherFailsTheRunNorTouchesTheUsersSettings)
{
    const std::string userSettings = "WindowPosition_X=123\nWindowPosition_Y=45\n";
    const std::string program = ThisProgram();
    ASSERT_FALSE(program.empty());
    ScratchDirectory work("vhc-desktop-session");
    ASSERT_TRUE(work.IsOk());

    const struct {
        const char* name;
        std::vector<std::string> more;
    } cases[] = {
        {"the user's home alone", {}},
        // The address a session's accessibility bus left behind when it
        // ended, or one a private network namespace cannot reach.
        {"an accessibility bus that is gone", {"AT_SPI_BUS_ADDRESS=unix:path=" + work.Path("gone-bus")}},
    };
    for (const auto& c : cases) {
        ScratchDirectory home("vhc-user-home");
        ASSERT_TRUE(home.IsOk());
        std::ofstream(home.Path(".Varnholt_Dorv_Config")) << userSettings;

        const ProcessRun run =
            RunProcess({program, "--gtest_filter=DesktopSession.MainWindowOpensAndCloses"},
                       SessionEnvironment(home.Path(), c.more), work.Path("output.txt"), 120, true);
        ASSERT_TRUE(run.started) << c.name;
        EXPECT_TRUE(run.ended) << c.name;
        EXPECT_EQ(run.exitCode, 0) << c.name << ":\n" << run.errors;
        EXPECT_EQ(EntriesOf(home.Path()), ".Varnholt_Dorv_Config\n") << c.name;
        EXPECT_EQ(ReadWholeFile(home.Path(".Varnholt_Dorv_Config")), userSettings) << c.name;
    }
}

}  // namespace
