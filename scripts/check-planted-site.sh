#!/usr/bin/env bash
# Shows that the compiler refuses a step enum that takes another one's error
# site numbers: in a copy of src/, each plant below gives a step enum the
# numbers of another module or step enum, and its header must then fail to
# compile, while the same header compiles unplanted.
#
#   bash scripts/check-planted-site.sh SRC_DIR CXX
set -euo pipefail
src="$1"
cxx="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cp -r "$src" "$work/src"

# header | the line as it stands | the line planted
plants='
battle/chest/chest.hpp|  Setup = sites::kBattleChest.first,|  Setup = sites::kBattleCommands.first,
dungeon/walk.hpp|  Entry = sites::kDungeonWalk.first,|  Entry = sites::kEditorFrame.first,
core/site_ranges.hpp|inline constexpr Range kTownShop{1821, 1839};|inline constexpr Range kTownShop{1811, 1839};
'

compiles() { "$cxx" -std=c++20 -fsyntax-only -I "$work/src" -x c++ "$work/src/$1" 2>/dev/null; }

failed=0
while IFS='|' read -r header line planted; do
  [ -n "$header" ] || continue
  if ! compiles "$header"; then
    echo "FAIL: $header does not compile before the plant"
    failed=1
    continue
  fi
  cp "$work/src/$header" "$work/original"
  if ! grep -qF -- "$line" "$work/src/$header"; then
    echo "FAIL: $header no longer holds: $line"
    failed=1
    continue
  fi
  python3 - "$work/src/$header" "$line" "$planted" <<'PY'
import sys
path, old, new = sys.argv[1:]
text = open(path).read()
open(path, "w").write(text.replace(old, new, 1))
PY
  if compiles "$header"; then
    echo "FAIL: $header compiles with a planted duplicate site: $planted"
    failed=1
  else
    echo "ok: $header refuses: $planted"
  fi
  cp "$work/original" "$work/src/$header"
done <<< "$plants"
exit "$failed"
