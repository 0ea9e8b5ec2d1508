// The teleport (magic kind 14). Outside battle the caster picks the
// destination on three keypads (floors up, squares north, squares east) and
// the checks decide between the move, a refusal and the codes by which the
// camp loses the party. In battle nothing is asked: the party lands on a
// random square of the nearest floor at or above its own that takes it, and
// the battle ends.

#include <string>

#include "core/numbers.hpp"
#include "core/random.hpp"
#include "core/sjis.hpp"
#include "data/fields/party.hpp"
#include "data/fields/terms.hpp"
#include "data/parameter_block.hpp"
#include "load/floor_change.hpp"
#include "magic/effects/handlers.hpp"
#include "magic/effects/teleport_keypads.hpp"
#include "magic/effects/travel_rules.hpp"
#include "platform/platform.hpp"
#include "platform/program_end.hpp"
#include "party/return_to_town.hpp"
#include "ui/screen_parts.hpp"
#include "ui/waits.hpp"

namespace tarno::magic::effects {
namespace {

using namespace tarno::literals;
namespace pb = data::pb;
namespace pe = data::party::element;
namespace terms = data::terms;

constexpr int kHintColour = 6;
constexpr int kQuestionColour = 7;
constexpr int kQuestionColumn = 21;
constexpr int kFloorQuestionRow = 8;
constexpr int kHintColumn = 23;
constexpr int kHintRow = 10;
constexpr int kDistanceQuestionRow = 12;
constexpr int kFailureColumn = 24;
constexpr int kFailureRow = 12;
constexpr double kLandingRollSides = 50;

/// Enters the floor in element 9; `fromKeypads` puts the floor change's
/// message on the spell screen. A floor whose data is missing ends the run:
/// the floor change's question has already saved the party where it stood,
/// if asked to, and no caller's resume table may carry on.
void enterFloor(Context& ctx, bool fromKeypads) {
  data::Tables& t = ctx.tables;
  t.ParameterBlock(pb::kTravelSpell) = fromKeypads ? 1 : 0;
  const load::FloorChange change = load::changeFloor(ctx);
  t.ParameterBlock(pb::kTravelSpell) = 0;
  if (change == load::FloorChange::EndProgram) throw platform::ProgramEnd{platform::ProgramEnd::Why::Ended};
}

/// The place being left becomes the last safe place before a floor change.
void keepPlaceLeft(data::Tables& t) {
  t.PartyState(pe::kPreviousFloorAndFacing) = t.PartyState(pe::kFloorAndFacing);
  t.PartyState(pe::kPreviousPosition) = t.PartyState(pe::kPosition);
}

/// The party stands on (x, y) of the floor in element 9, its new safe place.
void land(data::Tables& t, int x, int y, int wayOut) {
  data::party::setX(t, x);
  data::party::setY(t, y);
  keepPlaceLeft(t);
  t.ParameterBlock(pb::kSpellOrItem) = wayOut;
}

void fail(Context& ctx) {
  platform::Screen& screen = ctx.io.screen();
  screen.filledBox(10, 329, 626, 429, 0);
  ui::blankRows(screen, 14, 22);
  ui::printAt(screen, kFailureColumn, kFailureRow, "移動に失敗した"_sj);
  ui::messageWait(ctx);
}

std::string question(const Context& ctx, const char* utf8Start) {
  return sjis::fromUtf8(utf8Start) + terms::term(ctx.tables, terms::kTeleport) + "しますか ?"_sj;
}

int readFloorsUp(Context& ctx) {
  platform::Screen& screen = ctx.io.screen();
  ui::blankRows(screen, 6, 22, 1, 77);
  const Keypad keypad = floorKeypad(deepestFloor(ctx.tables));
  drawKeypad(screen, keypad);
  screen.setColour(kHintColour);
  ui::printAt(screen, kHintColumn, kHintRow, "(キーボード入力はできません)"_sj);
  screen.setColour(kQuestionColour);
  ui::printAt(screen, kQuestionColumn, kFloorQuestionRow, question(ctx, "何階上に"));
  const int floorsUp = ui::waitForMeaning(
      ctx, [](const std::string&) { return std::optional<int>(); },
      [&](ui::Click c) { return clickedValue(keypad, c.x, c.y); });
  screen.filledBox(10, 220, 626, 429, 0);
  ui::blankText(screen, 1, kFloorQuestionRow, 77);
  ui::blankText(screen, 1, kHintRow, 77);
  return floorsUp;
}

int readDistance(Context& ctx, const char* utf8Direction) {
  ui::printAt(ctx.io.screen(), kQuestionColumn, kDistanceQuestionRow, question(ctx, utf8Direction));
  const Keypad& keypad = distanceKeypad();
  return ui::waitForMeaning(
      ctx, [&](const std::string& key) { return keyedValue(keypad, key); },
      [&](ui::Click c) { return clickedValue(keypad, c.x, c.y); });
}

void teleportByKeypads(Context& ctx) {
  data::Tables& t = ctx.tables;
  TeleportChoice choice;
  choice.floorsUp = readFloorsUp(ctx);
  drawKeypad(ctx.io.screen(), distanceKeypad());
  choice.north = readDistance(ctx, "北にどれだけ");
  choice.east = readDistance(ctx, "東にどれだけ");
  const int x = data::party::x(t) + choice.east;
  const int y = data::party::y(t) + choice.north;
  switch (judgeTeleport(t, choice)) {
    case TeleportVerdict::kStay: return;
    case TeleportVerdict::kInRock: t.ParameterBlock(pb::kSpellOrItem) = pb::way_out::kInRock; return;
    case TeleportVerdict::kRefused: return fail(ctx);
    case TeleportVerdict::kToTown: return party::returnToTown(t);
    case TeleportVerdict::kAboveTown:
      party::returnToTown(t);
      t.ParameterBlock(pb::kSpellOrItem) = pb::way_out::kAboveGround;
      return;
    case TeleportVerdict::kAnotherFloor:
      keepPlaceLeft(t);
      data::party::setFloor(t, data::party::floor(t) - choice.floorsUp);
      enterFloor(ctx, true);
      break;
    case TeleportVerdict::kSameFloor: break;
  }
  land(t, x, y, pb::way_out::kMovedOutsideBattle);
}

void teleportInBattle(Context& ctx) {
  data::Tables& t = ctx.tables;
  const int current = data::party::floor(t);
  const int floor = battleLandingFloor(t, current);
  if (floor == 0) return fail(ctx);
  keepPlaceLeft(t);
  data::party::setFloor(t, floor);
  if (floor != current) enterFloor(ctx, false);
  for (;;) {
    const int x = num::intFloor(ctx.random.next() * data::kFloorSide);
    const int y = num::intFloor(ctx.random.next() * data::kFloorSide);
    const double roll = kLandingRollSides * ctx.random.next();
    if (landingTaken(t, x, y, roll)) return land(t, x, y, pb::way_out::kMoved);
  }
}

}  // namespace

void teleport(Context& ctx, const Cast& cast) {
  if (cast.inBattle()) return teleportInBattle(ctx);
  teleportByKeypads(ctx);
}

}  // namespace tarno::magic::effects
