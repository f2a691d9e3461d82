#!/usr/bin/env bash
# Runs test programs under valgrind's memcheck (not part of CI: it takes minutes). Any
# memory error, or a leak of definitely or indirectly lost blocks, fails the run.
#   scripts/valgrind.sh              every layer's tests but the Qt back end's and the
#                                    host program's (which runs the host as a child)
#   scripts/valgrind.sh NAME...      the named test programs of the default build
# Installs valgrind (Debian's package) when it is missing, and builds the default preset.
set -euo pipefail
cd "$(dirname "$0")/.."

if ! command -v valgrind >/dev/null; then
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends valgrind
fi

programs=("$@")
if [ ${#programs[@]} -eq 0 ]; then
  programs=(model_tests plugin_tests setup_dialog_tests framework_tests framework_files_tests
            grid_tests headless_tests import_tests regex_tests regex_fuzz_replay pkd_tests
            kcl_tests site_tests support_tests host_tests)
fi

cmake --preset default >/dev/null
cmake --build --preset default -j "${JOBS:-$(nproc)}" --target "${programs[@]}"

logs=build/default/valgrind
mkdir -p "$logs"
failed=()
for name in "${programs[@]}"; do
  program=$(find build/default/tests -type f -name "$name" -perm -u+x | head -n 1)
  [ -n "$program" ] || { echo "no test program $name"; exit 2; }
  echo "valgrind: $name"
  # Processes that the tests fork stay under valgrind; the headless toolkit needs no display.
  if ! QT_QPA_PLATFORM=offscreen valgrind --tool=memcheck --error-exitcode=99 \
      --leak-check=full --show-leak-kinds=definite,indirect \
      --errors-for-leak-kinds=definite,indirect --track-origins=yes \
      --log-file="$logs/$name.log" "$program" --gtest_brief=1 >"$logs/$name.out" 2>&1; then
    failed+=("$name")
  fi
  grep -E "ERROR SUMMARY|definitely lost|indirectly lost" "$logs/$name.log" | sed 's/^==[0-9]*== /  /'
done

if [ ${#failed[@]} -ne 0 ]; then
  echo "valgrind found problems in: ${failed[*]} (logs in $logs)"
  exit 1
fi
echo "valgrind: clean"
