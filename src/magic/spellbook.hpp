/// The spellbook a caster chooses from: the school question, the list of
/// the school's spells drawn with what the caster may cast now, and the
/// spell a chosen entry stands for. The battle calls them while a member
/// chooses its command, the character screen when an adventurer casts.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/context.hpp"
#include "data/tables.hpp"
#include "magic/spellbook_list.hpp"

namespace tarno::magic {

/// Whether roster row `row` can pay one cast of `spell` now: under the
/// per-level counts the digit of its level is not 0, under the point
/// system the points left are not below its cost.
bool canPay(const data::Tables& t, int row, int spell);

/// How an entry of the list is drawn.
enum class EntryState { NotLearnt, BeyondClass, NoPoints, Castable };
EntryState entryState(const data::Tables& t, int row, int spell);

/// The list's cell for `inUse` spells of the school in use: the name's
/// width in bytes and the columns between one grid column and the next.
struct ListCells {
  int width;
  int pitch;
};
ListCells listCells(int inUse);

/// Entry n's label (1-40): "1"-"9", "A"-"Z", "+", "-", "*", "/", "=".
std::string entryLabel(int n);
/// The entry a key names, either case for letters; 0 for any other key.
int entryOfKey(std::string_view key);

/// Where the question and the list stand on the caller's screen.
struct SpellbookPlace {
  int questionY;  ///< the question's base y in pixels (154 in battle, 379 on the character screen)
  int firstRow;   ///< the list's base text row: its entries fill rows firstRow - 1 to firstRow + 6
};

/// The school chosen and the entries listed.
struct SpellbookList {
  School school;
  int listed;
};

/// Settles the school for roster row `row` (asking only when both maxima
/// are above 0), clears the question and draws the school's list. Nothing
/// when the caster went back; the question then stays on the screen. Reads
/// `pb::kHolySpellsInUse` and `pb::kMagicSpellsInUse`; leaves the school (2
/// for back) in `pb::kSchoolQuestionY` and the entries in `pb::kListFirstRow`.
std::optional<SpellbookList> chooseSchoolAndList(Context& ctx, int row, SpellbookPlace place);

/// The spell at position n (from 1) of the school's list that row `row`
/// may cast now, or 0: entries beyond the class's limit are not counted,
/// and the spell must be known, payable, and, when a cast costs a level,
/// within the caster's level.
int castableSpell(const data::Tables& t, int row, School school, int n);

}  // namespace tarno::magic
