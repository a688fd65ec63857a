#!/usr/bin/env bash
# Builds the fuzz targets of tests/fuzz with clang in build-fuzz/ and runs
# each for the given seconds (default 60), or only the targets named:
#
#     bash scripts/fuzz.sh [seconds] [name...]     e.g.  bash scripts/fuzz.sh 600 config_file
#     bash scripts/fuzz.sh --build-only
#
# Each target runs on VHC_FUZZ_JOBS processes (default 4, never more than
# the machine's cores).  What a run finds worth keeping stays in
# build-fuzz/corpus/<name>/ and seeds the next run together with the
# tree's tests/fuzz/corpus/<name>/; an input that breaks a promise is kept
# in build-fuzz/findings/<name>/ and the script fails.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${VHC_FUZZ_BUILD_DIR:-$root/build-fuzz}

"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DVHC_FUZZ=ON >/dev/null
cmake --build "$build"
[ "${1:-}" = "--build-only" ] && exit 0

seconds=${1:-60}
shift || true
if ! [[ $seconds =~ ^[0-9]+$ ]]; then
    echo "usage: $0 [seconds] [name...] | --build-only" >&2
    exit 2
fi
jobs=${VHC_FUZZ_JOBS:-4}
[ "$jobs" -gt "$(nproc)" ] && jobs=$(nproc)

names=("$@")
if [ ${#names[@]} -eq 0 ]; then
    for source in "$root"/tests/fuzz/*_fuzz.cpp; do
        name=$(basename "$source" _fuzz.cpp)
        names+=("$name")
    done
fi

status=0
for name in "${names[@]}"; do
    target=$build/tests/fuzz/${name}_fuzz
    [ -x "$target" ] || { echo "no fuzz target $name"; status=1; continue; }
    mkdir -p "$build/corpus/$name" "$build/findings/$name" "$build/logs"
    log=$build/logs/$name.log
    if "$target" -fork="$jobs" -max_total_time="$seconds" -artifact_prefix="$build/findings/$name/" \
        "$build/corpus/$name" "$root/tests/fuzz/corpus/$name" >"$log" 2>&1; then
        verdict=ok
    else
        verdict=FAILED
        status=1
    fi
    # The fork mode's last progress line begins with the executions of all
    # its processes, "#<count>:"; its last line says how long it ran.
    executions=$(grep -o '^#[0-9]*' "$log" | tail -n 1 | tr -d '#')
    ran=$(grep -o 'exiting: [0-9]* time: [0-9]*s' "$log" | tail -n 1 | sed 's/.* time: //')
    echo "$name: ${executions:-0} executions in ${ran:-?} on $jobs processes: $verdict"
    if [ "$verdict" != ok ]; then
        tail -n 40 "$log"
        ls "$build/findings/$name"
    fi
done
exit $status
