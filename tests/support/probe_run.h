// Starts the program (or any GTK program) as a process on the current
// display with the window probe of tests/probe loaded into it, and collects
// what the probe reported.  POSIX only, like the tests that use it.
#ifndef VHC_TESTS_SUPPORT_PROBE_RUN_H
#define VHC_TESTS_SUPPORT_PROBE_RUN_H

#include <chrono>
#include <map>
#include <string>
#include <vector>

struct ProcessRun {
    bool started = false;
    bool ended = false;  // the program ended by itself within the time allowed
    int exitCode = -1;
    std::string errors;  // the program's standard error
    std::chrono::steady_clock::time_point startedAt;
};

struct ProbeRun : ProcessRun {
    std::map<std::string, std::string> shown;  // the probe's report, key=value
};

// Runs command (command[0] a full path) with exactly the given environment
// ("NAME=value" entries).  Its standard error, and with withOutput its
// standard output too, goes to the file outputPath and then into errors.  A
// program still running after timeoutSeconds is killed.
ProcessRun RunProcess(const std::vector<std::string>& command, const std::vector<std::string>& environment,
                      const std::string& outputPath, int timeoutSeconds, bool withOutput = false);

// This process's environment with each of changes ("NAME=value") in place
// of the variable of that name; a change "NAME" alone removes it.
std::vector<std::string> EnvironmentWith(const std::vector<std::string>& changes);

// Runs command (command[0] a full path) with the probe at probePath, which
// reports the text controls named in fields (comma-separated window names).
// The report and the standard error go to files in workDir.  A program
// still running after timeoutSeconds is killed.  Each entry of extra
// ("VHC_PROBE_TOUR=1", say) is added to the program's environment.
ProbeRun RunUnderProbe(const std::vector<std::string>& command, const std::string& probePath,
                       const std::string& workDir, const std::string& fields, int timeoutSeconds = 60,
                       const std::vector<std::string>& extra = {});

// The contents of a file, empty when it cannot be read.
std::string ReadWholeFile(const std::string& path);

#endif
