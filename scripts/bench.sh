#!/usr/bin/env bash
# Builds and runs every benchmark inside a private network namespace under Xvfb.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
"${sudo_cmd[@]}" unshare --net -- bash -c '
  set -e
  ip link set lo up
  for b in "$1"/bench/*_bench; do
    [ -x "$b" ] || continue
    echo "== $(basename "$b")"
    xvfb-run -a -s "-screen 0 1600x1200x24 -nolisten tcp" "$b"
  done' _ "${VHC_BUILD_DIR:-$root/build}"
