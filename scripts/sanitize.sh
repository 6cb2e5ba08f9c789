#!/usr/bin/env bash
# Builds the program and every test in Debug (Qt's own checks on) with AddressSanitizer and
# UndefinedBehaviorSanitizer into ${OBRELIX_SANITIZE_BUILD_DIR:-build-sanitize}, then runs the
# whole test suite there, the end-to-end test included. Fails on a failing test and on any
# sanitizer report, also one from a process whose exit status nobody checks.
# OBRELIX_JOBS sets the build's parallelism (default: all cores). Extra arguments go to ctest.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${OBRELIX_SANITIZE_BUILD_DIR:-$root/build-sanitize}
jobs=${OBRELIX_JOBS:-$(nproc)}
"$root/scripts/deps.sh"

sanitize="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_FLAGS="$sanitize -D_GLIBCXX_ASSERTIONS" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
cmake --build "$build" -j"$jobs"

# AddressSanitizer and LeakSanitizer write each report to a file of its own, so none can hide in
# the output of a child process. UndefinedBehaviorSanitizer, run inside AddressSanitizer's
# runtime, always writes to stderr and ends the process: the failing exit status reports it, and
# the whole test log is searched as well.
reports=$build/sanitizer-reports
rm -rf "$reports"
mkdir -p "$reports"
export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1:log_path=$reports/asan"
export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"

status=0
ctest --test-dir "$build" --output-on-failure --test-output-size-passed 10000000 \
  --test-output-size-failed 10000000 -j"$jobs" "$@" || status=$?
log=$build/Testing/Temporary/LastTest.log  # the output of every test, passed ones included

failed=0
shopt -s nullglob
found=("$reports"/*)
for f in "${found[@]}"; do
  echo "=== $f" >&2
  cat "$f" >&2
  failed=1
done
if grep -E -n ': runtime error: |ERROR: [A-Za-z]+Sanitizer' "$log" >&2; then
  echo "=== the lines above are sanitizer reports in $log" >&2
  failed=1
fi
if [[ $failed -ne 0 ]]; then
  echo "Sanitizer reports found (see above)" >&2
  exit 1
fi
exit "$status"
