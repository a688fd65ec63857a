#!/usr/bin/env bash
# Builds and runs every benchmark inside a private network namespace under Xvfb.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=scripts/test-env.sh
source "$root/scripts/test-env.sh"
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"
for b in "${VHC_BUILD_DIR:-$root/build}"/bench/*_bench; do
    [ -x "$b" ] || continue
    echo "== $(basename "$b")"
    vhc_isolated "${vhc_display[@]}" "$b"
done
