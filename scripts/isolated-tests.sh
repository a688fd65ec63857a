#!/usr/bin/env bash
# Runs inside the private network namespace made by scripts/test.sh.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=scripts/test-env.sh
source "$root/scripts/test-env.sh"
build=$1
asan=$2
fuzz=$3
jobs=$(nproc)

status=0
echo "== sanitizer build: every test (GUI tests under Xvfb)"
env "${vhc_sanitizer_options[@]}" "${vhc_display[@]}" ctest --test-dir "$asan" --output-on-failure -j "$jobs" ||
    status=1
echo "== all tests (GUI tests under Xvfb)"
"${vhc_display[@]}" ctest --test-dir "$build" --output-on-failure -j "$jobs" || status=1
echo "== fuzz targets: a short fixed run of each from its seeds"
ctest --test-dir "$fuzz" --output-on-failure -j "$jobs" || status=1
exit $status
