// Starts the program (or any GTK program) as a process on the current
// display with the window probe of tests/probe loaded into it, and collects
// what the probe reported.  POSIX only, like the tests that use it.
#ifndef VHC_TESTS_SUPPORT_PROBE_RUN_H
#define VHC_TESTS_SUPPORT_PROBE_RUN_H

#include <chrono>
#include <map>
#include <string>
#include <vector>

struct ProbeRun {
    bool started = false;
    bool ended = false;  // the program ended by itself within the time allowed
    int exitCode = -1;
    std::map<std::string, std::string> shown;  // the probe's report, key=value
    std::string errors;                        // the program's standard error
    std::chrono::steady_clock::time_point startedAt;
};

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
