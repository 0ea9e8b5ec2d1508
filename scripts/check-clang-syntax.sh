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
# A command a line, unescaped from JSON, nothing written. The library's
# assertions go, as in the fuzz build: their checks take clang's constant
# evaluation of the scramble tables past its bound.
grep -o '"command": ".*"' "$1/compile_commands.json" |
  sed -e 's/^"command": "//' -e 's/"$//' -e 's/\\\(.\)/\1/g' |
  grep -E -- " -c ($root/src/|$root/fuzz/fuzz_[^/]*\.cpp$)" |
  sed -E -e "s|^[^ ]+ |$clang -fsyntax-only -w |" -e 's/ -(Werror|D_GLIBCXX_ASSERTIONS)( |$)/ /g' -e 's/ -o [^ ]+//' |
  tr '\n' '\0' | xargs -0 -P "$(nproc)" -n 1 bash -c
