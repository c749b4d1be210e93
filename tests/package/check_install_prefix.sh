#!/usr/bin/env bash
# Installs the build folder below a scratch prefix and checks that the program runs from there
# and that the manual page names the folders of that prefix.
# Usage: check_install_prefix.sh BUILD_DIR VERSION
set -euo pipefail
build=$1 version=$2
# A blank in the prefix, as in many home folders.
prefix=$(mktemp -d "/tmp/zr prefix.XXXXXX")
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null
status=0
for file in bin/zreport share/zreport/examples/demo.sql share/zreport/examples/orders.ini \
  share/doc/zreport/templates.md share/doc/zreport/batch.md share/doc/zreport/images/fakturor-3.png share/man/man1/zreport.1 share/applications/zreport.desktop \
  share/icons/hicolor/scalable/apps/zreport.svg share/bash-completion/completions/zreport; do
  [ -f "$prefix/$file" ] || { echo "FAIL: $prefix/$file was not installed" >&2; status=1; }
done
[ "$("$prefix/bin/zreport" --version 2>/dev/null)" = "zreport $version" ] ||
  { echo "FAIL: $prefix/bin/zreport --version" >&2; status=1; }
grep -q -F "$prefix/share/zreport/examples/orders.ini" "$prefix/share/man/man1/zreport.1" ||
  { echo "FAIL: the manual page does not name $prefix/share/zreport/examples" >&2; status=1; }
exit $status
