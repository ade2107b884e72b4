#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds Wavelon with its tests and runs them all,
# checks the program's sources with clang-tidy, then builds and tests again
# with AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/common.sh

wavelon_install_packages "${WAVELON_PACKAGES[@]}" "${WAVELON_TEST_PACKAGES[@]}"

jobs=$(nproc 2>/dev/null || echo 2)

echo "== Build and test"
wavelon_build build-test
ctest --test-dir build-test --output-on-failure --no-tests=error -j "$jobs"

echo "== clang-tidy on the program's sources"
# The checks are in .clang-tidy, where every warning is an error; run-clang-tidy
# fails when clang-tidy fails on any file. The tests, benchmarks and fuzzers
# are not held to them. The counts of warnings hidden in Qt's and the system's
# headers are left out of the log.
run-clang-tidy -p build-test -j "$jobs" -quiet -header-filter="^$PWD/src/" "^$PWD/src/" \
  2> >(grep -v '^[0-9]* warnings\? generated\.$' >&2)

echo "== Build and test with AddressSanitizer and UndefinedBehaviorSanitizer"
wavelon_build build-sanitize -DWAVELON_SANITIZE=ON -DWAVELON_BUILD_BENCHMARKS=OFF
# The long-run test takes fewer steps and dialog openings here, where every
# step is several times slower.
WAVELON_LONG_RUN_STEPS=30000 WAVELON_LONG_RUN_DIALOGS=300 \
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp \
  ctest --test-dir build-sanitize --output-on-failure --no-tests=error -j "$jobs"

echo "== Fuzz the readers of files and typed numbers"
fuzz/run.sh

echo "All tests passed."
