#!/usr/bin/env bash
# Runs scripts/install-packages against stand-ins that behave as Debian's do in what matters here:
# sudo closes every descriptor above standard error, apt reports its progress on the descriptor
# that APT::Status-Fd names, and a package brings services. Usage: installing.sh PROJECT
set -euo pipefail
project=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"

mkdir -p "$work/project/scripts" "$work/bin" "$work/state/files" "$work/tmp"
cp "$project/scripts/install-packages" "$project/scripts/progress" "$work/project/scripts/"
printf '# a list\nold-db\nnew-db\nnew-tool\n' >"$work/project/scripts/list.txt"

# old-db was there before, with a service of its own; new-db brings new-common, and both have one.
printf 'old-db\n' >"$work/state/installed"
printf '/lib/systemd/system/old-db.service\n/etc/init.d/old-db\n' >"$work/state/files/old-db"
printf '/lib/systemd/system/new-db.service\n/lib/systemd/system/new-db@.service\n' \
    >"$work/state/files/new-db"
printf '/lib/systemd/system/new-common.service\n/etc/init.d/new-common\n/usr/bin/x\n' \
    >"$work/state/files/new-common"
printf '/usr/bin/new-tool\n' >"$work/state/files/new-tool"

stub() { printf '#!/usr/bin/env bash\nstate=%q\n%s\n' "$work/state" "$2" >"$work/bin/$1"; }
stub sudo 'for fd in /proc/$$/fd/*; do n=${fd##*/}; ((n <= 2)) || eval "exec $n>&-"; done
exec "$@"'
stub apt-get '[[ $* == *update* ]] && exit 0
# Like apt, it writes no status at all where the descriptor is closed.
status=/dev/null; [[ ! -e /proc/$$/fd/3 ]] || status=/dev/fd/3
packages=(); for a in "$@"; do [[ $a == -* || $a == install || $a == APT::* ]] || packages+=("$a"); done
n=${#packages[@]}
for ((i = 0; i < n; i++)); do
    echo "pmstatus:${packages[i]}:$(((i + 1) * 100 / n)):Installing ${packages[i]}" >"$status"
    echo "${packages[i]}" >>"$state/installed"
done
[[ " ${packages[*]} " != *" new-db "* ]] || echo new-common >>"$state/installed"'
stub dpkg-query 'if [[ $1 == --listfiles ]]; then shift; for p; do cat "$state/files/$p"; done; exit; fi
shift 2; sort -u "$state/installed" | while read -r p; do
    (($# == 0)) || [[ " $* " == *" $p "* ]] && echo "$p installed"; done'
for tool in systemctl service update-rc.d; do stub "$tool" "echo \"$tool \$*\" >>\"\$state/calls\""; done
chmod +x "$work"/bin/*
chmod -R a+rwX "$work"

as_user=()
if ((EUID == 0)); then as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups); fi
shown=$(env -i PATH="$work/bin:/usr/bin:/bin" TMPDIR="$work/tmp" "${as_user[@]}" \
    bash "$work/project/scripts/install-packages" "$work/project/scripts/list.txt" 2>&1) || {
    echo "install-packages failed:"; echo "$shown"; exit 1; }

fail=0
expect() { grep -qxF "$2" <<<"$1" || { echo "missing: $2"; fail=1; }; }
expect "$shown" "Installing the Debian packages new-db new-tool"
expect "$shown" "Installing 50%"
expect "$shown" "Installing 100%"
calls=$(cat "$work/state/calls" 2>/dev/null || true)
expect "$calls" "systemctl disable new-common.service new-db.service"
expect "$calls" "service new-common stop"
expect "$calls" "update-rc.d new-common disable"
if grep -q old-db <<<"$calls"; then echo "touched a service that was there before"; fail=1; fi
if ((fail)); then printf 'shown:\n%s\ncalls:\n%s\n' "$shown" "$calls"; exit 1; fi
echo "1 passed, 0 failed"
