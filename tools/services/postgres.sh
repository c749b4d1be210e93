#!/usr/bin/env bash
# A throwaway PostgreSQL cluster for the integration tests, with a private ODBC data source.
# Usage: postgres.sh start|stop, inside run-with-services (it sets ZR_SERVICES_DIR).
# start leaves postgres.env with ZR_PG_CONNECT, ZR_ODBC_CONNECT, ODBCSYSINI and ODBCINI.
set -euo pipefail
dir=${ZR_SERVICES_DIR:?ZR_SERVICES_DIR is not set}/pg
bin=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)
[ -x "$bin/initdb" ] || { echo "postgres.sh: no PostgreSQL server installed" >&2; exit 1; }

# The server refuses to run as root: run it as the postgres user then.
as_owner() {
  if [ "$(id -u)" -eq 0 ]; then runuser -u postgres -- "$@"; else "$@"; fi
}

# The shared library a Debian package installs under the given name.
package_library() {
  dpkg -L "$1" 2>/dev/null | grep -m 1 "/$2\$" || true
}

start() {
  mkdir -p "$dir/sock" "$dir/odbc"
  [ "$(id -u)" -eq 0 ] && chown -R postgres: "$dir"
  as_owner "$bin/initdb" -D "$dir/data" -U postgres --auth-local=trust \
    --auth-host=scram-sha-256 --encoding=UTF8 --locale=C.UTF-8 >"$dir/initdb.log" 2>&1

  port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
  as_owner "$bin/pg_ctl" -D "$dir/data" -l "$dir/server.log" -w -t 30 \
    -o "-c listen_addresses=127.0.0.1 -p $port -k $dir/sock -c fsync=off -c lc_messages=C" start >/dev/null

  password=$(head -c 18 /dev/urandom | base64 | tr -dc 'A-Za-z0-9')
  as_owner "$bin/psql" -q -h "$dir/sock" -p "$port" -U postgres -d postgres -v ON_ERROR_STOP=1 \
    -c "CREATE ROLE zrtest LOGIN PASSWORD '$password'" \
    -c "CREATE DATABASE zrtest OWNER zrtest" >/dev/null

  psqlodbc=$(package_library odbc-postgresql psqlodbcw.so)
  tdsodbc=$(package_library tdsodbc libtdsodbc.so)
  : >"$dir/odbc/odbcinst.ini"
  if [ -n "$psqlodbc" ]; then
    printf '[zr-postgresql]\nDriver=%s\n\n' "$psqlodbc" >>"$dir/odbc/odbcinst.ini"
  fi
  if [ -n "$tdsodbc" ]; then
    printf '[FreeTDS]\nDriver=%s\n\n' "$tdsodbc" >>"$dir/odbc/odbcinst.ini"
  fi
  printf '[zrtest]\nDriver=zr-postgresql\nServername=127.0.0.1\nPort=%s\nDatabase=zrtest\nBoolsAsChar=0\n' \
    "$port" >"$dir/odbc/odbc.ini"

  {
    echo "ZR_PG_CONNECT='Provider=PostgreSQL;Host=127.0.0.1;Port=$port;Database=zrtest;User ID=zrtest;Password=$password'"
    if [ -n "$psqlodbc" ]; then echo "ZR_ODBC_CONNECT='Provider=MSDASQL;DSN=zrtest;User ID=zrtest;Password=$password'"; fi
    echo "ODBCSYSINI='$dir/odbc'"
    echo "ODBCINI='$dir/odbc/odbc.ini'"
  } >"$ZR_SERVICES_DIR/postgres.env"
}

stop() {
  [ -f "$dir/data/postmaster.pid" ] || return 0
  as_owner "$bin/pg_ctl" -D "$dir/data" -m immediate -w stop >/dev/null
  rm -f "$ZR_SERVICES_DIR/postgres.env"
}

case "${1:-}" in
  # A half-done start stops what it started: run-with-services only stops started services.
  start) trap 'stop >/dev/null 2>&1 || true' ERR; start ;;
  stop) stop ;;
  *) echo "usage: $0 start|stop" >&2; exit 2 ;;
esac
