/*
 * Settles whether the party or the monsters start the battle by surprise, then announces it and
 * stores it in the battle state. An alarm on the party's square decides at once; otherwise the
 * party's invisibility is weighed against the leading monster, and failing that the scenario's
 * rates are drawn against. Invisibility or a protective item can still cancel a surprise by the
 * monsters that came from those draws, but not one from an alarm.
 */
#include "battle/surprise.hpp"

#include "battle/item_powers.hpp"

#include "core/random.hpp"
#include "core/sjis.hpp"
#include "data/parameter_block.hpp"
#include "data/digits.hpp"
#include "data/fields/ability_modifiers.hpp"
#include "data/fields/adventurers.hpp"
#include "data/fields/alignment_rule.hpp"
#include "data/fields/battle_arrays.hpp"
#include "data/fields/floor.hpp"
#include "data/fields/items.hpp"
#include "data/fields/monsters.hpp"
#include "data/fields/party.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/fields/rule_settings_extended.hpp"
#include "data/fields/terms.hpp"
#include "platform/platform.hpp"
#include "party/slots.hpp"
#include "ui/waits.hpp"

namespace tarno::battle {
namespace {

namespace ba = data::battle;
namespace adv = data::adventurers;
namespace fl = data::floor;
namespace items = data::items;
namespace pe = data::party::element;
using party::memberCount;
using party::memberRow;

// Highest monster type that `wardsOffAmbush` accepts; the check keeps other values away from the
// item flags.
constexpr int kLastType = 14;

/// Leader types that an invisible party can catch unaware.
bool catchableType(int type) {
  switch (type) {
    case 0: case 3: case 4: case 7: case 8: case 11: case 12: case 13: return true;
    default: return false;
  }
}

enum class Alarm { kNone, kAtOnce };

/// The first alarm setting of the party's square and whether its rule
/// makes the monsters surprise the party at once.
Alarm alarmUnder(const data::Tables& t, int x, int y) {
  // The first setting wins when both are alarms. Its parameter 0 picks the rule: 0 always sounds,
  // 1 spares an invisible party, 2 a flying one, 3 either, and 4 only a party that is both. Other
  // values never sound.
  int setting = -1;
  if (fl::eventCode(t, x, y, fl::kFirstSetting) == fl::kAlarm) setting = fl::kFirstSetting;
  else if (fl::eventCode(t, x, y, fl::kSecondSetting) == fl::kAlarm) setting = fl::kSecondSetting;
  if (setting < 0) return Alarm::kNone;
  const bool invisible = t.PartyState(pe::kInvisible) != 0, flying = t.PartyState(pe::kFlying) != 0;
  switch (fl::parameter(t, x, y, setting, 0)) {
    case 0: return Alarm::kAtOnce;
    case 1: return invisible ? Alarm::kNone : Alarm::kAtOnce;
    case 2: return flying ? Alarm::kNone : Alarm::kAtOnce;
    case 3: return invisible || flying ? Alarm::kNone : Alarm::kAtOnce;
    case 4: return invisible && flying ? Alarm::kNone : Alarm::kAtOnce;
    default: return Alarm::kNone;
  }
}

// Both messages name the leading group, whichever side is surprised, and the battle goes on only
// after the message wait.
void announce(Context& ctx, int term) {
  const data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  screen.setColour(6);
  screen.locate(24, 10);
  screen.print(ba::shownName(t, 0) + " " + data::terms::term(t, term));
  ui::messageWait(ctx);
}

}  // namespace

bool wardsOffAmbush(const data::Tables& t, int type) {
  if (type < 0 || type > kLastType) return false;
  for (int s = 1; s <= memberCount(t); ++s) {
    const int row = memberRow(t, s);
    if (!adv::canAct(t, row)) continue;
    for (int k = 1; k <= data::settings::itemSlots(t); ++k) {
      // The slot value carries more than the item number: 1045 stands for item 45. `takesPart`
      // needs the whole value, the later checks only the last three digits.
      const int v = num::whole(t.CharacterTable(row, adv::field::kFirstItemSlot + k - 1));
      if (!takesPart(t, v, items::kMonsterTypeFlags)) continue;
      const int item = num::mod(v, 1000);
      if (mayUse(t, row, item) && items::monsterTypeFlag(t, item, type)) return true;
    }
  }
  return false;
}

void decideSurprise(Context& ctx, BattleState& state) {
  data::Tables& t = ctx.tables;
  state.surprise = Surprise::kNone;
  const int leader = ba::groupMonster(t, 0);
  const int type = data::monsters::type(t, leader);
  bool monsters = alarmUnder(t, state.x, state.y) == Alarm::kAtOnce;
  bool party = false;
  if (!monsters) {
    const int kind = num::whole(t.ParameterBlock(data::pb::kBattleKind));
    const bool invisible = t.PartyState(pe::kInvisible) > 0;
    // A leader of level 4 is outclassed by a best party level of 13, since 12 < 13, but not by 12.
    const bool typeOrLevel = catchableType(type) || 3 * data::monsters::level(t, leader) < state.topLevel;
    // Drawn here even when the result goes unused, so moving it into the condition would shift
    // every later random number.
    const bool drawn = ctx.random.next() * 10 > 7;
    if (typeOrLevel && invisible && (kind < 3 || drawn)) {
      party = true;
    } else if (!(ctx.random.next() * 100 > data::settings::surpriseChance(t))) {
      const int share = data::settings::partySurpriseShare(t);
      const int m = data::modifiers::modifier(t, data::modifiers::kAbility7DangerAvoidance, state.bestCrisisAvoid);
      // With a share of 5 and a modifier of 10 the bound is 50 + 10 + 50 = 110, so a draw above
      // 0.55 favours the monsters. A higher modifier therefore helps the party.
      if (ctx.random.next() * 200 > 10 * share + m + 50) {
        const bool escaped = ctx.random.next() * 10 > 2;
        // An invisible party slips away on a draw above 0.2; otherwise a protective item may still
        // help. Either way nobody is surprised.
        monsters = !(escaped && invisible) && !wardsOffAmbush(t, type);
      } else {
        party = true;
      }
    }
  }
  // At most one of the two flags is set here, so the order of the tests does not matter.
  if (party) {
    announce(ctx, data::terms::kMonstersSurprised);
    state.surprise = Surprise::kByParty;
  } else if (monsters) {
    announce(ctx, data::terms::kPartySurprised);
    state.surprise = Surprise::kByMonsters;
  }
}

}  // namespace tarno::battle
