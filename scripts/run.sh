#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it in the
# checkout's scenarios/ folder, where scenario files live.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/install-deps.sh"
# Paths relative to the checkout, so that another clone reuses what one built.
export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=1
cmake -S "$root" -B "$root/build/release" -DCMAKE_BUILD_TYPE=Release -DTARNO_TESTS=OFF -DTARNO_BENCH=OFF \
  -DCMAKE_CXX_COMPILER_LAUNCHER=ccache
cmake --build "$root/build/release" -j"$(nproc)"
mkdir -p "$root/scenarios"
cd "$root/scenarios"
exec "$root/build/release/tarno"
