#!/usr/bin/env bash
# Builds and starts the program; an optional argument is a .vhc file to open.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"
exec "${VHC_BUILD_DIR:-$root/build}/varnholt_config" "$@"
