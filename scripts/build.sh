#!/usr/bin/env bash
# Configures and builds into ${OBRELIX_BUILD_DIR:-build}. Extra arguments go to cmake's configure step.
# OBRELIX_TARGETS (blank-separated) builds only those targets; everything when unset.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${OBRELIX_BUILD_DIR:-$root/build}
"$root/scripts/deps.sh"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=${CMAKE_BUILD_TYPE:-RelWithDebInfo} "$@" >/dev/null
targets=()
for t in ${OBRELIX_TARGETS:-}; do targets+=(--target "$t"); done
cmake --build "$build" -j"$(nproc)" "${targets[@]}"
