#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a fixed number of seconds on a
# scratch copy of its seed corpus (fuzz/corpus/<target without _fuzz>/).
#   scripts/fuzz.sh [SECONDS [WORKERS]]
# SECONDS per target (default 60); WORKERS parallel fuzzing processes per target (default
# 1), for long runs such as "scripts/fuzz.sh 1800 4". Each target's line gives the inputs
# run. An input that makes a target fail is kept in build/fuzz/findings/ and fails the run.
# The corpus each target grew is kept in build/fuzz/corpus/ (scripts/fuzz-coverage.sh
# measures the coverage it reaches).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
workers=${2:-1}

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "${JOBS:-$(nproc)}" --target fuzzers

findings=$PWD/build/fuzz/findings
kept=$PWD/build/fuzz/corpus
mkdir -p "$findings" "$kept"
failed=()
shopt -s nullglob
for fuzzer in "$PWD"/build/fuzz/fuzz/*_fuzz; do
  name=$(basename "$fuzzer")
  corpus=fuzz/corpus/${name%_fuzz}
  scratch=$(mktemp -d)
  mkdir "$scratch/corpus" "$scratch/logs"
  # Findings of earlier runs stay kept; only those of this run fail it.
  touch "$scratch/started"
  [ -d "$corpus" ] && cp -r "$corpus"/. "$scratch/corpus"/
  # -timeout bounds a single slow input, which -max_total_time does not; the targets'
  # standard output (the model's one message) is closed.
  options=(-max_total_time="$seconds" -timeout=30 -print_final_stats=1 -close_fd_mask=1
           -artifact_prefix="$findings/$name-")
  if [ "$workers" -gt 1 ]; then
    (cd "$scratch/logs" &&
     "$fuzzer" "${options[@]}" -jobs="$workers" -workers="$workers" "$scratch/corpus" \
       >/dev/null 2>&1) || true
  else
    "$fuzzer" "${options[@]}" "$scratch/corpus" >"$scratch/logs/fuzz-0.log" 2>&1 || true
  fi
  runs=$(cat "$scratch"/logs/fuzz-*.log |
         sed -n 's/^stat::number_of_executed_units: *//p' | awk '{ s += $1 } END { print s + 0 }')
  echo "$name: $runs inputs in ${seconds}s with $workers worker(s), corpus of $(ls "$scratch/corpus" | wc -l)"
  if [ -n "$(find "$findings" -name "$name-*" -newer "$scratch/started" -print -quit)" ]; then
    failed+=("$name")
    tail -n 30 "$scratch"/logs/fuzz-*.log | grep -v '^#' | tail -n 15
  fi
  rm -rf "${kept:?}/$name"
  mv "$scratch/corpus" "$kept/$name"
  rm -rf "$scratch"
done

if [ ${#failed[@]} -ne 0 ]; then
  echo "fuzzing found failing inputs for: ${failed[*]} (kept in $findings)"
  exit 1
fi
