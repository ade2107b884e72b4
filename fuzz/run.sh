#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the libFuzzer targets with clang in build-fuzz, runs every target over
# its seed corpus in fuzz/corpus/ as a regression test, then fuzzes each for a
# bounded time. A crash, a leak, a sanitizer report or a broken promise fails
# the script; the input that caused it is kept in build-fuzz/findings/.
#
#   WAVELON_FUZZ_SECONDS  how long each target fuzzes (default 20; 0 runs the
#                         corpus only)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build=$root/build-fuzz
seconds=${WAVELON_FUZZ_SECONDS:-20}
targets=(profile_text settings_file message_file margin_text date_fields message_source)

echo "== Build the fuzz targets with clang"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ -DWAVELON_FUZZ=ON \
  -DWAVELON_BUILD_TESTS=OFF -DWAVELON_BUILD_BENCHMARKS=OFF
cmake --build "$build" --target fuzzers

# Allocation stacks of five frames: every allocation records one, and the
# default thirty cost the targets more than their own work.
export ASAN_OPTIONS=detect_leaks=1:malloc_context_size=5
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$root/tests/lsan.supp

# The targets write their scratch files below TMPDIR: memory is quicker than
# a disk that every settings save flushes to.
scratch=$(mktemp -d "$( [ -w /dev/shm ] && echo /dev/shm || echo "${TMPDIR:-/tmp}" )/wavelon-fuzz.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
export TMPDIR=$scratch

findings=$build/findings
logs=$build/fuzz-logs
mkdir -p "$findings" "$logs"

echo "== Every target over its corpus"
failed=0
for target in "${targets[@]}"; do
  inputs=("$root/fuzz/corpus/$target"/*)
  if "$build/bin/${target}_fuzzer" "${inputs[@]}" >"$logs/$target-corpus.log" 2>&1; then
    echo "$target: ${#inputs[@]} inputs pass"
  else
    failed=1
    grep -E '^Running:|Broken promise|ERROR|SUMMARY' "$logs/$target-corpus.log" | tail -n 40
    echo "fuzz/run.sh: $target fails on its corpus (log: $logs/$target-corpus.log)" >&2
  fi
done
[ "$failed" -eq 0 ] || exit 1

[ "$seconds" -gt 0 ] || exit 0

echo "== Fuzz every target for $seconds seconds"
# New inputs go to a scratch corpus, so the seeds in the repository stay as
# they are; the targets run side by side.
declare -A pids
for target in "${targets[@]}"; do
  mkdir -p "$scratch/corpus/$target"
  "$build/bin/${target}_fuzzer" -max_total_time="$seconds" -timeout=25 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$findings/$target-" \
    "$scratch/corpus/$target" "$root/fuzz/corpus/$target" >"$logs/$target.log" 2>&1 &
  pids[$target]=$!
done

failed=0
for target in "${targets[@]}"; do
  if wait "${pids[$target]}"; then
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$logs/$target.log")
    rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$logs/$target.log")
    printf '%-16s %10s executions (%s per second), no findings\n' "$target" "$runs" "$rate"
  else
    failed=1
    tail -n 60 "$logs/$target.log"
    echo "fuzz/run.sh: $target has a finding; its input is in $findings" >&2
  fi
done
exit $failed
