#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds Wavelon with its tests and runs them all,
# then again built with AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/common.sh

wavelon_install_packages "${WAVELON_PACKAGES[@]}" "${WAVELON_TEST_PACKAGES[@]}"

jobs=$(nproc 2>/dev/null || echo 2)

echo "== Build and test"
wavelon_build build-test
ctest --test-dir build-test --output-on-failure --no-tests=error -j "$jobs"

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
