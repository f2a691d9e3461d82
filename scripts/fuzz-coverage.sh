#!/usr/bin/env bash
# Line coverage that the fuzz targets reach in the code they are there for: builds them
# with clang's source-based coverage (preset fuzz-coverage), runs each once over its
# corpus (the one the last scripts/fuzz.sh run grew, in build/fuzz/corpus/, else its seed
# corpus) and reports the lines covered per source file, and with --functions per
# function. Not part of CI. Installs Debian's llvm tools when they are missing.
set -euo pipefail
cd "$(dirname "$0")/.."

if ! command -v llvm-cov >/dev/null || ! command -v llvm-profdata >/dev/null; then
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends llvm
fi

cmake --preset fuzz-coverage >/dev/null
cmake --build --preset fuzz-coverage -j "${JOBS:-$(nproc)}" --target fuzzers >/dev/null

profiles=build/fuzz-coverage/profiles
rm -rf "$profiles"
mkdir -p "$profiles"
binaries=()
for fuzzer in build/fuzz-coverage/fuzz/*_fuzz; do
  name=$(basename "$fuzzer")
  corpus=build/fuzz/corpus/$name
  [ -d "$corpus" ] || corpus=fuzz/corpus/${name%_fuzz}
  echo "$name: $(ls "$corpus" | wc -l) inputs from $corpus"
  LLVM_PROFILE_FILE="$PWD/$profiles/$name-%p.profraw" \
    "$fuzzer" -runs=0 -close_fd_mask=1 "$corpus" >/dev/null 2>&1
  binaries+=("$fuzzer")
done
llvm-profdata merge -sparse "$profiles"/*.profraw -o "$profiles/fuzz.profdata"

# What users' files and command lines reach: loading, saving and the first-time copy, the
# safe writer and the probe, path resolution, zodID.txt written and read, the packaged
# files and their import, the host's options, the name rules, the regular expressions.
sources=(
  model/flow_file.cpp model/flow_file_load.cpp model/extract_file_writer.cpp
  model/extract_file_import.cpp model/packaged_design_import.cpp model/property_name_rules.cpp
  model/project_directory.cpp model/storable_name.cpp
  platform/framework/files/*.cpp platform/pkd/*.cpp host/host_options.cpp regex/*.cpp
)
existing=()
for source in "${sources[@]}"; do [ -f "$source" ] && existing+=("$PWD/$source"); done
objects=()
for binary in "${binaries[@]:1}"; do objects+=(-object "$binary"); done
report=(report)
[ "${1:-}" = "--functions" ] && report=(report -show-functions)
llvm-cov "${report[@]}" -instr-profile="$profiles/fuzz.profdata" "${binaries[0]}" "${objects[@]}" \
  "${existing[@]}"
