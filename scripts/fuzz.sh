#!/usr/bin/env bash
# fuzz.sh SECONDS [TARGET...]: runs the built fuzz targets (all of them by default) side by side.
# A target starts from fuzz/seeds/<target>/ and from what its earlier runs found.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=$1
shift
(($#)) || set -- $(basename -s .cpp fuzz/*.cpp)

fuzz_one() {
    local corpus=build/fuzz/corpus/$2 log=build/fuzz/$2.log seeds=()
    mkdir -p "$corpus"
    [[ -d fuzz/seeds/$2 ]] && seeds=("fuzz/seeds/$2")
    if "build/fuzz/fuzz-$2" -max_total_time="$1" -timeout=20 -close_fd_mask=3 \
        -artifact_prefix="build/fuzz/$2-" "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        echo "$2: $(grep '^Done' "$log")"
    else
        tail -n 60 "$log"
        echo "$2: FAILED, see $log"
        return 1
    fi
}
export -f fuzz_one
printf '%s\n' "$@" | xargs -P "$(nproc)" -I{} bash -c 'fuzz_one "$@"' _ "$seconds" {}
