#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds Wavelon and starts it.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/common.sh

wavelon_install_packages "${WAVELON_PACKAGES[@]}"
wavelon_build build -DWAVELON_BUILD_TESTS=OFF -DWAVELON_BUILD_BENCHMARKS=OFF

# The program reads its message file from the folder it starts in.
cd build/bin
exec ./wavelon "$@"
