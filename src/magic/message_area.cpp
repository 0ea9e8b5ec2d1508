/*
 * Places, prints and blanks the lines of a cast. Nearly every placement depends on battleArea,
 * which reads the parameter block anew at each call, so a value written there during a cast moves
 * the lines that follow and decides what spellExit blanks. The name functions resolve a group or
 * party slot through the battle and party tables, and the message functions build their text on
 * them.
 */
#include "magic/message_area.hpp"

#include "core/numbers.hpp"
#include "core/sjis.hpp"
#include "data/fields/battle_arrays.hpp"
#include "data/fields/terms.hpp"
#include "data/line_format.hpp"
#include "data/parameter_block.hpp"
#include "platform/platform.hpp"
#include "party/slots.hpp"
#include "ui/screen_parts.hpp"
#include "ui/waits.hpp"

namespace tarno::magic {
namespace {

using namespace tarno::literals;
namespace ba = data::battle;

constexpr int kBattleAbove = 90;
constexpr int kEffectColumn = 24;
constexpr int kBattleEffectRow = 10;
constexpr int kBattleSecondRow = 12;
constexpr int kOutsideCastRow = 14;
constexpr int kOutsideEffectRow = 16;
constexpr int kAreaFirstRow = 8;
constexpr int kAreaLastRow = 14;
constexpr int kAreaColumn = 9;
constexpr int kOutsideColumn = 19;

std::string blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

std::string resisted(const Context& ctx, const std::string& name) {
  return name + " は"_sj + data::terms::term(ctx.tables, data::terms::kSpell) + "に抵抗した"_sj;
}

}  // namespace

// The comparison is strict: 90 itself still counts as outside battle.
bool battleArea(const Context& ctx) { return ctx.tables.ParameterBlock(data::pb::kSpellOrItem) > kBattleAbove; }

void clearEffectLines(Context& ctx) {
  platform::Screen& screen = ctx.io.screen();
  screen.setColour(5);
  ui::printAt(screen, kEffectColumn, kBattleEffectRow, blanks(45));
  ui::printAt(screen, kEffectColumn, kBattleSecondRow, blanks(40));
  // Printing the blanks moves the cursor, so it is set back for a handler that prints without a
  // position of its own.
  screen.locate(kEffectColumn, kBattleEffectRow);
}

void placeEffectLine(Context& ctx) {
  ctx.io.screen().locate(kEffectColumn, battleArea(ctx) ? kBattleEffectRow : kOutsideEffectRow);
}

void blankEffectLine(Context& ctx) {
  placeEffectLine(ctx);
  ctx.io.screen().print(blanks(50));
  placeEffectLine(ctx);
}

// Does nothing outside battle, so castSpell can call it for every cast. In battle the 70 blanks
// cover columns 9 to 78.
void clearBattleArea(Context& ctx) {
  if (!battleArea(ctx)) return;
  for (int row = kAreaFirstRow; row <= kAreaLastRow; ++row) ui::printAt(ctx.io.screen(), kAreaColumn, row, blanks(70));
}

void spellExit(Context& ctx) {
  if (battleArea(ctx)) return clearBattleArea(ctx);
  // The blanks start at column 19, left of the cast and effect lines at 24, and reach column 68.
  ui::printAt(ctx.io.screen(), kOutsideColumn, kOutsideCastRow, blanks(50));
  ui::printAt(ctx.io.screen(), kOutsideColumn, kOutsideEffectRow, blanks(50));
}

const std::string& groupName(const Context& ctx, int g) {
  return ctx.tables.MonsterNames(ba::groupMonster(ctx.tables, g), ba::nameColumn(ctx.tables, g));
}

const std::string& memberName(const Context& ctx, int slot) {
  return ctx.tables.CharacterNames(party::memberRow(ctx.tables, slot));
}

// The float conversion is exact up to 16,777,216; larger numbers may print rounded.
std::string number(int v) { return data::singleLine(static_cast<float>(v)); }

std::string damageLine(const Context& ctx, const std::string& name, int damage) {
  return name + " は "_sj + number(damage) + " の"_sj + data::terms::term(ctx.tables, data::terms::kDamage);
}

// Prints at the current cursor, so the effect line has to be placed beforehand.
void monsterResisted(Context& ctx, int g) { ctx.io.screen().print(resisted(ctx, groupName(ctx, g))); }

void memberResisted(Context& ctx, int slot) {
  ctx.io.screen().print(resisted(ctx, memberName(ctx, slot)));
  ui::messageWait(ctx);
}

}  // namespace tarno::magic
