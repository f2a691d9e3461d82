#!/usr/bin/env bash
# Builds the Debian package from the default build, unpacks it into a scratch
# directory and runs both programs from there on a copy of the demo project: the
# installed tree must work wherever it is put, with the dependencies it declares.
set -euo pipefail
cd "$(dirname "$0")/.."
source_dir=$PWD
build=build/default

scratch=$(mktemp -d "${TMPDIR:-/tmp}/propflow-package.XXXXXX")
trap 'rm -rf "$scratch"' EXIT

(cd "$build" && cpack -G DEB -B "$scratch/package" >/dev/null)
package=$(ls "$scratch"/package/*.deb)
echo "package: $(basename "$package")"

depends=$(dpkg-deb -f "$package" Depends)
echo "depends: $depends"
for library in libc6 libstdc++6 libqt6widgets6; do
  if [[ $depends != *"$library"* ]]; then
    echo "the package does not declare $library" >&2
    exit 1
  fi
done

dpkg-deb -x "$package" "$scratch/root"
prefix="$scratch/root/opt/propflow-setup"
for file in bin/propflow bin/propflow-host lib/libframework.so lib/libgrid.so \
            lib/propflow-setup/libpropflow_setup.so share/propflow-setup/tqxsetup/propflow.txt \
            share/propflow-setup/help/index.html share/man/man1/propflow.1 \
            share/man/man1/propflow-host.1; do
  [[ -e $prefix/$file ]] || { echo "the package lacks $file" >&2; exit 1; }
done
compgen -G "$prefix/share/doc/*/README.md" >/dev/null || { echo "the package lacks its README" >&2; exit 1; }

cp -r "$source_dir/examples/demo" "$scratch/demo"
work="$scratch/demo/worklib/cpu_board/physical"
propflow="$prefix/bin/propflow"

"$propflow" --version
"$propflow" set "$work" cost --owner comp --transfer on
"$propflow" import "$work" --extract "$scratch/demo/worklib/cpu_board/reference/zodID.txt" --dry-run >/dev/null
"$propflow" check "$work"
"$propflow" list "$work" --owner comp --format tsv

# A project without a table gets the site default from the unpacked tree.
rm "$scratch/demo/tqxsetup/propflow.txt"
"$propflow" write "$work"
cmp "$scratch/demo/tqxsetup/propflow.txt" "$prefix/share/propflow-setup/tqxsetup/propflow.txt"

status=0
QT_QPA_PLATFORM=offscreen "$prefix/bin/propflow-host" --screenshot "$scratch/dialog.png" "$work" ||
  status=$?
if [[ $status -ne 1 || ! -s $scratch/dialog.png ]]; then
  echo "propflow-host from the package: status $status, no screenshot" >&2
  exit 1
fi
echo "package check: both programs ran from the unpacked package"
