#!/usr/bin/env bash
# Checks that every cell of the shared tables has one name. Outside the cell
# headers (src/data/fields/, src/data/parameter_block.hpp and
# src/data/editor_parameter_block.hpp) no file may subscript a stored table,
# a parameter block or a battle work array with a bare number, nor give a
# cell a name of its own (a file-local constant used as the subscript that
# says which cell of a row).
# Prints each offence with its file and line, and fails when there is one.
#
#   bash scripts/check-cell-names.sh [SRC_DIR]
set -euo pipefail
src="${1:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/src}"

tables='TermTable|SystemSettings|ClassTable|ClassNames|ClassCoefficientParts|ClassLevelCoefficients'
tables+='|RaceTable|RaceNames|AbilityNames|MonsterTable|MonsterNames|ItemTable|ItemNames'
tables+='|ShopStockInitial|SpellTable|SpellNames|ChestTrapTable|ChestTrapNames|TreasureRankTable'
tables+='|FloorEncounterTable|FloorEntryRules|ScenarioStamp|ScenarioPin'
tables+='|CharacterNames|CharacterTable|CharacterCounters|PartyState|ExploredMarks|ShopStock'
tables+='|ResistanceTargets|AllFloorsStore|FloorFileKeys|StoredFloorTexts|StoredFloorSettings'
tables+='|FloorFileState|FloorMap|FloorSettings|FloorTexts|FloorTextStrings|RoomMarks'
tables+='|ParameterBlock|EditorParameterBlock|FilePrefix|PartySlotStats|MemberState|GroupMonster|GroupSize'
tables+='|GroupIdentified|GroupStartMonster|GroupCounts|Initiative|MemberLevel'

# A subscript list with one argument that starts with a digit; the arguments
# before it may hold calls of their own (memberRow(t, slot)).
bare="\\b($tables)\\((([^();,]|\\([^()]*\\))*,)*[[:space:]]*[0-9]"

failures=0
fail() {
  echo "$1" >&2
  failures=$((failures + 1))
}

# Only files that subscript one of the tables at all.
mapfile -t files < <(grep -rlE --include='*.cpp' --include='*.hpp' "\\b($tables)\\(" "$src" | sort)
for file in "${files[@]}"; do
  rel="${file#"$src"/}"
  case "$rel" in
    data/fields/* | data/parameter_block.hpp | data/editor_parameter_block.hpp) continue ;;
  esac
  # Comments may speak of a cell by its number.
  code="$(sed -e 's://.*$::' "$file")"
  while IFS=: read -r line text; do
    [[ -z "$line" ]] && continue
    fail "src/$rel:$line: subscripts a shared table with a bare number: ${text#"${text%%[![:space:]]*}"}"
  done < <(grep -nE "$bare" <<<"$code" || true)
  names="$(grep -oE 'constexpr[[:space:]]+(int|double|std::size_t)[[:space:]]+k[A-Za-z0-9_]+[[:space:]]*=[[:space:]]*[0-9]+[[:space:]]*;' <<<"$code" |
    sed -E 's/.*[[:space:]](k[A-Za-z0-9_]+)[[:space:]]*=.*/\1/' | sort -u | paste -sd'|' || true)"
  [[ -z "$names" ]] && continue
  # The name in the last subscript, the one that says which cell of a row.
  last="\\b($tables)\\(([^;(),]*,)*[^;(),]*\\b($names)\\b[^;(),]*\\)"
  while IFS=: read -r line text; do
    [[ -z "$line" ]] && continue
    name="$(grep -oE "$last" <<<"$text" | grep -oE "\\b($names)\\b" | head -1)"
    fail "src/$rel:$line: gives a cell the local name $name (name it in the cell headers)"
  done < <(grep -nE "$last" <<<"$code" || true)
done

if ((failures > 0)); then
  echo "check-cell-names: $failures cell(s) named apart from the cell headers" >&2
  exit 1
fi
echo "check-cell-names: every shared cell has its one name"
