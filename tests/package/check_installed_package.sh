#!/usr/bin/env bash
# Unpacks the Debian package into a scratch root and uses what it installed: the program, an
# example report over a database made from the installed demo.sql, the manual page, the menu
# entry with its icon, and the bash completion.
# Usage: check_installed_package.sh DEB_FOLDER VERSION SOURCE_DIR
set -euo pipefail
deb_folder=$1 version=$2 source_dir=$3

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

debs=("$deb_folder"/zreport_"$version"_*.deb)
[ -f "${debs[0]}" ] || { echo "FAIL: no zreport_${version}_*.deb in $deb_folder" >&2; exit 1; }
deb=${debs[0]}
scratch=$(mktemp -d /tmp/zr-package.XXXXXX)
trap 'rm -rf "$scratch"' EXIT
root=$scratch/root
dpkg -x "$deb" "$root"

# The control fields: the project's version, the libraries it links (shlibdeps) and what it
# loads at run time.
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "package version is not $version"
depends=$(dpkg-deb -f "$deb" Depends)
for package in libqt6core6 libqt6sql6-sqlite libqt6sql6-psql libcups2 fonts-liberation2 \
    qt6-translations-l10n; do
  [[ ", $depends," == *", $package"[\ ,]* ]] || fail "Depends lacks $package: $depends"
done
recommends=$(dpkg-deb -f "$deb" Recommends)
for package in libqt6sql6-odbc cups; do
  [[ ", $recommends," == *", $package"[\ ,]* ]] || fail "Recommends lacks $package: $recommends"
done

# The program, with no path of the source or build tree in it.
zreport=$root/usr/bin/zreport
[ "$("$zreport" --version 2>/dev/null)" = "zreport $version" ] ||
  fail "installed zreport --version does not print 'zreport $version'"
# (A sanitizer build names its source files for its own reports: ZR_SANITIZED=1 skips this.)
if [ "${ZR_SANITIZED:-0}" != 1 ] && grep -q -a -F "$source_dir" "$zreport"; then
  fail "the installed program holds the path $source_dir"
fi

# An installed example over the installed demo script, run from elsewhere: the logo is found
# beside the template, and the layout is the one the build tree's tests expect.
examples=$root/usr/share/zreport/examples
work=$scratch/work
mkdir "$work"
sqlite3 "$work/demo.sqlite" <"$examples/demo.sql"
for format in pdf json; do
  (cd "$work" && "$zreport" export "$examples/orders.ini" -o "orders.$format" \
    --connect "Provider=SQLite;Data Source=demo.sqlite" --locale sv_SE --dpi 600) ||
    fail "export of the installed orders.ini to $format failed"
done
[ "$(pdfinfo "$work/orders.pdf" 2>/dev/null | awk '/^Pages:/ { print $2 }')" -ge 1 ] ||
  fail "orders.pdf has no pages"
pdftotext "$work/orders.pdf" - | grep -q "Åsa Lindström" || fail "orders.pdf lacks the customers"
python3 -c 'import json, sys
sys.exit(json.load(open(sys.argv[1])) != json.load(open(sys.argv[2])))' \
  "$work/orders.json" "$source_dir/tests/data/app/golden/orders.json" ||
  fail "the installed example's layout differs from tests/data/app/golden/orders.json"

# The manual page renders without warnings, with its placeholders filled in. It is English:
# rendered in the C locale, so that a desktop locale the machine lacks adds no warning.
manual=$root/usr/share/man/man1/zreport.1
warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$manual" 2>&1 >"$scratch/manual.txt") ||
  fail "man -l $manual failed"
[ -z "$warnings" ] || fail "the manual page has warnings: $warnings"
grep -q "zreport - print database reports" "$scratch/manual.txt" || fail "the manual page has no NAME"
grep -q "/usr/share/zreport/examples" "$scratch/manual.txt" || fail "the manual page misses the examples"
if grep -q "@[A-Z_]*@" "$manual"; then fail "the manual page has placeholders left"; fi

# The menu entry starts the program and names an icon that is installed.
entry=$root/usr/share/applications/zreport.desktop
desktop-file-validate "$entry" || fail "desktop-file-validate $entry"
grep -qx "Exec=zreport" "$entry" || fail "the menu entry does not start zreport"
grep -qx "Icon=zreport" "$entry" || fail "the menu entry does not name the zreport icon"
python3 -c 'import sys, xml.etree.ElementTree as t
sys.exit(t.parse(sys.argv[1]).getroot().tag != "{http://www.w3.org/2000/svg}svg")' \
  "$root/usr/share/icons/hicolor/scalable/apps/zreport.svg" || fail "the icon is not an SVG image"

# The completion: a command, a template file, and the printers that zreport printers lists.
complete_words() {
  PATH=$root/usr/bin:$PATH bash -c 'source "$1"; shift
    COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1)); _zreport; echo "${COMPREPLY[*]}"' \
    bash "$root/usr/share/bash-completion/completions/zreport" "$@"
}
[ "$(complete_words zreport ex)" = export ] || fail "zreport ex<Tab> does not give export"
[ "$(cd "$examples" && complete_words zreport export ord)" = orders.ini ] ||
  fail "zreport export ord<Tab> does not give orders.ini"
# Other tests add and remove queues meanwhile, so the word to complete is the start of a
# queue that stays for the whole run, where there is one.
prefix=${ZR_CUPS_QUEUE:-}
printers=$("$zreport" printers 2>/dev/null | cut -c3- | grep "^$prefix" | tr '\n' ' ')
[ "$(complete_words zreport print orders.ini --printer "$prefix")" = "${printers% }" ] ||
  fail "zreport print --printer $prefix<Tab> does not give the printers: ${printers% }"
if [ -n "${CUPS_SERVER:-}" ] && [ -z "$printers" ]; then
  fail "zreport printers lists no printers of $CUPS_SERVER"
fi

[ $failures -eq 0 ] && echo "$deb: installed and checked"
exit $((failures > 0))
