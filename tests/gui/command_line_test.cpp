// The program's command line, run as a real process on the test's display.
// A GTK module loaded into it (tests/probe) reports what the main window
// shows once start-up has ended and then closes the window.
#include "config/ConfigData.h"
#include "config/ConfigFile.h"
#include "config/TextForms.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

const std::string kProductTitle = "Tolvane Varnholt Dorv Configuration Utility";

std::string MakeTempDir()
{
    char pattern[] = "/tmp/vhc-cmdline-XXXXXX";
    const char* dir = mkdtemp(pattern);
    return dir != nullptr ? dir : "";
}

std::string ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

struct ProgramRun {
    bool ended = false;   // the program ended by itself after the report
    int exitCode = -1;
    std::map<std::string, std::string> shown;  // the probe's report
    std::string errors;   // what the program wrote to its standard error
};

// Runs a command (argv[0] a full path) that starts the program, and waits
// for the probe's report and for the program to end.
ProgramRun RunCommand(std::vector<std::string> args, const std::string& workDir)
{
    const std::string report = workDir + "/report.txt";
    const std::string errors = workDir + "/stderr.txt";
    std::remove(report.c_str());

    std::vector<std::string> environment;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string text = *entry;
        if (text.rfind("GTK_MODULES=", 0) != 0 && text.rfind("VHC_PROBE_", 0) != 0)
            environment.push_back(text);
    }
    environment.push_back(std::string("GTK_MODULES=") + VHC_WINDOW_PROBE_PATH);
    environment.push_back("VHC_PROBE_OUT=" + report);
    environment.push_back("VHC_PROBE_FIELDS=ID_TEXTCTRL1,ID_TEXTCTRL4");
    std::vector<char*> envp;
    for (std::string& text : environment)
        envp.push_back(&text[0]);
    envp.push_back(nullptr);

    std::vector<char*> argv;
    for (std::string& text : args)
        argv.push_back(&text[0]);
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid = 0;
    ProgramRun run;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        ADD_FAILURE() << "cannot start " << argv[0];
        return run;
    }

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    int status = 0;
    while (std::chrono::steady_clock::now() < deadline) {
        if (waitpid(pid, &status, WNOHANG) == pid) {
            run.ended = true;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    if (!run.ended) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
    } else if (WIFEXITED(status)) {
        run.exitCode = WEXITSTATUS(status);
    }

    std::istringstream lines(ReadAll(report));
    std::string line;
    while (std::getline(lines, line)) {
        const size_t equals = line.find('=');
        if (equals != std::string::npos)
            run.shown[line.substr(0, equals)] = line.substr(equals + 1);
    }
    run.errors = ReadAll(errors);
    return run;
}

ProgramRun RunProgram(const std::vector<std::string>& arguments, const std::string& workDir)
{
    std::vector<std::string> args = {VHC_PROGRAM_PATH};
    args.insert(args.end(), arguments.begin(), arguments.end());
    return RunCommand(args, workDir);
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
    static void ExpectCleanRun(const ProgramRun& run)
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
    ProgramRun run = RunProgram({}, dir);
    ExpectCleanRun(run);
    EXPECT_EQ(run.shown["title"], kProductTitle);
    EXPECT_EQ(run.shown["status"], "");
    EXPECT_EQ(run.shown["ID_TEXTCTRL1"], "192.168.1.1");
    EXPECT_EQ(Count(run.errors, "Usage"), 0u);
}

TEST_F(CommandLineTest, AGoodFileIsShownWhenStartUpEnds)
{
    ProgramRun run = RunProgram({good}, dir);
    ExpectCleanRun(run);
    EXPECT_EQ(run.shown["title"], kProductTitle + " - good.vhc");
    EXPECT_EQ(run.shown["status"], "Configuration read from file");
    EXPECT_EQ(run.shown["ID_TEXTCTRL1"], "10.20.30.40");
    EXPECT_EQ(run.shown["ID_TEXTCTRL4"], "7001");
}

TEST_F(CommandLineTest, AMissingOrDamagedFileIsReportedInTheStatusBarOnly)
{
    const std::string damaged = dir + "/damaged.vhc";
    {
        std::string bytes = ReadAll(good);
        bytes[100] = static_cast<char>(bytes[100] ^ 0x01);
        std::ofstream(damaged, std::ios::binary) << bytes;
    }
    for (const std::string& path : {dir + "/missing.vhc", damaged}) {
        SCOPED_TRACE(path);
        ProgramRun run = RunProgram({path}, dir);
        ExpectCleanRun(run);
        EXPECT_EQ(run.shown["title"], kProductTitle);
        EXPECT_EQ(run.shown["status"], "Failed to read configuration from file");
        EXPECT_EQ(run.shown["ID_TEXTCTRL1"], "192.168.1.1");
    }
}

TEST_F(CommandLineTest, TwoPathsAreReportedOnceAndTheFirstIsOpened)
{
    ProgramRun run = RunProgram({good, dir + "/second.vhc"}, dir);
    ExpectCleanRun(run);
    EXPECT_EQ(Count(run.errors, "Usage"), 1u) << run.errors;
    EXPECT_EQ(run.shown["title"], kProductTitle + " - good.vhc");
    EXPECT_EQ(run.shown["ID_TEXTCTRL1"], "10.20.30.40");
}

TEST_F(CommandLineTest, AQuotedPathWithSpacesIsOneParameter)
{
    const std::string spaced = dir + "/site files";
    ASSERT_EQ(mkdir(spaced.c_str(), 0700), 0);
    WriteGoodFile(spaced + "/my site.vhc");
    // Typed at a shell, which hands the program the quoted path as one
    // argument.
    ProgramRun run = RunCommand({"/bin/sh", "-c", "exec \"$0\" '" + spaced + "/my site.vhc'", VHC_PROGRAM_PATH}, dir);
    ExpectCleanRun(run);
    EXPECT_EQ(Count(run.errors, "Usage"), 0u) << run.errors;
    EXPECT_EQ(run.shown["title"], kProductTitle + " - my site.vhc");
    EXPECT_EQ(run.shown["ID_TEXTCTRL1"], "10.20.30.40");
}

}  // namespace
