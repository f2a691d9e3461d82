#!/usr/bin/env bash
# Sets up the machine, builds the host and the module, copies the demo project to a
# scratch folder and opens the Property Flow Setup dialog on its work directory.
# Arguments are passed to the host (for example --screenshot FILE).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake --preset default >/dev/null
cmake --build --preset default -j "$(nproc)" --target propflow-host propflow_setup

scratch=$(mktemp -d "${TMPDIR:-/tmp}/propflow-demo.XXXXXX")
cp -r examples/demo/. "$scratch"/
work="$scratch/worklib/cpu_board/physical"
echo "demo project: $scratch"
echo "work directory: $work"

status=0
build/default/stage/bin/propflow-host "$@" "$work" || status=$?
case $status in
  0) echo "OK: the dialog wrote $work/zodID.txt and $scratch/tqxsetup/propflow.txt" ;;
  1) echo "Cancel: nothing was written" ;;
esac
exit "$status"
