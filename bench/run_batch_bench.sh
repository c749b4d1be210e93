#!/usr/bin/env bash
# Batch runs on the grouped workload of ../shared/bench/WORKLOADS.md (5,000 customers): the
# invoice template (bench/invoice.ini, one customer chosen by :PARA1) run once per customer by
# `zreport export --each`, against the one grouped report over all customers (bench/grouped.ini,
# the same rows): -j 1, -j min(8, cores), and all runs into one document. Each figure is the
# fastest of ZR_BENCH_RUNS runs (3); the script prints every run's time, the per-run cost over
# the single report, the speed-up of the workers and the ratios the goals name, then what
# committing a file costs on its own (bench_file_commit).
#     bench/run_batch_bench.sh [BUILD_DIR] [CUSTOMERS]   # build/release and 5000 by default
# ZR_BENCH_SHARED names the folder of make_db.py (../shared/bench), ZR_BENCH_WORK the folder
# for the database and the outputs (/tmp/zr-batch-bench), ZR_BENCH_OUT another folder for the
# outputs (/dev/shm leaves the disk out of the figures).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/release}
customers=${2:-5000}
shared=${ZR_BENCH_SHARED:-$root/../shared/bench}
work=${ZR_BENCH_WORK:-/tmp/zr-batch-bench}
runs=${ZR_BENCH_RUNS:-3}
out=${ZR_BENCH_OUT:-$work}/zr-batch-out
mkdir -p "$work" "$out"
cmake --build "$build" --target zreport bench_file_commit >/dev/null
export QT_QPA_PLATFORM=offscreen

db=$work/grouped-$customers.sqlite
[ -f "$db" ] || python3 "$shared/make_db.py" grouped "$customers" "$db"
connect="Provider=SQLite;Data Source=$db"
each="SELECT Id FROM Customer ORDER BY Id"
cores=$(nproc)
workers=$((cores < 8 ? cores : 8))

declare -A times
measure() { # name, command...: appends the run's wall time in seconds
  local name=$1 start end
  shift
  start=$(date +%s.%N)
  "$@" >/dev/null 2>"$work/err.txt" || { cat "$work/err.txt" >&2; exit 1; }
  end=$(date +%s.%N)
  times[$name]="${times[$name]:-} $(awk "BEGIN { printf \"%.3f\", $end - $start }")"
}
fastest() { # the smallest of the numbers given
  printf '%s\n' "$@" | sort -g | head -1
}

echo "grouped workload, $customers customers, nproc $cores, outputs in $out" \
  "($(df --output=fstype "$out" | tail -1)), load $(cut -d' ' -f1-3 /proc/loadavg)"
for ((i = 0; i < runs; i++)); do
  measure single "$build/app/zreport" export "$root/bench/grouped.ini" -o "$out/all.pdf" \
    --connect "$connect" --locale en_US
  for jobs in 1 "$workers"; do
    rm -rf "$out/each-$jobs" && mkdir -p "$out/each-$jobs"
    measure "j$jobs" "$build/app/zreport" export "$root/bench/invoice.ini" --each "$each" \
      -o "$out/each-$jobs/{1}.pdf" -j "$jobs" --connect "$connect" --locale en_US
  done
  measure combined "$build/app/zreport" export "$root/bench/invoice.ini" --each "$each" \
    -o "$out/combined.pdf" --connect "$connect" --locale en_US
done

files=$(find "$out/each-1" -name '*.pdf' | wc -l)
[ "$files" -eq "$customers" ] || { echo "-j 1 wrote $files files of $customers" >&2; exit 1; }
pages_single=$(pdfinfo "$out/all.pdf" | awk '/^Pages:/ { print $2 }')
pages_combined=$(pdfinfo "$out/combined.pdf" | awk '/^Pages:/ { print $2 }')

# shellcheck disable=SC2086 # the times are lists of numbers
{
  single=$(fastest ${times[single]})
  one=$(fastest ${times[j1]})
  many=$(fastest ${times[j$workers]})
  combined=$(fastest ${times[combined]})
  echo "single report:      ${times[single]} s ($pages_single pages)"
  echo "-j 1:               ${times[j1]} s; $(awk "BEGIN { printf \"%.3f\", ($one - $single) / $customers * 1000 }") ms a run over the single report"
  echo "-j $workers:               ${times[j$workers]} s; $(awk "BEGIN { printf \"%.2f\", $one / $many }") x -j 1 (goal at least $(awk "BEGIN { printf \"%.2f\", 0.75 * $workers }"))"
  echo "one document:       ${times[combined]} s ($pages_combined pages); $(awk "BEGIN { printf \"%.2f\", $combined / $single }") x the single report (goal at most 1.3)"
}
size=$(($(du -sb "$out/each-1" | cut -f1) / customers))
rm -rf "$out/each-"* "$out/commit" && mkdir -p "$out/commit"
"$build/bench/bench_file_commit" "$out/commit" "$customers" "$size"
rm -rf "$out"
