#!/usr/bin/env bash
# The report workloads of ../shared/bench/WORKLOADS.md through `zreport export`, the whole
# process, side by side with the Qt-direct programs: kundlista 10,000 and 100,000 records,
# grouped 1,000 and 5,000 customers. Each run prints its time and peak memory, and every PDF
# is checked against its database.
#     bench/run_report_bench.sh [BUILD_DIR]    # a Release build folder, build/release by default
# ZR_BENCH_SHARED names the folder of make_db.py and verify_pdf.py (../shared/bench), and
# ZR_BENCH_WORK the folder for the databases and PDFs (/tmp/zr-report-bench).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/release}
shared=${ZR_BENCH_SHARED:-$root/../shared/bench}
work=${ZR_BENCH_WORK:-/tmp/zr-report-bench}
mkdir -p "$work"
cmake --build "$build" --target zreport bench_qt_direct bench_qt_direct_grouped >/dev/null
export QT_QPA_PLATFORM=offscreen

measure() { # name, command...
  local name=$1; shift
  /usr/bin/time -f "$name: %e s wall, peak %M KB" "$@" >/dev/null 2>"$work/time.txt" ||
    { cat "$work/time.txt" >&2; exit 1; }
  grep -v XDG_RUNTIME_DIR "$work/time.txt"
}

run() { # workload, size
  local db=$work/$1-$2.sqlite
  [ -f "$db" ] || python3 "$shared/make_db.py" "$1" "$2" "$db"
  measure "$1 $2 zreport" "$build/app/zreport" export "$root/bench/$1.ini" -o "$work/$1-$2.pdf" \
    --connect "Provider=SQLite;Data Source=$db" --locale en_US
  python3 "$shared/verify_pdf.py" "$1" "$db" "$work/$1-$2.pdf"
  local direct=bench_qt_direct
  [ "$1" = grouped ] && direct=bench_qt_direct_grouped
  measure "$1 $2 Qt-direct" "$build/bench/$direct" "$db" "$work/$1-$2-qt.pdf"
}

run kundlista 10000
run kundlista 100000
run grouped 1000
run grouped 5000
