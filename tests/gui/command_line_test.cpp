// The program's command line, run as a real process on the test's display.
// A GTK module loaded into it (tests/probe) reports what the main window
// shows once start-up has ended and then closes the window.
#include "config/ConfigData.h"
#include "config/ConfigFile.h"
#include "config/TextForms.h"
#include "support/probe_run.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

const std::string kProductTitle = "Tolvane Varnholt Dorv Configuration Utility";

std::string MakeTempDir()
{
    char pattern[] = "/tmp/vhc-cmdline-XXXXXX";
    const char* dir = mkdtemp(pattern);
    return dir != nullptr ? dir : "";
}

ProbeRun RunCommand(const std::vector<std::string>& command, const std::string& workDir)
{
    ProbeRun run = RunUnderProbe(command, VHC_WINDOW_PROBE_PATH, workDir, "ID_TEXTCTRL1,ID_TEXTCTRL4");
    EXPECT_TRUE(run.started) << "cannot start " << command[0];
    return run;
}

ProbeRun RunProgram(const std::vector<std::string>& arguments, const std::string& workDir)
{
    std::vector<std::string> command = {VHC_PROGRAM_PATH};
    command.insert(command.end(), arguments.begin(), arguments.end());
    return RunCommand(command, workDir);
}

// A configuration file whose IP address and boot loader port differ from
// the defaults, so the window shows whether it was read.
void WriteGoodFile(const std::string& path)
{
    ConfigData data;
    ASSERT_TRUE(EthernetBlockFromTexts(data.image.ethernet, "10.20.30.40", "255.0.0.0", "10.0.0.1",
                                       "0:0:0:0:0:0", "7001"));
    uint8_t bytes[kConfigFileSize];
    BuildConfigFile(data.image, bytes);
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes), sizeof bytes);
}

size_t Count(const std::string& text, const std::string& what)
{
    size_t count = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size()))
        ++count;
    return count;
}

class CommandLineTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir = MakeTempDir();
        ASSERT_FALSE(dir.empty());
        good = dir + "/good.vhc";
        WriteGoodFile(good);
    }
    void TearDown() override { (void)std::system(("rm -rf '" + dir + "'").c_str()); }

    // What every run must show: it ended normally, with no box open.
    static void ExpectCleanRun(const ProbeRun& run)
    {
        EXPECT_TRUE(run.ended) << "the program did not end after its report";
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_EQ(run.shown.count("title"), 1u) << "no report from the window";
        EXPECT_EQ(run.shown.count("boxes") ? run.shown.at("boxes") : "", "0")             << "boxes shown: " << (run.shown.count("box messages") ? run.shown.at("box messages") : "");
    }

    std::string dir;
    std::string good;
};

TEST_F(CommandLineTest, NoArgumentShowsTheDefaults)
{
    ProbeRun run = RunProgram({}, dir);
    ExpectCleanRun(run);
    EXPECT_EQ(run.shown["title"], kProductTitle);
    EXPECT_EQ(run.shown["status"], "");
    EXPECT_EQ(run.shown["ID_TEXTCTRL1"], "192.168.1.1");
    EXPECT_EQ(run.shown["ID_TEXTCTRL4"], "6003");
    EXPECT_EQ(Count(run.errors, "Usage:"), 0u) << run.errors;
}

// What the parser makes of the command line, seen from its report: a
// second parameter is reported once with the usage line, and a quoted path
// with spaces arrives as one parameter, so it is not reported.
TEST_F(CommandLineTest, TheParserReportsASecondParameterOnly)
{
    const std::string spaced = dir + "/site files";
    ASSERT_EQ(mkdir(spaced.c_str(), 0700), 0);
    WriteGoodFile(spaced + "/my site.vhc");
    const struct {
        const char* name;
        std::vector<std::string> command;
        size_t reports;
    } cases[] = {
        {"two paths", {VHC_PROGRAM_PATH, good, dir + "/second.vhc"}, 1},
        // Typed at a shell, which hands the quoted path over as one argument.
        {"a quoted path with spaces", {"/bin/sh", "-c", "exec \"$0\" '" + spaced + "/my site.vhc'", VHC_PROGRAM_PATH},
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ProbeRun run = RunCommand(c.command, dir);
        ExpectCleanRun(run);
        EXPECT_EQ(Count(run.errors, "Usage:"), c.reports) << run.errors;
    }
}

TEST_F(CommandLineTest, TheFileGivenIsOpenedOrItsFailureShownInTheStatusBar)
{
    const std::string damaged = dir + "/damaged.vhc";
    {
        std::string bytes = ReadWholeFile(good);
        bytes[100] = static_cast<char>(bytes[100] ^ 0x01);
        std::ofstream(damaged, std::ios::binary) << bytes;
    }
    const std::string spaced = dir + "/site files";
    ASSERT_EQ(mkdir(spaced.c_str(), 0700), 0);
    WriteGoodFile(spaced + "/my site.vhc");

    const std::string opened = "Configuration read from file";
    const std::string failed = "Failed to read configuration from file";
    const struct {
        const char* name;
        std::vector<std::string> command;
        std::string title, status, ip, port;
    } cases[] = {
        {"a good file", {VHC_PROGRAM_PATH, good}, kProductTitle + " - good.vhc", opened, "10.20.30.40", "7001"},
        {"a missing file", {VHC_PROGRAM_PATH, dir + "/missing.vhc"}, kProductTitle, failed, "192.168.1.1", "6003"},
        {"a damaged file", {VHC_PROGRAM_PATH, damaged}, kProductTitle, failed, "192.168.1.1", "6003"},
        {"two paths: the first is opened",
         {VHC_PROGRAM_PATH, good, dir + "/missing.vhc"},
         kProductTitle + " - good.vhc",
         opened,
         "10.20.30.40",
         "7001"},
        {"a quoted path with spaces",
         {"/bin/sh", "-c", "exec \"$0\" '" + spaced + "/my site.vhc'", VHC_PROGRAM_PATH},
         kProductTitle + " - my site.vhc",
         opened,
         "10.20.30.40",
         "7001"},
        // The parser reports the option and the path after it is still opened.
        {"an option before the path",
         {VHC_PROGRAM_PATH, "-x", good},
         kProductTitle + " - good.vhc",
         opened,
         "10.20.30.40",
         "7001"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ProbeRun run = RunCommand(c.command, dir);
        // A failure is shown in the status bar alone, never in a box.
        ExpectCleanRun(run);
        EXPECT_EQ(run.shown["title"], c.title);
        EXPECT_EQ(run.shown["status"], c.status);
        EXPECT_EQ(run.shown["ID_TEXTCTRL1"], c.ip);
        EXPECT_EQ(run.shown["ID_TEXTCTRL4"], c.port);
    }
}

}  // namespace
