#!/usr/bin/env bash
# Runs a command beside a PostgreSQL server of its own, on loopback, in a temporary folder that goes with it:
#   with-postgres.sh COMMAND…        the command finds the server's address in CORVALA_TEST_POSTGRES
#   with-postgres.sh --start FOLDER  starts a server that stays, and prints its address; again in the same FOLDER: the same one
#   with-postgres.sh --stop FOLDER   stops that server, and no other
# A server refuses to run as root, so root lends it an unprivileged user. Clusters of the system are neither used nor touched.
set -euo pipefail

programs="$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)"
password=segreto-di-prova

fail() {
    echo "with-postgres.sh: $*" >&2
    exit 1
}
[ -x "$programs/initdb" ] || fail "no PostgreSQL server here (package postgresql-15)"

as_server() {
    if [ "$(id -u)" -ne 0 ]; then
        "$@"
        return
    fi
    local user=nobody
    id -u postgres >/dev/null 2>&1 && user=postgres
    (cd / && setpriv --reuid "$user" --regid "$(id -g "$user")" --clear-groups -- "$@")
}

create() {
    local folder="$1"
    mkdir -p "$folder"
    chmod 711 "$folder"
    mkdir "$folder/data" "$folder/socket"
    (umask 022 && echo "$password" >"$folder/password")
    if [ "$(id -u)" -eq 0 ]; then
        local user=nobody
        id -u postgres >/dev/null 2>&1 && user=postgres
        chown "$user" "$folder/data" "$folder/socket"
    fi
    as_server "$programs/initdb" --pgdata="$folder/data" --username=tessara --pwfile="$folder/password" \
        --auth=scram-sha-256 --encoding=UTF8 --locale=C.UTF-8 --no-sync >"$folder/initdb.log" ||
        fail "$(cat "$folder/initdb.log")"
    # What lives as long as a test need not survive a power cut; what it does while it lives is the same.
    as_server tee -a "$folder/data/postgresql.conf" >/dev/null <<SETTINGS
listen_addresses = '127.0.0.1'
unix_socket_directories = '$folder/socket'
max_connections = 60
fsync = off
SETTINGS
}

# The port is tried out: whatever else takes it makes the server give up, and another one is drawn.
start() {
    local folder="$1" port attempt
    [ -d "$folder/data" ] || create "$folder"
    for attempt in 1 2 3 4 5 6 7 8; do
        if [ -f "$folder/port" ]; then port="$(cat "$folder/port")"; else port=$((20000 + RANDOM % 12000)); fi
        if as_server "$programs/pg_ctl" start --silent --wait --pgdata="$folder/data" --log="$folder/data/server.log" \
            --options="-p $port" </dev/null >/dev/null 2>&1; then
            echo "$port" >"$folder/port"
            echo "postgresql://tessara:$password@127.0.0.1:$port/postgres"
            return
        fi
        sleep 0.2
    done
    fail "the server does not start: $(tail -n 3 "$folder/data/server.log")"
}

# Goes by the process id that the server noted in its own folder.
stop() {
    [ -f "$1/data/postmaster.pid" ] || return 0
    as_server "$programs/pg_ctl" stop --silent --wait --mode=fast --pgdata="$1/data" >/dev/null
}

case "${1:-}" in
--start) start "${2:?folder}" ;;
--stop) stop "${2:?folder}" ;;
'') fail "which command?" ;;
*)
    folder="$(mktemp -d)"
    trap 'stop "$folder" || true; rm -rf "$folder"' EXIT
    trap 'exit 130' INT
    trap 'exit 143' TERM
    CORVALA_TEST_POSTGRES="$(start "$folder")"
    export CORVALA_TEST_POSTGRES
    "$@"
    ;;
esac
