// The effect-kind choice's rules and the shared dialogs' click areas, as
// tables of cases.

#include "editor/spell/effect_kinds.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/defaults.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/tables.hpp"
#include "editor/spell/dialogs.hpp"

namespace tarno::editor::spell {
namespace {

// Each row is 18 pixels high, so kind n covers y 18n to 18n + 17: kind 1 is 18 to 35 and kind 18
// ends at 341. One line further on either side chooses nothing, as does x 386, left of the list.
TEST(EffectKinds, AClickChoosesTheRowOfTheBox) {
  struct Case {
    int x, y;
    std::optional<int> kind;
  };
  const std::vector<Case> cases{{400, 17, std::nullopt}, {400, 18, 1},  {400, 35, 1},   {400, 36, 2},
                                {400, 341, 18},          {400, 342, std::nullopt},     {630, 40, 2},
                                {386, 40, std::nullopt}, {387, 40, 2}};
  for (const Case& c : cases) EXPECT_EQ(effectKindOfClick(c.x, c.y), c.kind) << c.x << "," << c.y;
}

// Digits 1 to 9 are the kinds themselves and A to I, in either case, go on from 10 to 18. The
// whole key name has to match: Enter must not pass for the letter E, which is kind 14.
TEST(EffectKinds, KeysChooseByDigitOrLetter) {
  struct Case {
    std::string key;
    std::optional<int> kind;
  };
  const std::vector<Case> cases{{"1", 1},  {"9", 9},  {"A", 10}, {"c", 12}, {"C", 12},           {"i", 18},
                                {"I", 18}, {"0", {}}, {"J", {}}, {"Enter", {}}, {" ", {}}, {"Up", {}}};
  for (const Case& c : cases) EXPECT_EQ(effectKindOfKey(c.key), c.kind) << c.key;
}

// The refusal needs all three conditions at once: the holy school, kind 13 and a setting other
// than 0. Kind 13 of the magic school is a different effect and stays available.
TEST(EffectKinds, OnlyTheHolyIdentificationIsRefusedAndOnlyWithTrueNames) {
  const auto tables = std::make_unique<data::Tables>();
  data::Tables& t = *tables;
  for (int setting : {0, 1, 2}) {
    t.SystemSettings(53) = setting;
    EXPECT_EQ(effectKindRefused(t, School::Holy, 13), setting != 0) << setting;
    EXPECT_FALSE(effectKindRefused(t, School::Magic, 13));
    EXPECT_FALSE(effectKindRefused(t, School::Holy, 12));
  }
}

TEST(EffectKinds, EveryKindHasOneChain) {
  using C = EffectChain;
  // Position n - 1 holds the chain of kind n. The lists are read with at(), so raising
  // kEffectKinds without adding an entry to both makes the test fail by an exception instead of
  // reading past the end.
  const std::vector<C> holy{C::PartyTarget,   C::PartyTarget,   C::PartyTarget,   C::PartyTarget,   C::PartyTarget,
                            C::MonsterTarget, C::MonsterTarget, C::MonsterTarget, C::MonsterTarget, C::MonsterTarget,
                            C::MonsterTarget, C::MonsterTarget, C::Identify,      C::Rates,         C::Miracle,
                            C::Light,         C::Rates,         C::NoParameters};
  const std::vector<C> magic{C::MagicTarget, C::MagicTarget,  C::MagicTarget,     C::MagicTarget, C::MagicTarget,
                             C::MagicTarget, C::MagicTarget,  C::MagicTarget,     C::MagicTarget, C::PartyMagic,
                             C::PartyMagic,  C::PartyMagic,   C::PartyMagic,      C::NoParameters, C::Miracle,
                             C::SpecialMovement, C::Position, C::Rates};
  // The same number can mean different chains in the two schools: kind 13 is Identify for holy
  // spells and PartyMagic for magic ones.
  for (int kind = 1; kind <= kEffectKinds; ++kind) {
    EXPECT_EQ(chainOf(School::Holy, kind), holy.at(kind - 1)) << "holy " << kind;
    EXPECT_EQ(chainOf(School::Magic, kind), magic.at(kind - 1)) << "magic " << kind;
  }
}

// entryAt counts entries from 0, while the tables below use the number the user sees, hence the
// added 1. A click outside all entries stays empty and is never turned into 0.
std::optional<int> answerAt(const std::vector<ui::MenuEntry>& menu, int x, int y) {
  const std::optional<std::size_t> at = ui::entryAt(menu, x, y);
  if (!at) return std::nullopt;
  return static_cast<int>(*at) + 1;
}

// One click and the answer expected from it; an empty answer means that the click is ignored.
struct Click {
  int x, y;
  std::optional<int> answer;
};

TEST(SpellDialogs, ThePartyChooserSplitsItsGaps) {
  // The three areas touch, at 107 and 108 and again at 162 and 163, so y 60 to 210 has no dead
  // line. Sideways they reach from x 408 to 504.
  const std::vector<Click> cases{{450, 59, {}}, {450, 60, 1},  {450, 107, 1}, {450, 108, 2}, {450, 162, 2},
                                 {450, 163, 3}, {450, 210, 3}, {450, 211, {}}, {407, 80, {}}, {408, 80, 1},
                                 {504, 80, 1},  {505, 80, {}}, {395, 80, {}}};
  for (const Click& c : cases) EXPECT_EQ(answerAt(partyTargetMenu(), c.x, c.y), c.answer) << c.x << "," << c.y;
}

TEST(SpellDialogs, TheMonsterChooserTakesOnlyItsBoxes) {
  // Each box is 39 lines high and the next starts 54 lines further down: 62 to 100, 116 to 154,
  // 170 to 208. The lines between are dead, so y 101 answers nothing here although the party
  // chooser takes it as 1.
  const std::vector<Click> cases{{450, 61, {}}, {450, 62, 1},   {450, 100, 1}, {450, 101, {}}, {450, 115, {}},
                                 {450, 116, 2}, {450, 154, 2},  {450, 155, {}}, {450, 169, {}}, {450, 170, 3},
                                 {450, 208, 3}, {450, 209, {}}, {584, 80, 1},   {585, 80, {}},  {395, 80, {}}};
  for (const Click& c : cases) EXPECT_EQ(answerAt(monsterTargetMenu(), c.x, c.y), c.answer) << c.x << "," << c.y;
}

TEST(SpellDialogs, ABottomQuestionSplitsItsGaps) {
  // A split is the first x that belongs to the button on its right, so 327 gives 1 and 328 gives
  // 2. There is one split fewer than buttons. Only click areas are checked, so the labels and the
  // prompt can stay empty.
  const BottomQuestion two{.buttons = {{152, 312}, {344, 504}}, .splits = {328}, .labels = {}, .prompt = {}};
  const std::vector<Click> twoCases{{151, 420, {}}, {152, 420, 1}, {327, 420, 1}, {328, 420, 2},
                                    {504, 420, 2},  {505, 420, {}}, {200, 413, {}}, {200, 431, 1}};
  for (const Click& c : twoCases) EXPECT_EQ(answerAt(bottomQuestionMenu(two), c.x, c.y), c.answer) << c.x << "," << c.y;

  // The first split, 228, is the middle of its gap from 216 to 240. The second, 413, is one past
  // the middle of 400 to 424, so 412 still belongs to the second button.
  const BottomQuestion three{
      .buttons = {{56, 216}, {240, 400}, {424, 584}}, .splits = {228, 413}, .labels = {}, .prompt = {}};
  const std::vector<Click> threeCases{{55, 420, {}}, {56, 420, 1},  {227, 420, 1}, {228, 420, 2},
                                      {412, 420, 2}, {413, 420, 3}, {584, 420, 3}, {585, 420, {}}};
  for (const Click& c : threeCases) {
    EXPECT_EQ(answerAt(bottomQuestionMenu(three), c.x, c.y), c.answer) << c.x << "," << c.y;
  }
}

TEST(SpellDialogs, TheSuccessLevelTakesOnlyItsButtons) {
  // The dialog gets nine blank labels, one for each level. Level n covers 25 lines from y 33 +
  // 36(n - 1), which puts level 9 at 321 to 345.
  const SuccessLevelDialog dialog{.panelBlanks = {}, .panelFill = {}, .labels = std::vector<TextAt>(9), .prompt = {}, .note = {}};
  const std::vector<Click> cases{{500, 32, {}}, {500, 33, 1},  {500, 57, 1},  {500, 58, {}}, {500, 68, {}},
                                 {500, 69, 2},  {500, 345, 9}, {500, 346, {}}, {431, 40, {}}, {432, 40, 1},
                                 {548, 40, 1},  {549, 40, {}}};
  for (const Click& c : cases) EXPECT_EQ(answerAt(successLevelMenu(dialog), c.x, c.y), c.answer) << c.x << "," << c.y;
}

TEST(SpellDialogs, TheAbilityBoxesAndTheAbilitiesOffered) {
  const auto tables = std::make_unique<data::Tables>();
  data::Tables& t = *tables;
  data::defaults::setHandMade(t, 1);
  // Boxes of 31 lines repeat every 36: ability 1 covers y 30 to 60, ability 2 starts at 66 and
  // ability 8 ends at 312.
  const std::vector<Click> cases{{450, 29, {}}, {450, 30, 1}, {450, 60, 1}, {450, 61, {}}, {450, 65, {}},
                                 {450, 66, 2},  {450, 312, 8}, {450, 313, {}}, {415, 40, {}}, {497, 40, {}}};
  for (const Click& c : cases) EXPECT_EQ(answerAt(abilityMenu(t), c.x, c.y), c.answer) << c.x << "," << c.y;

  // An ability that is switched off keeps its place in the menu, at index 2 for ability 3, and is
  // only coloured differently. The refusal is a separate matter, answered by abilityOffered;
  // dropping the entry would shift the numbers of those after it.
  data::settings::setAbilityUsed(t, 3, false);
  EXPECT_FALSE(abilityOffered(t, 3));
  EXPECT_TRUE(abilityOffered(t, 4));
  const std::vector<ui::MenuEntry> menu = abilityMenu(t);
  EXPECT_EQ(menu.at(2).outlineColour, 1);
  EXPECT_EQ(menu.at(2).colour, 2);
  EXPECT_EQ(menu.at(3).outlineColour, std::nullopt);
  // A damaged scenario with no ability in use: every one may be chosen.
  for (int a = 1; a <= 8; ++a) data::settings::setAbilityUsed(t, a, false);
  // With nothing switched on, refusing unused abilities would leave a question that no input could
  // answer.
  for (int a = 1; a <= 8; ++a) EXPECT_TRUE(abilityOffered(t, a)) << a;
}

}  // namespace
}  // namespace tarno::editor::spell
