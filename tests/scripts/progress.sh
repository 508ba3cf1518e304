#!/usr/bin/env bash
# Feeds scripts/progress with what ninja and ctest print, falling silent in between until it has
# told what still runs. Usage: progress.sh PROJECT
set -euo pipefail
progress=$1/scripts/progress
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export ORVANE_PROGRESS_SECONDS=0.05
failed=0 passed=0

# Prints the lines of $1; at a line "... TEXT" it waits until the output's last line holds TEXT.
feed() {
    local line
    while IFS= read -r line; do
        if [[ $line == "... "* ]]; then
            for ((i = 0; i < 300; i++)); do
                [[ $(tail -n1 "$work/out") != *"${line#... }"* ]] || break
                sleep 0.01
            done
        else
            printf '%s\n' "$line"
        fi
    done <<<"$1"
}

# Checks that the output is $2, line by line, where a line told again and again counts once and
# the seconds that have passed are N, whatever the load of the machine made of them.
expect() {
    local shown
    shown=$(sed -E 's/[0-9]+ (min [0-9]+ )?s\b/N s/g' "$work/out" | uniq)
    if [[ $shown == "$2" ]]; then
        passed=$((passed + 1))
    else
        printf '%s: shown\n%s\ninstead of\n%s\n' "$1" "$shown" "$2"
        failed=$((failed + 1))
    fi
}

: >"$work/out"
feed '[1/4] Building CXX object a.o
... so far
[2/4] Building CXX object b.o
[3/4] Building CXX object c.o
... so far
[4/4] Linking CXX executable x' | "$progress" "Building into build/" "$work/log" >"$work/out"
expect "a build" "Building into build/ 25%
Building into build/ 25%, N s so far
Building into build/ 50%
Building into build/ 75%
Building into build/ 75%, N s so far
Building into build/ 100%"
if ! grep -qxF "[3/4] Building CXX object c.o" "$work/log"; then
    echo "a build: its lines are not in the log"
    failed=$((failed + 1))
fi

# A log of an earlier run of ctest: tells nothing.
printf '1/1 Test: Old.Skipped\nx.cpp:1: Skipped\nold\n[  SKIPPED ] Old.Skipped (0 ms)\n' \
    >"$work/LastTest.log"
touch -d '1 hour ago' "$work/LastTest.log"
: >"$work/out"
feed 'Test project /x' | "$progress" --tests "$work/LastTest.log" >"$work/out"
expect "a log of an earlier run" "Test project /x"

: >"$work/out"
{
    feed '      Start  1: Lan.Slow
      Start  2: Lan.Quick
      Start  3: Lan.Skipped
1/3 Test  #2: Lan.Quick ........   Passed    0.01 sec
2/3 Test  #3: Lan.Skipped ......***Skipped   0.01 sec
... Still running'
    # ctest writes its log as the tests end.
    cat >"$work/LastTest.log" <<'EOF'
2/3 Testing: Lan.Skipped
2/3 Test: Lan.Skipped
Output:
----------------------------------------------------------
[ RUN      ] Lan.Skipped
/x/tests/lan/LanTest.cpp:15: Skipped
Network namespaces cannot be made:
unshare: permission denied

[  SKIPPED ] Lan.Skipped (0 ms)
[  SKIPPED ] 1 test, listed below:
[  SKIPPED ] Lan.Skipped
<end of output>
3/3 Test: Lan.Slow
Output:
----------------------------------------------------------
[ RUN      ] Lan.Slow
[       OK ] Lan.Slow (9000 ms)
<end of output>
EOF
    echo '3/3 Test  #1: Lan.Slow .........   Passed    9.00 sec'
} | "$progress" --tests "$work/LastTest.log" >"$work/out"
expect "tests" "      Start  1: Lan.Slow
      Start  2: Lan.Quick
      Start  3: Lan.Skipped
1/3 Test  #2: Lan.Quick ........   Passed    0.01 sec
2/3 Test  #3: Lan.Skipped ......***Skipped   0.01 sec
Still running: Lan.Slow (N s); 2 of 3 tests ended
3/3 Test  #1: Lan.Slow .........   Passed    9.00 sec
Skipped Lan.Skipped: Network namespaces cannot be made: unshare: permission denied"

echo "$passed passed, $failed failed"
((failed == 0))
