#!/usr/bin/env bash
# Checks every source of src/ and every fuzz target with clang's front end,
# with the include paths and definitions the build at BUILD gives them (its
# compile_commands.json): the fuzz build is clang's, and a construct that
# only the build's own compiler takes fails there. Only an error fails the
# check; the warnings are the build's own compiler's to give.
#   scripts/check-clang-syntax.sh BUILD
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
clang="${CLANGXX:-clang++}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# A command a line, unescaped from JSON, without its compiler, nothing
# written. The library's assertions go, as in the fuzz build: their checks
# take clang's constant evaluation of the scramble tables past its bound.
grep -o '"command": ".*"' "$1/compile_commands.json" |
  sed -e 's/^"command": "//' -e 's/"$//' -e 's/\\\(.\)/\1/g' |
  grep -E -- " -c ($root/src/|$root/fuzz/fuzz_[^/]*\.cpp$)" |
  sed -E -e 's/^[^ ]+ //' -e 's/ -(Werror|D_GLIBCXX_ASSERTIONS)( |$)/ /g' -e 's/ -o [^ ]+//' >"$work/commands"
# The options a precompiled header must share with a source: all but its
# file, definitions, include paths and warnings.
shared() { sed -E -e 's/ -c [^ ]+$//' -e 's/(^| )-(D|I|isystem ?|W|w)[^ ]*//g'; }
# The standard headers most sources include, parsed once with the options
# most sources share: each such source takes them ready, which more than
# halves the time of the check.
options="$(shared <"$work/commands" | sort | uniq -c | sort -rn | sed -E -n '1s/^ *[0-9]+ //p')"
printf '#include <%s>\n' algorithm array charconv cmath cstdint filesystem functional map memory optional set span \
  string string_view system_error vector >"$work/standard.hpp"
# shellcheck disable=SC2086 # the options are words
"$clang" -x c++-header $options -w "$work/standard.hpp" -o "$work/standard.pch"
paste -d '\t' <(shared <"$work/commands") "$work/commands" |
  awk -F '\t' -v options="$options" -v clang="$clang -fsyntax-only -w" -v ready="-include-pch $work/standard.pch" \
    '{ print clang ($1 == options ? " " ready : "") " " $2 }' |
  tr '\n' '\0' | xargs -0 -P "$(nproc)" -n 1 bash -c
