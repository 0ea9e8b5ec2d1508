// The attack count, the poison switch and the drain: a row of numbered
// boxes under the sheet, or a switch flipped at once.

#include "core/sjis.hpp"
#include "data/fields/monsters.hpp"
#include "data/fields/stored_forms.hpp"
#include "editor/monster/choice_row.hpp"
#include "editor/monster/field_editors.hpp"
#include "editor/monster/sheet.hpp"

namespace tarno::editor::monster {
namespace {

using namespace tarno::literals;
namespace mon = data::monsters;

constexpr int kDrainLevels = 10;
constexpr RowPlace kBottomRow{192, 40, 32, 414, 431};

}  // namespace

void editAttackCount(Context& ctx, int monster) {
  data::Tables& t = ctx.tables;
  clearPrompt(ctx);
  const int count = askChoice(ctx, numberedRow(mon::kMaxAttacks + 1, kBottomRow), 11, 22,
                              "モンスターの攻撃回数はいくつにしますか ?"_sj);
  mon::setAttackCount(t, monster, count);
  // The attacks dropped lose their dice, even when the count stays as it was.
  for (int attack = mon::kMaxAttacks; attack > count; --attack) {
    mon::setAttackFaces(t, monster, attack, 0);
    mon::setAttackDice(t, monster, attack, 0);
    mon::setAttackConstant(t, monster, attack, 0);
  }
}

void switchPoison(Context& ctx, int monster) {
  data::forms::flipFlag(ctx.tables.MonsterTable(monster, mon::field::kPoisonHpFacesDice2));
}

void editDrain(Context& ctx, int monster) {
  clearPrompt(ctx);
  mon::setLevelsDrained(ctx.tables, monster,
                        askChoice(ctx, numberedRow(kDrainLevels, kBottomRow), 11, 22,
                                  "モンスターは何レベルのドレイン能力を持っていますか ?"_sj));
}

}  // namespace tarno::editor::monster
