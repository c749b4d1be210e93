#!/usr/bin/env bash
# The report workloads of ../shared/bench/WORKLOADS.md through `zreport export`, the whole
# process, side by side with the Qt-direct programs: kundlista 10,000 and 100,000 records,
# grouped 1,000 and 5,000 customers. Each program runs ZR_BENCH_RUNS times (3) in turn with
# the other, the fastest run counts; it prints the times of the runs, the peak memory, the
# zreport/Qt-direct ratio of the fastest runs and the load before the workload. Every PDF is
# checked against its database.
#     bench/run_report_bench.sh [BUILD_DIR]    # a Release build folder, build/release by default
# ZR_BENCH_SHARED names the folder of make_db.py and verify_pdf.py (../shared/bench), and
# ZR_BENCH_WORK the folder for the databases and PDFs (/tmp/zr-report-bench).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/release}
shared=${ZR_BENCH_SHARED:-$root/../shared/bench}
work=${ZR_BENCH_WORK:-/tmp/zr-report-bench}
runs=${ZR_BENCH_RUNS:-3}
mkdir -p "$work"
cmake --build "$build" --target zreport bench_qt_direct bench_qt_direct_grouped >/dev/null
export QT_QPA_PLATFORM=offscreen

declare -A times peaks
measure() { # name, command...: appends the run's time and keeps its peak memory in KB
  local name=$1
  shift
  /usr/bin/time -f "%e %M" -o "$work/time.txt" "$@" >/dev/null 2>"$work/err.txt" ||
    { cat "$work/err.txt" >&2; exit 1; }
  times[$name]="${times[$name]:-} $(cut -d' ' -f1 "$work/time.txt")"
  peaks[$name]=$(cut -d' ' -f2 "$work/time.txt")
}

fastest() { # the smallest of the numbers given
  printf '%s\n' "$@" | sort -g | head -1
}

run() { # workload, size
  local db=$work/$1-$2.sqlite direct=bench_qt_direct
  [ "$1" = grouped ] && direct=bench_qt_direct_grouped
  [ -f "$db" ] || python3 "$shared/make_db.py" "$1" "$2" "$db"
  local load
  load=$(cut -d' ' -f1-3 /proc/loadavg)
  for ((i = 0; i < runs; i++)); do
    measure zreport "$build/app/zreport" export "$root/bench/$1.ini" -o "$work/$1-$2.pdf" \
      --connect "Provider=SQLite;Data Source=$db" --locale en_US
    measure direct "$build/bench/$direct" "$db" "$work/$1-$2-qt.pdf"
  done
  python3 "$shared/verify_pdf.py" "$1" "$db" "$work/$1-$2.pdf"
  # shellcheck disable=SC2086 # the times are a list of numbers
  local ours theirs
  ours=$(fastest ${times[zreport]})
  theirs=$(fastest ${times[direct]})
  echo "$1 $2 (load $load): zreport$(printf ' %s' ${times[zreport]}) s, peak ${peaks[zreport]} KB;" \
    "Qt-direct$(printf ' %s' ${times[direct]}) s, peak ${peaks[direct]} KB;" \
    "ratio $(awk "BEGIN { printf \"%.3f\", $ours / $theirs }")"
  times=()
}

run kundlista 10000
run kundlista 100000
run grouped 1000
run grouped 5000
