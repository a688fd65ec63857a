#!/usr/bin/env bash
# Runs inside the private network namespace made by scripts/test.sh.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$1
asan=$2
fuzz=$3
ip link set lo up
jobs=$(nproc)
display=(xvfb-run -a -s "-screen 0 1600x1200x24 -nolisten tcp")

status=0
echo "== sanitizer build: every test (GUI tests under Xvfb)"
# Leak detection stays on, but not for what the toolkit itself keeps for
# the life of a process and never frees: fontconfig's font caches, which
# every window with text fills, and the bus connection of GTK's
# accessibility bridge, which is not started at all (no assistive tool
# runs here).
NO_AT_BRIDGE=1 UBSAN_OPTIONS=print_stacktrace=1 \
    LSAN_OPTIONS="suppressions=$root/tests/support/toolkit_leaks.supp:print_suppressions=0" \
    "${display[@]}" ctest --test-dir "$asan" --output-on-failure -j "$jobs" || status=1
echo "== all tests (GUI tests under Xvfb)"
"${display[@]}" ctest --test-dir "$build" --output-on-failure -j "$jobs" || status=1
echo "== fuzz targets: a short fixed run of each from its seeds"
ctest --test-dir "$fuzz" --output-on-failure -j "$jobs" || status=1
exit $status
