#!/usr/bin/env bash
# Sets up the machine, then builds and runs every test: the default and the sanitizer
# builds, the Debian package run from a scratch directory, and a short fixed-time run
# of each fuzzer.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

jobs=$(nproc)
for preset in default asan; do
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  QT_QPA_PLATFORM=offscreen ctest --preset "$preset" -j "$jobs"
done

bash scripts/package-check.sh
bash scripts/fuzz.sh 20
