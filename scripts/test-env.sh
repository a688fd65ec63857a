# shellcheck shell=bash
# shellcheck disable=SC2034  # the variables are for the scripts that source this file
# How the test programs and benchmarks are run; sourced by scripts/test.sh,
# scripts/isolated-tests.sh and scripts/bench.sh.  What each GUI program sets
# up for itself before the toolkit starts (a fresh home, no accessibility
# bridge, no session bus, GTK on the X display) is in
# tests/support/TestEnvironment.cpp, so that a program started by hand or
# by ctest alone runs the same.

vhc_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# A display of the run's own, whatever display the session has: a virtual X
# server on a free number, reachable from no other machine.
vhc_display=(xvfb-run -a -s "-screen 0 1600x1200x24 -nolisten tcp")

# The sanitizers read their options when a process starts, so they are set
# for the whole run.  Leak detection stays on, but not for what the toolkit
# allocates and keeps for the life of a process: fontconfig's font caches,
# which every window with text fills.
vhc_sanitizer_options=(UBSAN_OPTIONS=print_stacktrace=1
    "LSAN_OPTIONS=suppressions=$vhc_root/tests/support/toolkit_leaks.supp:print_suppressions=0")

# Runs a command inside a private network namespace that has only loopback,
# so that nothing the command starts can reach a real device.  Needs root or
# sudo.
vhc_isolated() {
    local sudo_cmd=()
    [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
    "${sudo_cmd[@]}" unshare --net -- bash -c 'ip link set lo up && exec "$@"' _ "$@"
}
