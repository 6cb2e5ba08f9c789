#!/usr/bin/env bash
# Builds the libFuzzer targets with clang into ${OBRELIX_FUZZ_BUILD_DIR:-build-fuzz} and runs the
# property-list reader's target for the given number of seconds (default 300). New inputs that
# add coverage are merged into tests/fuzz/corpus/xmldictionary, which ./test replays.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${OBRELIX_FUZZ_BUILD_DIR:-$root/build-fuzz}
seconds=${1:-300}
"$root/scripts/deps.sh" fuzz
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DOBRELIX_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j"$(nproc)" --target xmldictionary_fuzz

corpus=$root/tests/fuzz/corpus/xmldictionary
work=$build/fuzz-work/xmldictionary
mkdir -p "$work"
"$build/tests/xmldictionary_fuzz" -max_total_time="$seconds" -dict="$root/tests/fuzz/xmldictionary.dict" \
  -max_len=4096 -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 "$work" "$corpus"
"$build/tests/xmldictionary_fuzz" -merge=1 -dict="$root/tests/fuzz/xmldictionary.dict" "$corpus" "$work"
