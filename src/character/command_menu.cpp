/*
 * Builds the command menu for one member, with each entry's button, click area, key, label and
 * whether it can be chosen. The facts about the member, the party and the settings are gathered
 * first, and the entries' conditions are then read from them. The result is a snapshot of the
 * tables, so it has to be built again after a command that changes items, gold or the party.
 * Command k must stay at index k - 1, because the screen looks entries up by the key pressed.
 */
#include "character/command_menu.hpp"

#include "core/sjis.hpp"
#include "data/fields/adventurers.hpp"
#include "data/fields/classes_races.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/fields/rule_settings_extended.hpp"
#include "data/fields/terms.hpp"
#include "party/carrying.hpp"
#include "party/slots.hpp"

namespace tarno::character {
namespace {

using namespace tarno::literals;
namespace adv = data::adventurers;
namespace cls = data::classes;
namespace rules = data::settings;
namespace terms = data::terms;

constexpr int kEveryoneIdentifies = 0;   // classes with both kinds of spells
constexpr int kNobodyIdentifies = 2;

/// What the refusal rules look at, counted once per drawing.
struct Facts {
  int members;
  bool canAct;
  bool hasSpellPoints;
  bool hasGold;
  int carried;   // A: slots whose item number is not 0
  int equipped;  // B: of those, the ones equipped
  // Set only in a party of two, where the one possible receiver is known before anyone is asked.
  bool otherOfTwoFull;
  bool mayIdentify;
};

Facts factsOf(const data::Tables& t, Member m) {
  // The braces zero every field, which the two counts below rely on.
  Facts f{};
  f.members = party::memberCount(t);
  f.canAct = adv::canAct(t, m.row);
  // The maximum is tested, not what is left, so a member who has spent every point can still open
  // the spellbook.
  f.hasSpellPoints = t.CharacterCounters(m.row, adv::counter::kHolyPointsMax).value() != 0 ||
                     t.CharacterCounters(m.row, adv::counter::kMagicPointsMax).value() != 0;
  f.hasGold = t.CharacterCounters(m.row, adv::counter::kGold).value() != 0;
  // Here k counts occupied slots, not slot numbers; a slot of 0 means there is no k-th item and
  // ends the count.
  for (int k = 1;; ++k) {
    const int slot = party::occupiedSlot(t, m.row, k);
    if (slot == 0) break;
    ++f.carried;
    if (adv::itemState(t, m.row, slot) != adv::ItemState::kCarried) ++f.equipped;
  }
  // The other place is 3 minus this one: 2 for place 1, 1 for place 2. A member no longer in the
  // party has place 0, which would give 3, so the place is checked before the row is looked up.
  f.otherOfTwoFull = f.members == 2 && m.place >= 1 && isFull(t, party::memberRow(t, 3 - m.place));
  const int cl = adv::classRow(t, m.row);
  const int who = rules::itemIdentifiers(t);
  // The class needs both kinds of spells. At setting 0 that is enough; at 1 a class that also has
  // the thief or fighting skill is turned away; from 2 up identifyShown already says no.
  f.mayIdentify = identifyShown(t) && cls::hasSkill(t, cl, cls::Skill::HolySpells) &&
                  cls::hasSkill(t, cl, cls::Skill::MagicSpells) &&
                  !(who > kEveryoneIdentifies &&
                    (cls::hasSkill(t, cl, cls::Skill::Thief) || cls::hasSkill(t, cl, cls::Skill::Fighting))) &&
                  f.canAct;
  return f;
}

ui::MenuEntry entry(int command, int left, int top, int right, int bottom, int column, int row, std::string label,
                    bool usable) {
  static constexpr std::string_view kKeys[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8"};
  // The bottom row's click areas reach the surface's last line.
  const int clickBottom = bottom == 430 ? 431 : bottom;
  return {left, top, right, bottom, {left, top, right, clickBottom, kKeys[command]}, column, row, std::move(label), 6, usable};
}

}  // namespace

bool identifyShown(const data::Tables& t) {
  return rules::itemIdentifiers(t) < kNobodyIdentifies && !rules::itemsShowTrueNames(t);
}

// backEnds changes only the wording of the last entry; what going back does is decided by the
// screen.
std::vector<ui::MenuEntry> commandMenu(const data::Tables& t, Member member, bool backEnds) {
  const Facts f = factsOf(t, member);
  const std::string& item = terms::term(t, terms::kItem);
  const bool noItems = f.carried == 0;
  const bool cannotUse = !f.canAct || noItems;
  // Giving an item needs one that is not equipped: with three carried and three equipped entry 3
  // is off, with two equipped it is on.
  std::vector<ui::MenuEntry> entries{
      entry(1, 20, 377, 188, 394, 1, 21, "1  " + terms::term(t, terms::kSpell) + "を唱える"_sj,
            f.hasSpellPoints && f.canAct),
      entry(2, 212, 377, 372, 394, 25, 21, "2  " + terms::term(t, terms::kGold) + "を渡す"_sj,
            f.members > 1 && f.hasGold),
      entry(3, 396, 377, 636, 394, 48, 21, "3  " + item + "を渡す"_sj,
            f.carried != f.equipped && f.members > 1 && !noItems && !f.otherOfTwoFull),
      entry(4, 20, 395, 188, 412, 1, 22, "4  " + item + "の"_sj + terms::term(t, terms::kEquipping), !noItems),
      entry(5, 212, 395, 372, 412, 25, 22, "5  " + item + "を使う"_sj, !cannotUse),
      entry(6, 396, 395, 636, 412, 48, 22,
            "6  " + item + "の"_sj + terms::term(t, terms::kSpecialPower) + "を使う"_sj, !cannotUse),
      entry(7, 20, 413, 188, 430, 1, 23, "7  " + item + "を捨てる"_sj, !noItems),
      entry(8, 212, 413, 372, 430, 25, 23, "8  " + item + "の"_sj + terms::term(t, terms::kIdentifying),
            f.mayIdentify),
      entry(0, 396, 413, 636, 430, 48, 23,
            backEnds ? "0  戻る"_sj : "0  "_sj + terms::term(t, terms::kAdventurer) + "選択に戻る"_sj, true),
  };
  // The entry is hidden rather than removed, so the back entry keeps its index. It is disabled as
  // well, since mayIdentify includes the same test.
  entries[kIdentifyCommand - 1].hidden = !identifyShown(t);
  // A member who has left the party while the screen showed it may only go back.
  if (member.place < 1) {
    for (int k = 1; k <= kCommandCount; ++k) entries[static_cast<std::size_t>(k - 1)].enabled = false;
  }
  return entries;
}

}  // namespace tarno::character
