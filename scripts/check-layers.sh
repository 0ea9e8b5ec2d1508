#!/usr/bin/env bash
# Checks every include under src/ against the layers of the program and the
# hand-overs between subsystems. Prints each forbidden include with its file
# and the rule it breaks, and fails when there is one.
#
#   bash scripts/check-layers.sh [SRC_DIR]
#
# The layers, lowest first: core, platform, data, ui (shared screen parts),
# party (the party services every subsystem calls), the subsystems, shell
# (the top menu, the town hub and the driver that enter the subsystems), then
# app and the tools' shared parts. A file may include its own module and any
# module of a lower layer. One subsystem may include another only along an
# edge of the table below; an issue that needs a new hand-over adds its edge
# there.
set -euo pipefail
src="${1:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/src}"

declare -A layer=(
  [core]=0
  [platform]=1
  [data]=2
  [ui]=3
  [party]=4
  [load]=5 [views]=5 [dungeon]=5 [battle]=5 [magic]=5
  [character]=5 [town]=5 [training]=5 [editor]=5 [generator]=5
  [shell]=6
  [app]=7 [tools]=7
)

# Subsystem -> subsystem: "from to  # why". The edges never form a cycle.
edges='
editor generator        # new scenario of creation types 2 and 3
editor load             # test play: the set-up for play of the tables in memory
editor views            # the map editor draws the floor as the dungeon does
dungeon battle          # fight
dungeon views           # the 3D view, the corridor view, the map
dungeon load            # stairs and moves: the floor change
dungeon magic           # spells cast in the camp and on the walk
dungeon character       # the camp inspects a member
battle views            # the round screen redraws the view
battle magic            # the spells of members and monsters
battle load             # a chest trap moves the party to another floor
battle character        # the chest picks a member; the change of weapon
magic views             # spells that show where the party is
magic load              # spells that move the party to another floor
character magic         # the member screen lists and casts spells
town character          # facilities show and change a member
town magic              # the temple and the inn cast
training character      # creating and inspecting adventurers
'

# The module of a path under src/ into $module: its first folder.
module_of() {
  case "$1" in
    */*) module="${1%%/*}" ;;
    *) module="" ;;
  esac
}

declare -A allowed=()
pairs=""
while read -r from to _; do
  [[ -z "$from" || "$from" == \#* ]] && continue
  allowed["$from $to"]=1
  pairs+="$from $to"$'\n'
done <<<"$edges"

failures=0
fail() {
  echo "$1" >&2
  failures=$((failures + 1))
}

if ! tsort <<<"$pairs" >/dev/null 2>&1; then
  fail "scripts/check-layers.sh: the subsystem edges form a cycle"
fi

# Every spelling of an include directive: blanks or tabs before and after the
# "#" (or its digraph "%:"), quotes or angle brackets.
directive='^[[:space:]]*(#|%:)[[:space:]]*include[[:space:]]*[<"]'

# The header named by an include line into $included, and whether it was
# written in angle brackets into $angled.
header_of() {
  local text="$1"
  text="${text#*include}"
  text="${text#"${text%%[<\"]*}"}"
  if [[ "$text" == \<* ]]; then
    angled=1
    included="${text#<}"
    included="${included%%>*}"
  else
    angled=0
    included="${text#\"}"
    included="${included%%\"*}"
  fi
}

while IFS=: read -r file line text; do
  rel="${file#"$src"/}"
  header_of "$text"
  # A header in angle brackets is the system's or a library's unless it
  # names a module of src/.
  if ((angled)); then
    module_of "$included"
    [[ -n "$module" && -n "${layer[$module]+x}" ]] || continue
  fi
  module_of "$rel"
  from="$module"
  module_of "$included"
  to="$module"
  where="src/$rel:$line: includes \"$included\""
  if [[ -z "${layer[$from]+x}" ]]; then
    fail "$where: src/$from/ is in no layer (add it to the table in scripts/check-layers.sh)"
  elif [[ -z "$to" || -z "${layer[$to]+x}" ]]; then
    fail "$where: \"$included\" is in no layer of src/"
  elif [[ "$from" == "$to" ]]; then
    :
  elif ((layer[$to] < layer[$from])); then
    :
  elif ((layer[$to] > layer[$from])); then
    fail "$where: the $from layer may not include the higher $to layer"
  elif [[ -z "${allowed["$from $to"]+x}" ]]; then
    fail "$where: no hand-over from $from to $to in the table of scripts/check-layers.sh"
  fi
done < <(grep -rnE --include='*.hpp' --include='*.cpp' "$directive" "$src")

# Only the SDL backend sees SDL; the picture decoder is the one file beside it.
while IFS=: read -r file line _; do
  rel="${file#"$src"/}"
  case "$rel" in
    platform/sdl/* | platform/picture.cpp) ;;
    *) fail "src/$rel:$line: includes SDL: only src/platform/sdl/ and the picture decoder may" ;;
  esac
done < <(grep -rnE --include='*.hpp' --include='*.cpp' "${directive}SDL" "$src")

if ((failures > 0)); then
  echo "check-layers: $failures forbidden include(s)" >&2
  exit 1
fi
echo "check-layers: every include keeps to the layers"
