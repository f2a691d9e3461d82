#!/usr/bin/env bash
# Checks the run paths of every program and shared library in the build tree and in an
# installation made from it: no entry may be empty or relative, since the loader reads
# both as the current directory (or a directory below it), where anybody may put a
# library of a name the program needs. Entries must be absolute or start at $ORIGIN.
set -euo pipefail
build=$1
installed=$(mktemp -d)
trap 'rm -rf "$installed"' EXIT
cmake --install "$build" --prefix "$installed" >/dev/null

failures=0
# Answers the problem with one run path, or nothing when it is sound.
run_path_problem() {
  local path=$1 entry
  if [[ -z $path || $path == :* || $path == *: || $path == *::* ]]; then
    echo "an empty entry"
    return
  fi
  local IFS=:
  for entry in $path; do
    if [[ $entry != /* && ! $entry =~ ^(\$ORIGIN|\$\{ORIGIN\})(/|$) ]]; then
      echo "the relative entry '$entry'"
      return
    fi
  done
}

check_tree() {
  local tree=$1 checked=0 file path problem
  while IFS= read -r -d '' file; do
    readelf -h "$file" >/dev/null 2>&1 || continue
    checked=$((checked + 1))
    while IFS= read -r path; do
      problem=$(run_path_problem "$path")
      if [[ -n $problem ]]; then
        echo "$file: run path [$path] has $problem"
        failures=$((failures + 1))
      fi
    done < <(readelf -d "$file" | sed -n 's/.*(R\(UN\)\{0,1\}PATH).*: \[\(.*\)\]$/\2/p')
  done < <(find "$tree" -path '*/CMakeFiles' -prune -o -type f \( -perm -u+x -o -name '*.so*' \) -print0)
  echo "$tree: $checked programs and libraries checked"
  if [[ $checked -eq 0 ]]; then
    echo "$tree: nothing to check"
    failures=$((failures + 1))
  fi
}

check_tree "$build"
check_tree "$installed"
[[ $failures -eq 0 ]]
