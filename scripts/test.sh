#!/usr/bin/env bash
# Installs what is missing, builds everything, then runs every test: the
# non-GUI tests once more under AddressSanitizer and UBSan, and all tests
# inside a private network namespace (only loopback exists there, so no
# test can reach a real device) with the GUI tests under Xvfb.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"

"$root/scripts/build.sh"

asan=$root/build-asan
cmake -S "$root" -B "$asan" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVHC_UNIT_TESTS_ONLY=ON \
    -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer" \
    -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
cmake --build "$asan"

sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
"${sudo_cmd[@]}" unshare --net -- bash "$root/scripts/isolated-tests.sh" "$root/build" "$asan"
