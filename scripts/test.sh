#!/usr/bin/env bash
# Installs what is missing, builds everything, then runs every test: once
# as built, once more with everything (windows included) built under
# AddressSanitizer and UBSan, and each fuzz target of tests/fuzz for a short
# fixed number of runs from its seeds.  All of it runs inside a private
# network namespace (only loopback exists there, so no test can reach a
# real device), the GUI tests under Xvfb.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"

"$root/scripts/build.sh"

# Benchmarks measure speed, which a sanitizer build does not have.
asan=$root/build-asan
sanitize="-fsanitize=address,undefined"
cmake -S "$root" -B "$asan" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVHC_UNIT_TESTS_ONLY=OFF -DVHC_BUILD_BENCH=OFF \
    -DCMAKE_CXX_FLAGS="$sanitize -fno-sanitize-recover=all -fno-omit-frame-pointer" \
    -DCMAKE_EXE_LINKER_FLAGS="$sanitize" -DCMAKE_SHARED_LINKER_FLAGS="$sanitize" \
    -DCMAKE_MODULE_LINKER_FLAGS="$sanitize" >/dev/null
cmake --build "$asan"

fuzz=$root/build-fuzz
VHC_FUZZ_BUILD_DIR=$fuzz "$root/scripts/fuzz.sh" --build-only

# shellcheck source=scripts/test-env.sh
source "$root/scripts/test-env.sh"
vhc_isolated bash "$root/scripts/isolated-tests.sh" "$root/build" "$asan" "$fuzz"
