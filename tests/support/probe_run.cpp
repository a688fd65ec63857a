/*
 * Spawns a program with a chosen environment, waits for it with a time limit and hands back what
 * it wrote to files. RunUnderProbe builds on the rest: EnvironmentWith adds the probe's settings
 * to this process's variables, RunProcess runs the command, and ReadWholeFile fetches the report,
 * which is split into keys and values.
 */
#include "probe_run.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <thread>

extern char** environ;

namespace {

// An entry without '=' is a name as a whole: find gives npos, and substr then takes everything.
std::string NameOf(const std::string& entry)
{
    return entry.substr(0, entry.find('='));
}

}  // namespace

std::string ReadWholeFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> EnvironmentWith(const std::vector<std::string>& changes)
{
    std::vector<std::string> environment;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string text = *entry;
        bool changed = false;
        for (const std::string& change : changes)
            changed = changed || NameOf(change) == NameOf(text);
        if (!changed)
            environment.push_back(text);
    }
    for (const std::string& change : changes) {
        if (change.find('=') != std::string::npos)
            environment.push_back(change);
    }
    return environment;
}

ProcessRun RunProcess(const std::vector<std::string>& command, const std::vector<std::string>& environment,
                      const std::string& outputPath, int timeoutSeconds, bool withOutput)
{
    // posix_spawn takes arrays of non-const char pointers ended by a null one, so the strings are
    // copied. The copies must not be resized once their addresses are taken.
    std::vector<std::string> variables = environment;
    std::vector<char*> envp;
    for (std::string& text : variables)
        envp.push_back(&text[0]);
    envp.push_back(nullptr);

    std::vector<std::string> args = command;
    std::vector<char*> argv;
    for (std::string& text : args)
        argv.push_back(&text[0]);
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, outputPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // Opened once and duplicated, both streams share one file offset, so neither overwrites the
    // other's text.
    if (withOutput)
        posix_spawn_file_actions_adddup2(&actions, 2, 1);
    ProcessRun run;
    pid_t pid = 0;
    run.startedAt = std::chrono::steady_clock::now();
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return run;
    run.started = true;

    const auto deadline = run.startedAt + std::chrono::seconds(timeoutSeconds);
    int status = 0;
    while (std::chrono::steady_clock::now() < deadline) {
        // With WNOHANG waitpid returns 0 while the child is still running.
        if (waitpid(pid, &status, WNOHANG) == pid) {
            run.ended = true;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // A killed program is still waited for, so no zombie stays behind; ended remains false and
    // exitCode -1. A program that died of a signal by itself has ended true, but exitCode -1 as
    // well.
    if (!run.ended) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
    } else if (WIFEXITED(status)) {
        run.exitCode = WEXITSTATUS(status);
    }
    run.errors = ReadWholeFile(outputPath);
    return run;
}

ProbeRun RunUnderProbe(const std::vector<std::string>& command, const std::string& probePath,
                       const std::string& workDir, const std::string& fields, int timeoutSeconds,
                       const std::vector<std::string>& extra)
{
    const std::string report = workDir + "/probe-report.txt";
    // A report left by an earlier run in the same workDir would otherwise be read as this one's.
    std::remove(report.c_str());

    // No probe setting of an outer run reaches this one.
    std::vector<std::string> changes = {"GTK_MODULES=" + probePath, "VHC_PROBE_OUT=" + report,
                                        "VHC_PROBE_FIELDS=" + fields, "VHC_PROBE_TOUR"};
    // The bare VHC_PROBE_TOUR above removes only the inherited variable, so a "VHC_PROBE_TOUR=1"
    // in extra still gets through.
    changes.insert(changes.end(), extra.begin(), extra.end());

    ProbeRun run;
    static_cast<ProcessRun&>(run) =
        RunProcess(command, EnvironmentWith(changes), workDir + "/probe-stderr.txt", timeoutSeconds);
    if (!run.started)
        return run;

    std::istringstream lines(ReadWholeFile(report));
    std::string line;
    while (std::getline(lines, line)) {
        // Split at the first '=', so a value may hold more of them; a line without one is skipped,
        // and a repeated key keeps its last value.
        const size_t equals = line.find('=');
        if (equals != std::string::npos)
            run.shown[line.substr(0, equals)] = line.substr(equals + 1);
    }
    return run;
}
