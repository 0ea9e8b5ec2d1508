/*
 * Carries out one numbered miracle: workMiracle reads the effect from the parameter block, and
 * MiracleRun::work drops idle numbers, then routes the rest by range or switch. Effects on one
 * member mostly get a roster row from target, which takes the named slot or runs the picker;
 * revive builds its own list and befallUser accepts a named slot only. Party slots count from 1
 * and are turned into roster rows before the character tables are touched. Results go straight
 * into the tables, so a cancelled choice returns with no member changed.
 */
#include "magic/miracles.hpp"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "core/numbers.hpp"
#include "core/random.hpp"
#include "core/sjis.hpp"
#include "data/fields/adventurers.hpp"
#include "data/fields/battle_arrays.hpp"
#include "data/fields/classes_races.hpp"
#include "data/fields/party.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/fields/terms.hpp"
#include "data/parameter_block.hpp"
#include "platform/platform.hpp"
#include "party/abilities.hpp"
#include "party/class_change.hpp"
#include "party/member_picker.hpp"
#include "party/return_to_town.hpp"
#include "party/slots.hpp"
#include "ui/screen_parts.hpp"

namespace tarno::magic {
namespace {

using namespace tarno::literals;
namespace adv = data::adventurers;
namespace ba = data::battle;
namespace pb = data::pb;
namespace field = adv::field;
namespace condition = adv::condition;
using party::PickerLook;

// The numbers are the values found in pb::kMiracleEffect, and their order carries meaning: work
// tests ranges, and abilities, classes and class groups are found by subtracting the first number
// of their range. Moving an entry shifts all of that.
enum Effect {
  kWipeOut = 1,
  kLowerArmour = 2,
  kMakeFit = 3,
  kHeal = 4,
  kRestoreSpells = 5,
  kSealMonsters = 6,
  kRevive = 7,
  kYounger = 8,
  kToTown = 9,
  kMoreHitPoints = 10,
  kFirstAbility = 11,
  kLastAbility = 18,
  kFirstClass = 19,
  kLastClass = 33,
  kFirstClassGroup = 34,
  kLastClassGroup = 36,
  kDie = 37,
  kVanish = 38,
};

constexpr int kArmourDrop = 20;
constexpr int kDaysPerYear = 365;
constexpr int kYoungestAge = -31636;  ///< the stored age of one who has lived 364 days beyond 15
constexpr int kMostHitPoints = 9999;
constexpr int kQuestionColumn = 23, kQuestionRow = 7;

struct ClassGroup {
  int first, count;
};
// Indexed by effect minus kFirstClassGroup: effect 34 draws from classes 0-3, 35 from 4-9 and 36
// from 10-13. Class 14 is in no group, so only effect 33 gives it.
constexpr std::array<ClassGroup, 3> kClassGroups{{{0, 4}, {4, 6}, {10, 4}}};

// The working state of one workMiracle call. It holds references to the context and to learn, so
// it must not outlive that call.
struct MiracleRun {
  Context& ctx;
  bool inBattle;
  const std::function<void(Context&)>& learn;

  data::Tables& t() { return ctx.tables; }
  platform::Screen& screen() { return ctx.io.screen(); }

  /// The questions' area cleared: rows 6-16 whole and the buttons' box.
  void clearArea() {
    ui::blankRows(screen(), 6, 16, 0, 79);
    screen().filledBox(206, 112, 539, 285, 0);
  }
  void blankArea() {
    ui::blankRows(screen(), 6, 16, 19, 50);
    screen().filledBox(206, 112, 539, 285, 0);
  }
  void ask(const std::string& question) { ui::printAt(screen(), kQuestionColumn, kQuestionRow, question); }

  int conditionValue(int row) { return num::whole(t().CharacterTable(row, field::kCondition)); }

  /// The places shown, and the pick among them: none, or the only open one
  /// at once, or the user's answer (0 to cancel).
  int pick(const std::vector<party::PickerPlace>& places) {
    const party::Picker picker{.look = PickerLook::Miracle, .places = places};
    party::drawPicker(ctx, picker);
    const auto open = std::count_if(places.begin(), places.end(), [](const party::PickerPlace& p) { return p.open; });
    if (open == 0) return 0;
    // A single open place is answered without waiting, as a number from 1: for closed, open,
    // closed the distance is 1 and the answer 2.
    if (open == 1) {
      return static_cast<int>(std::find_if(places.begin(), places.end(), [](const auto& p) { return p.open; }) -
                              places.begin()) + 1;
    }
    party::drawPickerPrompt(ctx, picker);
    return party::waitForPick(ctx, picker);
  }

  /// The member chooser: every member, a button for one up to condition
  /// 12000; gives back a slot whatever its condition, or 0.
  int chooseMember() {
    std::vector<party::PickerPlace> places;
    // Members who are not open still get a place, so the number pick returns equals the party
    // slot.
    for (int slot = 1; slot <= party::memberCount(t()); ++slot) {
      const int row = party::memberRow(t(), slot);
      places.push_back({.open = condition::isAmongTheLiving(conditionValue(row)), .count = {}, .row = row});
    }
    const bool anyOpen = std::any_of(places.begin(), places.end(), [](const auto& p) { return p.open; });
    const int slot = pick(places);
    // With nobody open, pick has drawn the members but asked nothing, so the drawing is removed
    // here.
    if (!anyOpen) clearArea();
    return slot;
  }

  /// The member a one-member effect acts on: the slot the caller named, or
  /// the user's answer to `question`; none when cancelled or the named slot
  /// holds nobody.
  std::optional<int> target(const std::string& question, int colour = -1) {
    // 0 means ask. A named slot is taken without a look at the member's condition.
    const int named = num::whole(t().ParameterBlock(pb::kMiracleMember));
    if (named > 0) {
      if (named > party::memberCount(t())) return std::nullopt;
      return party::memberRow(t(), named);
    }
    clearArea();
    if (colour >= 0) screen().setColour(colour);
    ask(question);
    const int slot = chooseMember();
    if (slot == 0) return std::nullopt;
    return party::memberRow(t(), slot);
  }

  // Books a fall for each monster still standing and sets the group sizes to 0 only afterwards, so
  // the loop sees the groups as they were. Monsters below 1 hit point are skipped, so one that
  // fell earlier is not booked again.
  void wipeOut() {
    // The caster's roster row is what stands above the last two digits: 1203 gives 12. If that row
    // is not in the party, the kills go to kNobody.
    const int credited = num::intFloor(t().ParameterBlock(pb::kCasterAndTarget) / 100);
    const bool member = party::slotOfRow(t(), credited).has_value();
    for (int g = 0; g < ba::kGroups; ++g) {
      if (!ba::holdsGroup(t(), g)) continue;
      for (int m = 0; m < ba::kGroupPlaces; ++m) {
        if (ba::memberState(t(), g, m, ba::member::kHitPoints) < 1) continue;
        ba::setMemberState(t(), g, m, ba::member::kAction, ba::kActionNothing);
        ba::bookFall(t(), g, m, member ? credited : ba::kNobody);
      }
    }
    for (int g = 0; g < ba::kGroups; ++g) ba::setGroupSize(t(), g, 0);
  }

  // The battle's slot table counts from 0, party slots from 1. Repeated miracles add up without a
  // lower bound here: 10 becomes -10, then -30.
  void lowerArmour() {
    for (int slot = 1; slot <= party::memberCount(t()); ++slot) {
      ba::setSlotValue(t(), slot - 1, ba::slot::kArmourClass,
                       ba::slotValue(t(), slot - 1, ba::slot::kArmourClass) - kArmourDrop);
    }
  }

  // Hands change the roster row, not the slot, of every member whatever the condition, so a change
  // that depends on the condition must test it itself. It must not add or remove members, as the
  // slots are counted while the loop runs.
  template <class Change>
  void forEveryMember(Change change) {
    for (int slot = 1; slot <= party::memberCount(t()); ++slot) change(party::memberRow(t(), slot));
  }

  // Sets the last digit of the seals to 1 and keeps the higher ones: 20 becomes 21, 37 becomes 31.
  // Every place is written, occupied or not.
  void sealMonsters() {
    for (int g = 0; g < ba::kGroups; ++g) {
      for (int m = 0; m < ba::kGroupPlaces; ++m) {
        const int seals = num::whole(ba::memberState(t(), g, m, ba::member::kSeals));
        ba::setMemberState(t(), g, m, ba::member::kSeals, num::intFloor(seals / 10.0) * 10 + 1);
      }
    }
  }

  // Lists only members who can be revived, so the answer is an index into places, not a party
  // slot: with slots 2 and 5 listed, answer 2 means slot 5. The slot in kMiracleMember is not
  // consulted.
  void revive() {
    clearArea();
    std::vector<party::PickerPlace> places;
    for (int slot = 1; slot <= party::memberCount(t()); ++slot) {
      const int row = party::memberRow(t(), slot);
      const int c = conditionValue(row);
      if (condition::canBeRevived(c)) places.push_back({.open = true, .count = {}, .row = row});
    }
    screen().setColour(7);
    if (places.size() > 1) ask("だれを生き返らせますか ?"_sj);
    const int picked = pick(places);
    if (picked == 0) return;
    const int row = places[static_cast<std::size_t>(picked - 1)].row;
    t().CharacterTable(row, field::kCondition) = condition::kFit;
    t().CharacterTable(row, field::kHitPoints) = 1;
  }

  void younger() {
    const std::optional<int> row = target("だれの年齢を下げますか ?"_sj, 7);
    if (!row) return;
    const double age = t().CharacterTable(*row, field::kAge);
    // A full year is taken only if it does not lead below 15: -31635 becomes -32000, exactly 15,
    // while -31636 stays because it would end one day lower.
    if (age > kYoungestAge) t().CharacterTable(*row, field::kAge) = age - kDaysPerYear;
  }

  void toTown() {
    party::returnToTown(t());
    t().ParameterBlock(pb::kSpellOrItem) = pb::way_out::kSentToTown;
  }

  void moreHitPoints() {
    const std::optional<int> row =
        target("だれの"_sj + data::terms::term(t(), data::terms::kHitPoints) + "の上限を増しますか ?"_sj);
    if (!row) return;
    // Only the maximum rises; the current hit points stay. At 9999 the sum of 10000 is cut back to
    // 9999.
    const double most = t().CharacterTable(*row, field::kMaxHitPoints) + 1;
    t().CharacterTable(*row, field::kMaxHitPoints) = std::min<double>(most, kMostHitPoints);
  }

  // Raises one ability by 1 unless it has reached the member's limit. Abilities count from 1 here,
  // so effect 11 is ability 1 and effect 18 ability 8, while AbilityNames counts from 0.
  void raiseAbility(int effect) {
    const int a = effect - kFirstAbility + 1;
    std::optional<int> row;
    const int named = num::whole(t().ParameterBlock(pb::kMiracleMember));
    if (named > 0) {
      // The question can be empty because target returns before asking when a slot is named.
      row = target({});
    } else {
      clearArea();
      ask("だれの"_sj + t().AbilityNames(a - 1) + "度の上限を増しますか ?"_sj);
      // A member beyond the chooser's buttons is not taken: the choice starts again.
      do {
        const int slot = chooseMember();
        row = slot == 0 ? std::nullopt : std::optional(party::memberRow(t(), slot));
      } while (row && !condition::isAmongTheLiving(conditionValue(*row)));
    }
    if (!row) return;
    const int value = adv::ability(t(), *row, a);
    if (value >= party::raisedAbilityLimit(t(), *row, a)) return;
    adv::setAbility(t(), *row, a, value + 1);
    party::applyAbilitySwitches(t(), *row);
  }

  /// The class of a class-change effect, or none when it is not in use.
  std::optional<int> newClass(int effect) {
    if (effect <= kLastClass) {
      const int k = effect - kFirstClass;
      return data::classes::inUse(t(), k) ? std::optional(k) : std::nullopt;
    }
    const ClassGroup g = kClassGroups[static_cast<std::size_t>(effect - kFirstClassGroup)];
    bool any = false;
    for (int k = g.first; k < g.first + g.count; ++k) any = any || data::classes::inUse(t(), k);
    // Without a class in use the drawing loop below would never end.
    if (!any) return std::nullopt;
    for (;;) {
      // Draws again until a class in use comes up, which gives each such class the same chance.
      // For effect 35 a draw of 0.5 gives 4 + floor(3.0) = 7.
      const int k = g.first + num::intFloor(ctx.random.next() * g.count);
      if (data::classes::inUse(t(), k)) return k;
    }
  }

  // The member is settled before newClass runs, so a cancelled choice uses up no random draw.
  // Nothing is asked when the rules forbid class changes.
  void changeClass(int effect) {
    if (data::settings::noClassChange(t())) return;
    const std::optional<int> row =
        target("だれの"_sj + data::terms::term(t(), data::terms::kClass) + "を変更しますか ?"_sj, 7);
    if (!row) return;
    const std::optional<int> k = newClass(effect);
    if (!k) return;
    party::changeClass(t(), *row, *k);
    if (!party::classLearnsSpells(t(), *k)) return;
    // A level-1 adventurer learns level 1; any other learns levels 2 and up.
    const int level = adv::level(t(), *row);
    for (int n = level == 1 ? 1 : 2; n <= level; ++n) {
      // learn is handed only the context, so its input is written to the parameter block before
      // each call: a member of level 4 gives calls for 2, 3 and 4.
      t().ParameterBlock(pb::kCharacter) = *row;
      t().ParameterBlock(pb::kSpellOrItem) = n;
      t().ParameterBlock(pb::kRecountOnly) = 0;
      learn(ctx);
    }
  }

  // Never asks: unless a member's slot is named, nothing happens. The dead keep their slot, the
  // lost give it up.
  void befallUser(int effect) {
    const int slot = num::whole(t().ParameterBlock(pb::kMiracleMember));
    if (slot < 1 || slot > party::memberCount(t())) return;
    // The row is fetched before the slot is given up, since the slot number may stand for somebody
    // else afterwards.
    const int row = party::memberRow(t(), slot);
    if (effect == kDie) {
      t().CharacterTable(row, field::kCondition) = condition::kDead;
      return;
    }
    t().CharacterTable(row, field::kCondition) = condition::kLost;
    for (const int f : {field::kPlaceAndLevel, field::kRestingSquare, field::kHitPoints}) t().CharacterTable(row, f) = 0;
    // In battle its entry leaves the marching order the battle's close restores.
    if (inBattle) {
      party::leaveParty(t(), slot);
    } else {
      party::removeSlot(t(), slot);
    }
  }

  /// Whether the effect has nothing to act on where it is worked: the
  /// battle's effects outside a battle, the return to the town in the town.
  bool idle(int effect) {
    // work relies on this range check: its first comparison has no upper bound, so 39 would
    // otherwise reach befallUser.
    if (effect < kWipeOut || effect > kVanish) return true;
    if (!inBattle && (effect == kWipeOut || effect == kLowerArmour || effect == kSealMonsters)) return true;
    return effect == kToTown && data::party::floor(t()) < 1;
  }

  // Ranges are tested from the highest down, each test relying on the one before it: 25 is below
  // kDie, not below kFirstClass, and so goes to changeClass.
  void work(int effect) {
    if (idle(effect)) return;
    if (effect >= kDie) return befallUser(effect);
    if (effect >= kFirstClass) return changeClass(effect);
    if (effect >= kFirstAbility) return raiseAbility(effect);
    switch (effect) {
      case kWipeOut: return wipeOut();
      case kLowerArmour: return lowerArmour();
      case kMakeFit:
        return forEveryMember([this](int row) {
          if (condition::isCurable(conditionValue(row))) t().CharacterTable(row, field::kCondition) = condition::kFit;
        });
      case kHeal:
        return forEveryMember([this](int row) {
          if (condition::isCurable(conditionValue(row)))
            t().CharacterTable(row, field::kHitPoints) = t().CharacterTable(row, field::kMaxHitPoints).value();
        });
      case kRestoreSpells:
        // There is no condition test, so the dead get their points back too.
        return forEveryMember([this](int row) {
          namespace counter = adv::counter;
          t().CharacterCounters(row, counter::kHolyPointsLeft) = t().CharacterCounters(row, counter::kHolyPointsMax);
          t().CharacterCounters(row, counter::kMagicPointsLeft) = t().CharacterCounters(row, counter::kMagicPointsMax);
        });
      case kSealMonsters: return sealMonsters();
      case kRevive: return revive();
      case kYounger: return younger();
      case kToTown: return toTown();
      case kMoreHitPoints: return moreHitPoints();
      default: return;
    }
  }
};

}  // namespace

void workMiracle(Context& ctx, bool inBattle, const std::function<void(Context&)>& learn) {
  data::Tables& t = ctx.tables;
  // Saved before the run because changeClass writes the learning member's row into the same
  // parameter.
  const double character = t.ParameterBlock(pb::kCharacter);
  MiracleRun run{ctx, inBattle, learn};
  run.work(num::whole(t.ParameterBlock(pb::kMiracleEffect)));
  run.blankArea();
  t.ParameterBlock(pb::kCharacter) = character;
}

}  // namespace tarno::magic
