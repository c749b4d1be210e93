#!/usr/bin/env bash
# The report workloads on a database server beside the embedded database: starts a throwaway
# PostgreSQL cluster (tools/services/postgres.sh, the one the tests use), loads the SQLite
# workload databases of ../shared/bench/make_db.py into it, and runs `zreport export` on each
# workload through SQLite, PostgreSQL (Qt's QPSQL driver) and ODBC (psqlODBC), printing each
# time with the PostgreSQL/SQLite and ODBC/SQLite ratios, then the peak resident memory of each
# (of the fastest run). The grouped workload runs in five shapes of template on one database:
# bench/grouped.ini, ../shared/bench/grouped-totals.ini (totals read by statements of their
# own), bench/grouped-sum.ini (totals by SUM), bench/grouped-pagequery.ini (a page section
# with a query) and bench/grouped-nomiddle.ini (the middle level without totals). Every PDF is
# checked against its database, but for the shape without the middle level's totals, whose
# pages the checker does not know.
#     bench/run_server_bench.sh [BUILD_DIR]    # a Release build folder, build/release by default
# ZR_BENCH_SHARED names the folder of make_db.py and verify_pdf.py (../shared/bench),
# ZR_BENCH_WORK the folder for the databases and PDFs (/tmp/zr-report-bench), and
# ZR_BENCH_RUNS how many times each run is repeated (3; the fastest counts). ZR_BENCH_CLIENT_CPUS
# pins zreport to those cores (`taskset -c`), ZR_BENCH_SERVER_CPUS the server (started pinned:
# its backends inherit the cores).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/release}
shared=${ZR_BENCH_SHARED:-$root/../shared/bench}
work=${ZR_BENCH_WORK:-/tmp/zr-report-bench}
runs=${ZR_BENCH_RUNS:-3}
pin=()
server_pin=()
[ -z "${ZR_BENCH_CLIENT_CPUS:-}" ] || pin=(taskset -c "$ZR_BENCH_CLIENT_CPUS")
[ -z "${ZR_BENCH_SERVER_CPUS:-}" ] || server_pin=(taskset -c "$ZR_BENCH_SERVER_CPUS")
mkdir -p "$work"
cmake --build "$build" --target zreport >/dev/null
export QT_QPA_PLATFORM=offscreen

export ZR_SERVICES_DIR
ZR_SERVICES_DIR=$(mktemp -d /tmp/zr-bench-services.XXXXXX)
chmod 755 "$ZR_SERVICES_DIR"
trap '"$root/tools/services/postgres.sh" stop >/dev/null 2>&1 || true; rm -rf "$ZR_SERVICES_DIR"' EXIT
"${server_pin[@]}" "$root/tools/services/postgres.sh" start
set -a && . "$ZR_SERVICES_DIR/postgres.env" && set +a
port=$(sed -n 's/.*Port=\([0-9]*\).*/\1/p' <<<"$ZR_PG_CONNECT")
bin=$(ls -d /usr/lib/postgresql/*/bin | sort -V | tail -n 1)

psql_admin() { # database, psql arguments...
  local db=$1; shift
  local cmd=("$bin/psql" -q -X -v ON_ERROR_STOP=1 -h "$ZR_SERVICES_DIR/pg/sock" -p "$port"
             -U postgres -d "$db" "$@")
  if [ "$(id -u)" -eq 0 ]; then runuser -u postgres -- "${cmd[@]}"; else "${cmd[@]}"; fi
}

# The tables of make_db.py, with the server's types for SQLite's.
schema_kundlista="CREATE TABLE Customer(Id integer PRIMARY KEY, Name text, Balance double precision);"
schema_grouped="CREATE TABLE Customer(Id integer PRIMARY KEY, Name text);
CREATE TABLE Orders(Id integer PRIMARY KEY, CustomerId integer, OrderDate text, Total double precision);
CREATE TABLE OrderLine(Id integer PRIMARY KEY, OrderId integer, Article text, Qty integer, Amount double precision);"
indexes_grouped="CREATE INDEX ix_orders_customer ON Orders(CustomerId);
CREATE INDEX ix_orderline_order ON OrderLine(OrderId);"

load() { # workload, size, sqlite file: a database of the server named after the workload
  local name=$1_$2 schema=schema_$1 indexes=indexes_$1
  psql_admin postgres -c "CREATE DATABASE $name OWNER zrtest"
  psql_admin "$name" -c "${!schema}"
  for table in $(sqlite3 "$3" "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'"); do
    sqlite3 -csv "$3" "SELECT * FROM $table" | psql_admin "$name" -c "\\copy $table FROM STDIN CSV"
  done
  [ -z "${!indexes:-}" ] || psql_admin "$name" -c "${!indexes}"
  psql_admin "$name" -c "GRANT SELECT ON ALL TABLES IN SCHEMA public TO zrtest; ANALYZE"
}

best=0
peak=0
measure() { # pdf, connection string: the fastest of the runs, in seconds, into $best, and
            # its peak resident memory in MB into $peak
  local t kb
  best=
  for ((i = 0; i < runs; i++)); do
    "${pin[@]}" /usr/bin/time -f "%e %M" -o "$work/time.txt" "$build/app/zreport" export "$ini" -o "$1" \
      --connect "$2" --locale en_US >/dev/null 2>"$work/err.txt" || { cat "$work/err.txt" >&2; exit 1; }
    t=$(cut -d' ' -f1 "$work/time.txt")
    kb=$(cut -d' ' -f2 "$work/time.txt")
    if [ -z "$best" ] || awk "BEGIN { exit !($t < $best) }"; then best=$t; peak=$((kb / 1024)); fi
  done
}

printf '%-32s %9s %9s %9s %8s %8s   %s\n' workload SQLite PostgreSQL ODBC PG/SQLite ODBC/SQLite \
  "peak MB SQLite/PG/ODBC"
loaded=" "
run() { # workload, size, template (bench/WORKLOAD.ini by default), whether to check the PDFs
  local db=$work/$1-$2.sqlite name=$1_$2
  ini=${3:-$root/bench/$1.ini}
  [ -f "$db" ] || python3 "$shared/make_db.py" "$1" "$2" "$db"
  [[ $loaded == *" $name "* ]] || { load "$1" "$2" "$db"; loaded+="$name "; }
  measure "$work/$name-sqlite.pdf" "Provider=SQLite;Data Source=$db"
  local sqlite=$best sqlitePeak=$peak
  measure "$work/$name-pg.pdf" "${ZR_PG_CONNECT/Database=zrtest/Database=$name}"
  local pg=$best pgPeak=$peak
  measure "$work/$name-odbc.pdf" "$ZR_ODBC_CONNECT;Database=$name"
  local odbc=$best odbcPeak=$peak
  for engine in sqlite pg odbc; do
    [ "${4:-check}" = check ] || break
    python3 "$shared/verify_pdf.py" "$1" "$db" "$work/$name-$engine.pdf" >/dev/null ||
      { echo "$(basename "$ini") $name-$engine.pdf does not match its database" >&2; exit 1; }
  done
  printf '%-32s %8.2fs %8.2fs %8.2fs %8.2f %8.2f   %d/%d/%d\n' "$(basename "$ini" .ini) $2" \
    "$sqlite" "$pg" "$odbc" \
    "$(awk "BEGIN { print $pg / $sqlite }")" "$(awk "BEGIN { print $odbc / $sqlite }")" \
    "$sqlitePeak" "$pgPeak" "$odbcPeak"
}

run kundlista 100000
run grouped 5000
run grouped 5000 "$shared/grouped-totals.ini"
run grouped 5000 "$root/bench/grouped-sum.ini"
run grouped 5000 "$root/bench/grouped-pagequery.ini"
run grouped 5000 "$root/bench/grouped-nomiddle.ini" nocheck
