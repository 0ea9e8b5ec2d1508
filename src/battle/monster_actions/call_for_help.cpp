// A monster calls its companions: one member of the same monster may join
// the caller's group in its next free place, rolled as the group's members
// were and carrying the caller's seals. It does nothing in the round it
// arrives. Places freed during the round stay taken until the round ends.

#include "battle/groups.hpp"
#include "battle/monster_actions/monster_turn.hpp"
#include "core/sjis.hpp"
#include "data/fields/battle_arrays.hpp"
#include "data/fields/terms.hpp"
#include "platform/platform.hpp"
#include "ui/waits.hpp"

namespace tarno::battle::monster_actions {
namespace {

using namespace tarno::literals;
namespace ba = data::battle;
namespace terms = data::terms;

constexpr int kMostSlain = 88;  // more of the group's row slain, and no one answers
constexpr int kLastPlace = ba::kGroupPlaces - 1;

bool helpComes(Context& ctx, int g) {
  const data::Tables& t = ctx.tables;
  if (ba::groupStartMonster(t, g) % 100 > kMostSlain) return false;
  const float r = ctx.random.next();
  const int taken = ba::sizeAtActionStart(t, g) + ba::calledIn(t, g);
  return taken <= kLastPlace && r * 10 <= 6;
}

}  // namespace

void callForHelp(const MonsterTurn& turn) {
  Context& ctx = turn.ctx;
  data::Tables& t = ctx.tables;
  const Actor& a = turn.actor;
  const std::string& companions = terms::term(t, terms::kCompanions);
  ctx.io.screen().setColour(3);
  say(ctx, 24, 8, ba::shownName(t, a.g) + " は"_sj + companions + "を呼んだ"_sj);
  ui::messageWait(ctx);
  ctx.io.screen().setColour(3);
  if (!helpComes(ctx, a.g)) {
    say(ctx, 24, 10, "しかし"_sj + companions + "は現れなかった"_sj);
    ui::messageWait(ctx);
    return;
  }
  say(ctx, 24, 10, companions + "が現れた"_sj);
  ui::messageWait(ctx);
  const int place = ba::sizeAtActionStart(t, a.g) + ba::calledIn(t, a.g);
  rollMember(ctx, a.g, place);
  ba::setMemberState(t, a.g, place, ba::member::kCondition, 0);
  ba::setMemberState(t, a.g, place, ba::member::kAction, ba::kActionNothing);
  ba::setMemberState(t, a.g, place, ba::member::kSeals, ba::memberState(t, a.g, a.m, ba::member::kSeals));
  ba::setGroupSize(t, a.g, ba::groupSize(t, a.g) + 1);
  ba::setCalledIn(t, a.g, ba::calledIn(t, a.g) + 1);
}

}  // namespace tarno::battle::monster_actions
