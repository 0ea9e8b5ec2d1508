// The sheet is drawn top to bottom; a later piece overwrites an earlier one
// where they share columns (the HP mark takes the HP's first position).

#include "character/sheet.hpp"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/numbers.hpp"
#include "core/sjis.hpp"
#include "data/digits.hpp"
#include "data/fields/adventurers.hpp"
#include "data/fields/battle_arrays.hpp"
#include "data/fields/classes_races.hpp"
#include "data/fields/items.hpp"
#include "data/fields/party.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/fields/rule_settings_extended.hpp"
#include "data/fields/spells.hpp"
#include "data/fields/terms.hpp"
#include "data/line_format.hpp"
#include "data/parameter_block.hpp"
#include "platform/platform.hpp"
#include "party/abilities.hpp"
#include "party/item_list.hpp"
#include "party/member_line.hpp"
#include "party/slot_stats.hpp"
#include "party/slots.hpp"
#include "ui/screen_parts.hpp"

namespace tarno::character {
namespace {

using namespace tarno::literals;
namespace adv = data::adventurers;
namespace cls = data::classes;
namespace dg = data::digits;
namespace pb = data::pb;
namespace pe = data::party::element;
namespace rules = data::settings;
namespace slot_field = data::battle::slot;
namespace spells = data::spells;
namespace terms = data::terms;

constexpr int kPartyInDungeonFrom = 100;  // PartyState 9 from here up: a floor
constexpr int kLastLevel = 999;
constexpr int kHighestSpellLevel = 9;
constexpr int kSpellRows = 9;
// A spell's number decides its kind: up to 40 it is holy, from 41 to 80 magic.
constexpr int kLastHolySpell = 40;
constexpr int kLastListedSpell = 80;
constexpr int kMagicColumn = 40;
constexpr int kUnlimited = 0;  // a class's spell-level limit of 0

// The value is narrowed to single precision before formatting. The 32-bit counters go through
// plainLong instead, because a float no longer holds every whole number above 16,777,216.
std::string plain(double v) { return data::singleLine(static_cast<float>(v)); }
std::string plainLong(std::int32_t v) { return data::longLine(v); }

// What every piece of the sheet works on. `row` counts from 0; `slot` is empty for an adventurer
// outside the party, and the pieces test it before they touch the party slot's stats.
struct Sheet {
  Context& ctx;
  int row;
  std::optional<int> slot;  // the party slot 1-8, for a member

  data::Tables& t() { return ctx.tables; }
  platform::Screen& screen() { return ctx.io.screen(); }
  void at(int column, int textRow, const std::string& text) { ui::printAt(screen(), column, textRow, text); }
  double condition() { return t().CharacterTable(row, adv::field::kCondition); }
  int classRow() { return adv::classRow(t(), row); }
};

void header(Sheet& s) {
  s.screen().setColour(7);
  s.at(5, 0, "Character  No. " + plain(s.row + 1));
  s.at(31, 0, "Name   " + adv::name(s.t(), s.row));
  s.screen().setColour(6);
  if (s.condition() == adv::condition::kLost) return;
  // Tells where the party is, so it counts for a member only; anyone else is placed by the
  // adventurer's own dungeon mark. One outside the party who is in the dungeon gets no place at
  // all.
  const bool partyBelow = s.t().PartyState(pe::kFloorAndFacing) >= kPartyInDungeonFrom;
  if (s.slot && partyBelow) {
    s.at(57, 0, terms::term(s.t(), terms::kMaze) + "内"_sj);
  } else if (s.slot || !adv::inDungeon(s.t(), s.row)) {
    s.at(57, 0, terms::term(s.t(), terms::kTown) + "にいる"_sj);
  }
}

/// The member's school in each kind of spells, when the scenario divides them.
void schools(Sheet& s) {
  const bool holy = cls::hasSkill(s.t(), s.classRow(), cls::Skill::HolySpells);
  const bool magic = cls::hasSkill(s.t(), s.classRow(), cls::Skill::MagicSpells);
  if (!holy && !magic) return;
  const double code = s.t().CharacterTable(s.row, adv::field::kSpellSchools);
  // One number holds both schools as decimal digits: the holy one in the thousands, the magic one
  // in the ten thousands.
  const int holyCode = dg::digit(code, dg::kThousandsDigit);
  s.at(24, 1, "系統"_sj);
  if (holy) {
    // A holy digit above kEveryHolySchool says two things: less 4 it is the holy school, and the
    // magic school is printed as 共 whatever its own digit. Schools are stored from 0 and shown
    // from 1.
    const int d = holyCode > adv::kEveryHolySchool ? holyCode - 4 : holyCode;
    s.at(magic ? 29 : 31, 1, d == adv::kEveryHolySchool ? "共"_sj : ui::rightAligned(d + 1, 1));
  }
  if (magic) {
    const std::string& word = terms::term(s.t(), terms::kMagicSchool);
    const std::string school =
        holyCode > adv::kEveryHolySchool ? "共"_sj : ui::rightAligned(dg::digit(code, dg::kTenThousandsDigit) + 1, 1);
    // Two bytes are one double-byte character, which keeps the word clear of the school's number.
    // With both kinds the entries stand at columns 29 and 35; a single kind takes column 31.
    s.at(holy ? 35 : 31, 1, word.substr(0, std::min<std::size_t>(2, word.size())) + " " + school);
  }
}

void identity(Sheet& s) {
  data::Tables& t = s.t();
  s.at(1, 1, terms::term(t, terms::kClass) + "  " + t.ClassNames(s.classRow()));
  if (rules::spellSchoolsUsed(t)) schools(s);
  if (rules::alignmentUsed(t)) s.at(41, 1, "性格  "_sj + t.AlignmentNames(adv::alignment(t, s.row)));
  if (!rules::noRaces(t)) {
    s.at(52, 1, terms::term(t, terms::kRace));
    s.at(58, 1, t.RaceNames(adv::race(t, s.row)));
  }
  if (rules::sexesUsed(t)) s.at(71, 1, "性別  "_sj + (adv::sex(t, s.row) == adv::Sex::kFemale ? "Ｆ"_sj : "Ｍ"_sj));
}

void levelAndHitPoints(Sheet& s) {
  data::Tables& t = s.t();
  s.at(1, 2, terms::term(t, terms::kLevel) + "  " + ui::rightAligned(adv::level(t, s.row), 4));
  s.at(21, 2, terms::term(t, terms::kHitPoints));
  s.at(27, 2, ui::rightAligned(num::whole(t.CharacterTable(s.row, adv::field::kHitPoints)), 5) + " /");
  s.at(34, 2, plain(t.CharacterTable(s.row, adv::field::kMaxHitPoints)));
  if (!rules::ageNotUsed(t)) s.at(49, 2, "年齢　"_sj + plainLong(adv::ageYears(t, s.row)));
}

/// The condition words on row 0; false when the adventurer is past the
/// living (dead, beyond death or lost), whose sheet shows no armour class.
bool conditionWords(Sheet& s) {
  const std::vector<int> words = party::conditionWords(s.condition());
  const double c = s.condition();
  // The result decides in drawSheet whether the armour class and the HP mark are drawn.
  const bool living = c != adv::condition::kDead && c != adv::condition::kBeyondDeath && c != adv::condition::kLost;
  // Poison comes first and stands at the right; the word beside it stands
  // left of it, and poison is repeated before that word.
  static constexpr int kColumns[] = {73, 63};
  for (std::size_t i = 0; i < words.size() && i < 2; ++i) s.at(kColumns[i], 0, s.t().ConditionNames(words[i]));
  if (words.size() == 2) s.at(59, 0, s.t().ConditionNames(words[0]));
  return living;
}

/// The armour class from what is worn, or from the level for an unarmoured
/// thief-fighter. A cursed item (equip state 2) does not count here.
int armourClass(Sheet& s) {
  data::Tables& t = s.t();
  int ac = 10;
  bool wears = false;
  // The setting is held to the slots a roster row has, so the loop cannot read past them.
  const int slots = std::clamp(rules::itemSlots(t), 0, adv::kItemSlotCount);
  for (int k = 1; k <= slots; ++k) {
    if (adv::itemState(t, s.row, k) != adv::ItemState::kEquipped) continue;
    wears = true;
    ac += data::items::armourClassChange(t, adv::itemNumber(t, s.row, k));
  }
  // Replaces the base of 10 when nothing counts as worn: with 3 levels per point, level 9 gives 8
  // - 3 = 5. A setting of 0 turns the rule off and must be tested before the division. An item
  // held by a curse does not set `wears`, so the rule still applies beside it.
  const int d = rules::unarmouredLevelsPerAc(t);
  if (d > 0 && !wears && cls::hasSkill(t, s.classRow(), cls::Skill::Thief) &&
      cls::hasSkill(t, s.classRow(), cls::Skill::Fighting)) {
    ac = 8 - adv::level(t, s.row) / d;
  }
  return ac;
}

void armourAndMark(Sheet& s) {
  data::Tables& t = s.t();
  const int ac = armourClass(s);
  // The stored value leaves out the adventurer's bonus, which is taken off for the display alone:
  // a class of 4 with a bonus of 2 is stored as 4 and shown as 2. The party slot counts from 1,
  // the table from 0.
  if (s.slot) t.PartySlotStats(*s.slot - 1, slot_field::kArmourClass) = ac;
  s.at(65, 2, terms::term(t, terms::kArmourClass) + "  " + plain(ac - t.CharacterTable(s.row, adv::field::kAcBonus)));
  // Must come after levelAndHitPoints, whose number starts at this column and would cover the
  // mark. A net change of 0 prints none.
  const int net = party::itemHpChange(t, s.row).net();
  if (net < 0) s.at(27, 2, "-");
  if (net > 0) s.at(27, 2, "+");
}

void abilities(Sheet& s) {
  data::Tables& t = s.t();
  // Counts the abilities shown, not their numbers, so an unused one leaves no gap: with 1 and 3 in
  // use and 2 not, ability 3 stands at column 11.
  int i = 0;
  for (int a = 1; a <= 8; ++a) {
    if (!rules::abilityUsed(t, a)) continue;
    s.at(2 + 9 * i, 3, t.AbilityNames(a - 1));
    if (s.slot) {
      // The member's value from the slot stats stands in brackets under the adventurer's own; it
      // is current because drawSheet rebuilds those stats first.
      s.at(6 + 9 * i, 4,
           std::string(1, '(').append(ui::rightAligned(num::whole(t.PartySlotStats(*s.slot - 1, slot_field::ability(a))), 2)).append(")"));
    }
    s.at(7 + 9 * i, 3, ui::rightAligned(adv::ability(t, s.row, a), 2));
    ++i;
  }
}

void experienceGoldKills(Sheet& s, std::int32_t needed) {
  data::Tables& t = s.t();
  const std::int32_t experience = t.CharacterCounters(s.row, adv::counter::kExperience).value();
  std::string line = terms::term(t, terms::kExperience) + plainLong(experience);
  // At level 999 there is no next level, so neither the remainder nor the level-up note is added.
  // Otherwise, with 5000 needed, 4200 points add (800), while 5000 or more add the note.
  if (adv::level(t, s.row) + 1 <= kLastLevel) {
    line += needed > experience ? std::string(1, '(').append(plainLong(num::longDifference(needed, experience))).append(")")
                                : "(Level Up 可)"_sj;
  }
  s.at(1, 5, line);
  s.at(36, 5, terms::term(t, terms::kGoldCarried) + plainLong(t.CharacterCounters(s.row, adv::counter::kGold).value()));
  const double kills = t.CharacterTable(s.row, adv::field::kKills);
  s.at(55, 5, "倒した"_sj + terms::term(t, terms::kMonster) + (kills < adv::kKillsCap ? plain(kills) : "GREAT"));
}

void itemList(Sheet& s) {
  // showItemList takes no row, so the row is handed over in kCharacter and the caller's value put
  // back afterwards. Without that, the screen that asked for the sheet would go on with another
  // adventurer.
  Single& character = s.t().ParameterBlock(pb::kCharacter);
  const Single caller = character;
  character = s.row;
  party::showItemList(s.ctx);
  character = caller;
  s.screen().setColour(6);
}

void spellPoints(Sheet& s) {
  data::Tables& t = s.t();
  auto counter = [&](int c) { return plainLong(t.CharacterCounters(s.row, c).value()); };
  // When points are kept as totals, one pair for each kind is the whole display, and the columns
  // by level below are skipped.
  if (adv::spellPointsAreTotals(t)) {
    s.at(9, 10, terms::term(t, terms::kSpellPoints));
    s.at(17, 10, counter(adv::counter::kHolyPointsLeft) + " / " + counter(adv::counter::kHolyPointsMax));
    s.at(45, 10, counter(adv::counter::kMagicPointsLeft) + " / " + counter(adv::counter::kMagicPointsMax));
    return;
  }
  s.at(37, 10, terms::term(t, terms::kSpellPoints));
  // Prints one column for each spell level, four text columns apart: points left on row 9, a slash
  // on row 10, the maximum on row 11. The limit of nine levels is applied here, which covers the
  // magic setting, passed in unclamped.
  auto school = [&](int left, int max, int highest, int firstColumn) {
    for (int level = 1; level <= std::min(highest, kHighestSpellLevel); ++level) {
      const int x = firstColumn + 4 * (level - 1);
      s.at(x, 9, plainLong(adv::spellLevelPoints(t, s.row, left, level)));
      s.at(x + 1, 10, "/");
      s.at(x, 11, plainLong(adv::spellLevelPoints(t, s.row, max, level)));
    }
  };
  // Clamped before the call because the starting column is worked out from it too: nine levels
  // start at column 1, seven at 1 + 3 * 2 = 7.
  const int holyHighest = std::clamp(rules::highestHolySpellLevel(t), 0, kHighestSpellLevel);
  school(adv::counter::kHolyPointsLeft, adv::counter::kHolyPointsMax, holyHighest, 1 + 3 * (kHighestSpellLevel - holyHighest));
  school(adv::counter::kMagicPointsLeft, adv::counter::kMagicPointsMax, rules::highestMagicSpellLevel(t), 42);
}

// A known spell is still left out when its use flag is off or its learning rate is 0.
bool listed(const data::Tables& t, int row, int spell) {
  return spells::useFlag(t, spell) && spells::learningRate(t, spell) != 0 && adv::knowsSpell(t, row, spell);
}

/// Walks the known spells level by level, each level opening with an empty
/// position in both lists; `place` gets each spell and its list position.
template <class Place>
void walkKnownSpells(const data::Tables& t, int row, int& holy, int& magic, Place&& place) {
  // Starts at -1 so that the step at the first level gives position 0. With two holy spells of
  // level 1 at 0 and 1, the next free position is 2, and the step to level 2 moves on to 3,
  // leaving 2 blank. A level without spells still takes its step, and a spell that `place` refuses
  // uses up no position.
  holy = magic = -1;
  for (int level = 1; level <= kHighestSpellLevel; ++level) {
    ++holy;
    ++magic;
    for (int spell = 1; spell <= kLastListedSpell; ++spell) {
      if (spells::level(t, spell) != level || !listed(t, row, spell)) continue;
      int& n = spell <= kLastHolySpell ? holy : magic;
      if (place(spell, n)) ++n;
    }
  }
}

void knownSpells(Sheet& s) {
  data::Tables& t = s.t();
  int holy = 0;
  int magic = 0;
  // A first pass that only counts: afterwards `holy` and `magic` are the positions used, blanks
  // included. It refuses nothing, so spells above the class's limit also weigh in the choice of
  // width.
  walkKnownSpells(t, s.row, holy, magic, [](int, int) { return true; });
  const int most = std::max(holy, magic);
  // Both lists share one width, chosen so that the longer fits in 40 text columns of nine rows: 35
  // positions take four columns of 10, 44 take five of 8. All forty spells of a kind with eight
  // steps between levels make 48, which is six columns of 6.
  const int width = most > 44 ? 6 : most > 35 ? 8 : 10;
  const int holyLimit = cls::spellLevelLimit(t, s.classRow(), cls::Spells::Holy);
  const int magicLimit = cls::spellLevelLimit(t, s.classRow(), cls::Spells::Magic);
  walkKnownSpells(t, s.row, holy, magic, [&](int spell, int n) {
    const bool isHoly = spell <= kLastHolySpell;
    const int limit = isHoly ? holyLimit : magicLimit;
    // Returning false keeps the position free for the next spell, so the list closes up over the
    // one left out.
    if (limit != kUnlimited && spells::level(t, spell) > limit) return false;
    const std::string& name = t.SpellNames(spell);
    // Position 21 is column 2, row 3 of the list: at width 10 a holy name stands at text column 20
    // and a magic one at 60, both on row 15. The name is cut to the width so that it cannot run
    // into the next column.
    s.at((isHoly ? 0 : kMagicColumn) + n / kSpellRows * width, 12 + n % kSpellRows,
         name.substr(0, std::min<std::size_t>(width, name.size())));
    return true;
  });
}

}  // namespace

void drawSheet(Context& ctx, int row) {
  data::Tables& t = ctx.tables;
  // Comes before any drawing, as abilities() prints from the slot stats.
  party::rebuildSlotStats(t);
  const std::int32_t needed = party::nextLevelExperience(t, row);
  Sheet s{ctx, row, party::slotOfRow(t, row)};
  // The pieces print over what is there and mostly blank nothing themselves, so an uncleared
  // screen would show through.
  s.screen().clear();
  header(s);
  identity(s);
  levelAndHitPoints(s);
  // For the dead, those beyond death and the lost, the armour class in the slot stats is not
  // written here either.
  if (conditionWords(s)) armourAndMark(s);
  abilities(s);
  experienceGoldKills(s, needed);
  itemList(s);
  spellPoints(s);
  knownSpells(s);
}

}  // namespace tarno::character
