#!/usr/bin/env bash
# Runs one of the project's tools (tarno-fixture, tarno-headless,
# tarno-floors, ...) from whichever build the two commands made: build/release/
# after the run command, else build/test/ after the test command.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
if [[ $# -lt 1 ]]; then
  echo "usage: scripts/tool.sh TOOL [ARGUMENTS...]" >&2
  exit 2
fi
tool="$1"
shift
for build in release test; do
  if [[ -x "$root/build/$build/$tool" ]]; then exec "$root/build/$build/$tool" "$@"; fi
done
echo "scripts/tool.sh: no $tool built yet: run 'bash scripts/run.sh' or 'bash scripts/test.sh' first" >&2
exit 1
