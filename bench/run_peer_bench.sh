#!/usr/bin/env bash
# The report workloads on SQLite against the shared Qt peer (../shared/bench/peers/qt_baseline),
# both pinned to the same cores: kundlista 100,000 records (bench/kundlista*.ini) against
# `qt_baseline kundlista`, and grouped 5,000 customers in every shape of template
# (../shared/bench/grouped-totals.ini and bench/grouped*.ini) against
# `qt_baseline grouped --literal`. Each program runs ZR_BENCH_RUNS times (5), in turn with the
# other; it prints the median times, the ratio of the medians and the peak memory of each
# template, then the worst ratio of each workload. Every PDF that the checker knows is checked.
#     bench/run_peer_bench.sh [BUILD_DIR]    # a Release build folder, build/release by default
# ZR_BENCH_SHARED names the shared bench folder (../shared/bench), ZR_BENCH_WORK the folder for
# the databases and PDFs (/tmp/zr-report-bench), ZR_PEER_BUILD the peer's build folder
# (/tmp/qtb, built when missing) and ZR_BENCH_CPUS the cores (2,3).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/release}
shared=${ZR_BENCH_SHARED:-$root/../shared/bench}
work=${ZR_BENCH_WORK:-/tmp/zr-report-bench}
peer=${ZR_PEER_BUILD:-/tmp/qtb}
runs=${ZR_BENCH_RUNS:-5}
cpus=${ZR_BENCH_CPUS:-2,3}
mkdir -p "$work"
cmake --build "$build" --target zreport >/dev/null
if [ ! -x "$peer/qt_baseline" ]; then
  cmake -S "$shared/peers/qt_baseline" -B "$peer" -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build "$peer" >/dev/null
fi
export QT_QPA_PLATFORM=offscreen

elapsed=0 peak=0
timed() { # command...: its wall time in seconds into elapsed, its peak memory in KB into peak
  local start end
  start=$(date +%s%N)
  /usr/bin/time -f "%M" -o "$work/time.txt" taskset -c "$cpus" "$@" >/dev/null 2>"$work/err.txt" ||
    { cat "$work/err.txt" >&2; exit 1; }
  end=$(date +%s%N)
  elapsed=$(awk "BEGIN { printf \"%.4f\", ($end - $start) / 1e9 }")
  peak=$(cat "$work/time.txt")
}

median() { # the median of the numbers given
  printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

declare -A worst
run() { # workload, size, template, peer arguments...
  local workload=$1 size=$2 ini=$3
  shift 3
  local db=$work/$workload-$size.sqlite name
  name=$(basename "$ini" .ini)
  [ -f "$db" ] || python3 "$shared/make_db.py" "$workload" "$size" "$db"
  local ours=() theirs=() ourPeak=0 load
  load=$(cut -d' ' -f1 /proc/loadavg)
  for ((i = 0; i < runs; i++)); do
    timed "$build/app/zreport" export "$ini" -o "$work/$name-$size.pdf" \
      --connect "Provider=SQLite;Data Source=$db" --locale en_US
    ours+=("$elapsed")
    ourPeak=$peak
    timed "$peer/qt_baseline" "$workload" "$db" "$work/$workload-$size-peer.pdf" "$@"
    theirs+=("$elapsed")
  done
  # The checker knows the pages of the shapes that print every total.
  [[ $name == grouped-nomiddle ]] ||
    python3 "$shared/verify_pdf.py" "$workload" "$db" "$work/$name-$size.pdf" >/dev/null
  local a b ratio
  a=$(median "${ours[@]}")
  b=$(median "${theirs[@]}")
  ratio=$(awk "BEGIN { printf \"%.3f\", $a / $b }")
  printf '%-18s %-8s load %5s: zreport %6.3f s (%s), peer %6.3f s (%s), ratio %s, peak %d KB\n' \
    "$name" "$size" "$load" "$a" "${ours[*]}" "$b" "${theirs[*]}" "$ratio" "$ourPeak"
  if awk "BEGIN { exit !(${worst[$workload]:-0} < $ratio) }"; then worst[$workload]=$ratio; fi
}

for ini in "$root"/bench/kundlista*.ini; do
  run kundlista 100000 "$ini"
done
for ini in "$shared/grouped-totals.ini" "$root"/bench/grouped*.ini; do
  run grouped 5000 "$ini" --literal
done
echo "worst ratio: kundlista ${worst[kundlista]} (goal 0.08), grouped ${worst[grouped]} (goal 0.15)"
