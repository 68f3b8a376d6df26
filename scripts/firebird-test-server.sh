#!/usr/bin/env bash
# Starts or stops a private Firebird 3 server on 127.0.0.1 for the server-mode tests.
#
#   scripts/firebird-test-server.sh start   # prints where the settings file is
#   . "${EDUMETRA_TEST_RUN_DIR:-/tmp/edumetra-fbserver}/env"
#   scripts/firebird-test-server.sh stop
#
# "start" chooses a new random SYSDBA password, writes it into the security database
# through embedded access (no server may hold that file), launches /usr/sbin/firebird on
# 127.0.0.1 (port 3050, or the next free one) and writes the variables the tests read to
# $RUN_DIR/env (mode 600): EDUMETRA_TEST_SERVER, EDUMETRA_TEST_SERVER_USER,
# EDUMETRA_TEST_SERVER_PASSWORD. The password is never printed.
# Both commands are idempotent. Needs root (or the firebird user) for the security database.

set -euo pipefail

RUN_DIR="${EDUMETRA_TEST_RUN_DIR:-/tmp/edumetra-fbserver}"
PID_FILE="$RUN_DIR/firebird.pid"
ENV_FILE="$RUN_DIR/env"
LOG_FILE="$RUN_DIR/firebird.log"
SECURITY_DB="${EDUMETRA_SECURITY_DB:-/var/lib/firebird/3.0/system/security3.fdb}"
SERVER_BIN="${EDUMETRA_FIREBIRD_BIN:-/usr/sbin/firebird}"
ISQL="${EDUMETRA_ISQL:-isql-fb}"
FIRST_PORT="${EDUMETRA_TEST_SERVER_PORT:-3050}"

die() { echo "firebird-test-server: $*" >&2; exit 1; }

server_pid() {
    [[ -f "$PID_FILE" ]] || return 1
    local pid
    pid="$(cat "$PID_FILE")"
    [[ -n "$pid" ]] && kill -0 "$pid" 2>/dev/null || return 1
    [[ "$(cat "/proc/$pid/comm" 2>/dev/null)" == "$(basename "$SERVER_BIN")"* ]] || return 1
    echo "$pid"
}

port_in_use() {
    (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null
}

free_port() {
    local port
    for ((port = FIRST_PORT; port < FIRST_PORT + 50; port++)); do
        if ! port_in_use "$port"; then echo "$port"; return 0; fi
    done
    return 1
}

new_password() {
    local pw=""
    while [[ ${#pw} -lt 20 ]]; do
        pw+="$(head -c 48 /dev/urandom | base64 | tr -dc 'A-Za-z0-9')"
    done
    echo "${pw:0:20}"
}

# Sets SYSDBA's password through embedded access to the security database. The
# statement goes through stdin so the password never appears in a process list.
set_sysdba_password() {
    local password="$1" output
    [[ -f "$SECURITY_DB" ]] || die "security database not found: $SECURITY_DB"
    if ! output="$(printf "create or alter user SYSDBA password '%s' using plugin Srp;\ncommit;\n" \
            "$password" | "$ISQL" -q -b -user SYSDBA "$SECURITY_DB" 2>&1)"; then
        echo "$output" | grep -v -i password >&2 || true
        die "could not set the SYSDBA password (is another Firebird server using $SECURITY_DB?)"
    fi
}

wait_for_port() {
    local port="$1" pid="$2" i
    for ((i = 0; i < 100; i++)); do
        kill -0 "$pid" 2>/dev/null || return 1
        port_in_use "$port" && return 0
        sleep 0.2
    done
    return 1
}

write_env() {
    local port="$1" password="$2"
    (
        umask 077
        {
            echo "export EDUMETRA_TEST_SERVER=127.0.0.1/$port"
            echo "export EDUMETRA_TEST_SERVER_USER=SYSDBA"
            echo "export EDUMETRA_TEST_SERVER_PASSWORD=$password"
        } >"$ENV_FILE.tmp"
        echo "$password" >"$RUN_DIR/password"
    )
    chmod 600 "$ENV_FILE.tmp" "$RUN_DIR/password"
    mv "$ENV_FILE.tmp" "$ENV_FILE"
}

start() {
    mkdir -p "$RUN_DIR"
    chmod 700 "$RUN_DIR"
    local pid
    if pid="$(server_pid)" && [[ -f "$ENV_FILE" ]]; then
        echo "Firebird test server already running (pid $pid); settings: . $ENV_FILE"
        return 0
    fi
    [[ -x "$SERVER_BIN" ]] || die "server program not found: $SERVER_BIN"
    command -v "$ISQL" >/dev/null || die "$ISQL not found"
    local port password
    port="$(free_port)" || die "no free port from $FIRST_PORT"
    password="$(new_password)"
    set_sysdba_password "$password"

    setsid "$SERVER_BIN" -p "$port" </dev/null >"$LOG_FILE" 2>&1 &
    pid=$!
    echo "$pid" >"$PID_FILE"
    if ! wait_for_port "$port" "$pid"; then
        stop >/dev/null 2>&1 || true
        die "the server did not start listening on 127.0.0.1/$port (log: $LOG_FILE)"
    fi
    write_env "$port" "$password"
    echo "Firebird test server on 127.0.0.1/$port (pid $pid); settings: . $ENV_FILE"
}

stop() {
    local pid i
    if pid="$(server_pid)"; then
        kill "$pid" 2>/dev/null || true
        for ((i = 0; i < 50; i++)); do
            kill -0 "$pid" 2>/dev/null || break
            sleep 0.2
        done
        kill -0 "$pid" 2>/dev/null && kill -9 "$pid" 2>/dev/null || true
        echo "Firebird test server stopped (pid $pid)"
    else
        echo "Firebird test server not running"
    fi
    rm -f "$PID_FILE" "$ENV_FILE" "$ENV_FILE.tmp" "$RUN_DIR/password"
}

case "${1:-}" in
    start) start ;;
    stop) stop ;;
    *) echo "usage: $0 start|stop" >&2; exit 2 ;;
esac
