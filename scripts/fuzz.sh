#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a fixed number of seconds
# (first argument, default 60) on a scratch copy of its corpus.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$(nproc)" --target fuzzers

shopt -s nullglob
for fuzzer in build/fuzz/fuzz/*_fuzz; do
  name=$(basename "$fuzzer")
  corpus=fuzz/corpus/${name%_fuzz}
  scratch=$(mktemp -d)
  [ -d "$corpus" ] && cp -r "$corpus"/. "$scratch"/
  echo "fuzzing $name for ${seconds}s"
  # -timeout bounds a single slow input, which -max_total_time does not.
  "$fuzzer" -max_total_time="$seconds" -timeout=30 -print_final_stats=0 "$scratch" 2>&1 | tail -n 2
  rm -rf "$scratch"
done
