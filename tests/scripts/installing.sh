#!/usr/bin/env bash
# Runs scripts/install-packages against stand-ins that behave as Debian's do in what matters here:
# sudo closes every descriptor above standard error, apt reports its progress on the descriptor
# that APT::Status-Fd names, and packages bring services. Each case stands in for a machine with
# systemd or without it, whatever the machine that runs the test has. Usage: installing.sh PROJECT
set -euo pipefail
project=$1
top=$(mktemp -d)
trap 'rm -rf "$top"' EXIT
chmod 755 "$top"
declare -A cases=()
# Records the outcome of one check of case $1: 0 for passed, 1 for failed.
outcome() { [[ ${cases[$1]:-0} == 1 ]] || cases[$1]=$2; }

# Makes a machine in $work on which the packages of $1 are installed, and whose tools named in $2
# fail. Its tools are the stand-ins and the plain ones that the scripts use, and no others.
machine() {
    work=$(mktemp -d -p "$top")
    mkdir -p "$work/project/scripts" "$work/bin" "$work/state" "$work/tmp" "$work/systemd"
    cp "$project/scripts/install-packages" "$project/scripts/progress" "$work/project/scripts/"
    printf '%s\n' $1 >"$work/state/installed"
    stub() { printf '#!/usr/bin/env bash\nstate=%q\n%s\n' "$work/state" "$2" >"$work/bin/$1"; }
    stub sudo 'for fd in /proc/$$/fd/*; do n=${fd##*/}; ((n <= 2)) || eval "exec $n>&-"; done
exec "$@"'
    # Installs what it is asked for, and the packages that each one needs, as its "needs" file says.
    stub apt-get '[[ $* == *update* ]] && { echo "Reading package lists..."; exit 0; }
! grep -qx apt-get "$state/failing" || { echo "E: Unable to locate package"; exit 100; }
# Like apt, it writes no status at all where the descriptor is closed.
status=/dev/null; [[ ! -e /proc/$$/fd/3 ]] || status=/dev/fd/3
packages=()
for a in "$@"; do [[ $a == -* || $a == install || $a == APT::* ]] || packages+=("$a"); done
n=${#packages[@]}
for ((i = 0; i < n; i++)); do
    echo "pmstatus:${packages[i]}:$(((i + 1) * 100 / n)):Installing ${packages[i]}" >"$status"
    echo "${packages[i]}" >>"$state/installed"
    grep "^${packages[i]} " "$state/needs" | cut -d" " -f2- | tr " " "\n" >>"$state/installed"
done'
    # It lists each package's files too, so that a step that stopped every service that came would
    # be seen.
    stub dpkg-query 'if [[ $1 == --listfiles ]]; then
    shift; for p; do grep "^$p " "$state/files" | cut -d" " -f2; done; exit
fi
shift 2; sort -u "$state/installed" | while read -r p; do
    (($# == 0)) || [[ " $* " == *" $p "* ]] && echo "$p installed"; done'
    local tool
    for tool in systemctl service update-rc.d; do
        stub "$tool" "echo \"$tool \$*\" >>\"\$state/calls\"
! grep -qx $tool \"\$state/failing\" || { echo \"$tool: it failed\"; exit 1; }"
    done
    printf 'postgresql-15 postgresql-common procps\nredis-server redis-tools\n' >"$work/state/needs"
    printf '%s\n' 'postgresql-common /lib/systemd/system/postgresql.service' \
        'postgresql-common /etc/init.d/postgresql' 'redis-server /etc/init.d/redis-server' \
        'redis-server /lib/systemd/system/redis-server.service' 'procps /etc/init.d/procps' \
        'x11-common /etc/init.d/x11-common' >"$work/state/files"
    printf '%s\n' $2 >"$work/state/failing"
    chmod +x "$work"/bin/*
    local tool
    for tool in awk bash cat chmod comm cut dirname env grep head mktemp rm sed sh sort stat tail \
        true tr uniq wc; do
        ln -s "$(type -P "$tool")" "$work/bin/$tool"
    done
    chmod -R a+rwX "$work"
}

# Installs the packages of $1 on the machine, with or without systemd running ($2: yes or no).
install() {
    printf '# a list\n%s\n' $1 >"$work/project/scripts/list.txt"
    [[ $2 == yes ]] || rmdir "$work/systemd"
    local as_user=()
    if ((EUID == 0)); then
        as_user=("$(type -P setpriv)" --reuid=nobody --regid=nogroup --clear-groups)
    fi
    status=0
    shown=$(env -i PATH="$work/bin" TMPDIR="$work/tmp" \
        ORVANE_SYSTEMD_RUNNING="$work/systemd" "${as_user[@]}" \
        bash "$work/project/scripts/install-packages" "$work/project/scripts/list.txt" 2>&1) ||
        status=$?
    calls=$(cat "$work/state/calls" 2>/dev/null || true)
}

check() {
    local case=$1 want=$2
    local got
    got=$(printf '%s\n' "$calls" | sort)
    want=$(printf '%s' "$want" | sort)
    if [[ $got != "$want" ]]; then
        printf '%s: the calls were\n%s\ninstead of\n%s\nshown:\n%s\n' \
            "$case" "$got" "$want" "$shown"
        outcome "$case" 1
    else
        outcome "$case" 0
    fi
}

expect_line() {
    if grep -qxF "$2" <<<"$shown"; then outcome "$1" 0; return; fi
    printf '%s: not shown: %s\nshown:\n%s\n' "$1" "$2" "$shown"
    outcome "$1" 1
}

# The log that a failure names must be there, holding what the failing tool said.
expect_log() {
    local log
    log=$(grep -o "$work/tmp/orvane-packages\.[^ ]*\.log" <<<"$shown" | head -n1)
    if [[ -z $log || ! -f $log ]] || ! grep -qF "$2" "$log"; then
        printf '%s: no log that holds "%s"\nshown:\n%s\n' "$1" "$2" "$shown"
        outcome "$1" 1
    else
        outcome "$1" 0
    fi
}

# redis-server was there before, with its service; procps and x11-common bring services of their
# own, which are left alone; only PostgreSQL's service is new.
list='redis-server postgresql-15 x11-common new-tool'

machine 'redis-server redis-tools' ''
install "$list" yes
expect_line "with systemd" "Installing the Debian packages postgresql-15 x11-common new-tool"
expect_line "with systemd" "Installing 66%"
expect_line "with systemd" "Installing 100%"
check "with systemd" "systemctl disable --now postgresql.service"

machine 'redis-server redis-tools' ''
install "$list" no
check "without systemd" "systemctl disable postgresql.service
service postgresql stop
update-rc.d postgresql disable"

machine '' ''
install "$list" yes
check "both new, with systemd" "systemctl disable --now postgresql.service redis-server.service"

# Nothing of the tests' is new: nothing is stopped.
machine 'postgresql-15 postgresql-common redis-server' ''
install "$list" no
check "neither new" ""

# A failing step that is not the last one still counts, and its log is kept.
machine '' 'service'
install "$list" no
check "a failing stop" "systemctl disable postgresql.service redis-server.service
service postgresql stop
update-rc.d postgresql disable
service redis-server stop
update-rc.d redis-server disable"
expect_log "a failing stop" "service: it failed"
if ((status != 0)); then
    echo "a failing stop: the packages are in, yet it exited with $status"
    outcome "a failing stop" 1
fi

machine '' 'systemctl'
install "$list" yes
expect_log "a failing systemctl" "systemctl: it failed"

# Not root, and no sudo to become it.
machine '' ''
rm "$work/bin/sudo"
install "$list" yes
expect_line "no sudo" "Installing them needs root: run this as root once, or install sudo."
((status != 0)) || { echo "no sudo: it exited with 0"; outcome "no sudo" 1; }

machine '' 'apt-get'
install "$list" yes
expect_log "a failing install" "E: Unable to locate package"
((status != 0)) || { echo "a failing install: it exited with 0"; outcome "a failing install" 1; }

failed=$(printf '%s\n' "${cases[@]}" | grep -c 1 || true)
echo "$((${#cases[@]} - failed)) passed, $failed failed"
((failed == 0))
