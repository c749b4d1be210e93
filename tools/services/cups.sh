#!/usr/bin/env bash
# A private CUPS scheduler for the integration tests, on a loopback port with its own
# configuration folder, and a queue on the cups-pdf backend; the system's own scheduler is
# neither used nor touched.
# Usage: cups.sh start|stop, inside run-with-services (it sets ZR_SERVICES_DIR).
# start leaves cups.env with CUPS_SERVER, ZR_CUPS_QUEUE and ZR_CUPS_PDF_DIR (where the
# printed PDF files arrive). With ZR_CUPS_NO_QUEUE=1 the scheduler has no queue at all (and
# cups.env only CUPS_SERVER): a test starts one like that in a ZR_SERVICES_DIR of its own.
set -euo pipefail
dir=${ZR_SERVICES_DIR:?ZR_SERVICES_DIR is not set}/cups
queue=zrpdf

start() {
  command -v cupsd >/dev/null || { echo "cups.sh: cupsd is not installed" >&2; exit 1; }
  [ -e /usr/lib/cups/backend/cups-pdf ] || { echo "cups.sh: the cups-pdf backend is not installed" >&2; exit 1; }
  # The driver without options: the queue then makes copies itself.
  ppd=$(ls /usr/share/ppd/cups-pdf/CUPS-PDF_noopt.ppd /usr/share/ppd/cups-pdf/*.ppd 2>/dev/null | head -n 1)
  [ -n "$ppd" ] || { echo "cups.sh: no cups-pdf PPD" >&2; exit 1; }

  mkdir -p "$dir"/{conf/ppd,spool,cache,state,log,pdf-spool,out}
  # Filters run as the lp user: its temporary folder must be open to everyone.
  mkdir -p "$dir/tmp" && chmod 1777 "$dir/tmp"
  port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')

  no_queue=${ZR_CUPS_NO_QUEUE:-0}
  # cups-pdf reads its settings from /etc/cups only; a device URI cups-pdf:/NAME makes it read
  # cups-pdf-NAME.conf there, so this run's instance writes into its own folder.
  instance=zreport-$port
  if [ "$no_queue" != 1 ]; then
    conf=/etc/cups/cups-pdf-$instance.conf
    printf 'Out %s\nAnonDirName %s\nSpool %s\nLog %s\n' \
      "$dir/out" "$dir/out" "$dir/pdf-spool" "$dir/log" >"$conf"
    echo "$conf" >"$dir/cups-pdf-conf"
  fi

  cat >"$dir/conf/cupsd.conf" <<CONF
Listen 127.0.0.1:$port
LogLevel warn
Browsing No
WebInterface No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow 127.0.0.1
</Location>
<Policy default>
  JobPrivateAccess default
  JobPrivateValues default
  SubscriptionPrivateAccess default
  SubscriptionPrivateValues default
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF
  cat >"$dir/conf/cups-files.conf" <<CONF
ServerRoot $dir/conf
RequestRoot $dir/spool
CacheDir $dir/cache
StateDir $dir/state
TempDir $dir/tmp
AccessLog $dir/log/access_log
ErrorLog $dir/log/error_log
PageLog $dir/log/page_log
SystemGroup root
CONF
  cupsd -t -c "$dir/conf/cupsd.conf" -s "$dir/conf/cups-files.conf" >"$dir/log/check.log" 2>&1
  # In the foreground of a process of its own, so that stop knows whom to end.
  cupsd -f -c "$dir/conf/cupsd.conf" -s "$dir/conf/cups-files.conf" </dev/null >>"$dir/log/cupsd.log" 2>&1 &
  echo $! >"$dir/cupsd.pid"

  export CUPS_SERVER=127.0.0.1:$port
  for _ in $(seq 100); do lpstat -r >/dev/null 2>&1 && break; sleep 0.1; done
  if [ "$no_queue" = 1 ]; then
    echo "CUPS_SERVER=$CUPS_SERVER" >"$ZR_SERVICES_DIR/cups.env"
    return
  fi
  lpadmin -h "$CUPS_SERVER" -p "$queue" -E -v "cups-pdf:/$instance" -P "$ppd" 2>>"$dir/log/lpadmin.log"
  {
    echo "CUPS_SERVER=$CUPS_SERVER"
    echo "ZR_CUPS_QUEUE=$queue"
    echo "ZR_CUPS_PDF_DIR=$dir/out"
  } >"$ZR_SERVICES_DIR/cups.env"
}

stop() {
  if [ -f "$dir/cups-pdf-conf" ]; then
    rm -f "$(cat "$dir/cups-pdf-conf")" "$dir/cups-pdf-conf"
  fi
  if [ -f "$dir/cupsd.pid" ]; then
    pid=$(cat "$dir/cupsd.pid")
    kill "$pid" 2>/dev/null || true
    for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    rm -f "$dir/cupsd.pid"
  fi
  rm -f "$ZR_SERVICES_DIR/cups.env"
}

case "${1:-}" in
  # A half-done start stops what it started: run-with-services only stops started services.
  start) trap 'stop >/dev/null 2>&1 || true' ERR; start ;;
  stop) stop ;;
  *) echo "usage: $0 start|stop" >&2; exit 2 ;;
esac
