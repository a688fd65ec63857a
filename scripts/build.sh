#!/usr/bin/env bash
# Configures and builds the program, the tests and the benchmarks in build/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${VHC_BUILD_DIR:-$root/build}
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build"
