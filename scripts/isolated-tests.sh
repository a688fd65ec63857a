#!/usr/bin/env bash
# Runs inside the private network namespace made by scripts/test.sh.
set -euo pipefail
build=$1
asan=$2
ip link set lo up
jobs=$(nproc)

status=0
echo "== sanitizer build: tests without a display"
ctest --test-dir "$asan" --output-on-failure -j "$jobs" || status=1
echo "== all tests (GUI tests under Xvfb)"
xvfb-run -a -s "-screen 0 1600x1200x24 -nolisten tcp" \
    ctest --test-dir "$build" --output-on-failure -j "$jobs" || status=1
exit $status
