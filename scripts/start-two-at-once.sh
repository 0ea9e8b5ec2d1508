#!/usr/bin/env bash
# Starts two tarno-headless runs on one folder at the same moment, again and
# again, and counts how each pair ended: one must run and the other be
# refused the folder (status 3), never both run. Not a test of the test
# command: it takes minutes.
#
#   bash scripts/start-two-at-once.sh [TIMES] [TOOL]
#
# TIMES defaults to 1000, TOOL to the players' build's tarno-headless. Both
# runs wait at one FIFO for their script and get its end at once, so that
# they reach the folder together; the script's long wait then keeps each
# running far longer than they can be apart. Exits 1 when a pair both ran.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
times="${1:-1000}"
tool="${2:-$root/build/release/tarno-headless}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

one=0
both=0
other=0
for ((i = 0; i < times; i++)); do
  folder="$work/folder-$i"
  mkdir "$folder"
  gate="$work/gate-$i"
  mkfifo "$gate"
  "$tool" --dir "$folder" <"$gate" >/dev/null 2>"$work/first" &
  first=$!
  "$tool" --dir "$folder" <"$gate" >/dev/null 2>"$work/second" &
  second=$!
  # Opening the FIFO lets both runs open it; closing it ends their script at
  # the same moment, once both wait in their first read of it (system call
  # 0 on descriptor 0), past their start.
  exec 3>"$gate"
  until grep -q '^0 0x0 ' "/proc/$first/syscall" 2>/dev/null && grep -q '^0 0x0 ' "/proc/$second/syscall" 2>/dev/null; do
    sleep 0.01
  done
  printf 'wait 60000\n' >&3
  exec 3>&-
  set +e
  wait "$first"; a=$?
  wait "$second"; b=$?
  set -e
  case "$a$b" in
    03 | 30) one=$((one + 1)) ;;
    00) both=$((both + 1)) ;;
    *) other=$((other + 1)); echo "pair $i ended with $a and $b:"; cat "$work/first" "$work/second" ;;
  esac
  rm -rf "$folder" "$gate"
done
echo "$times pairs: $one with one run and one refused, $both with both run, $other otherwise"
[ "$both" -eq 0 ] && [ "$other" -eq 0 ]
