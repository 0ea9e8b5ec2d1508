// The magic kinds aimed at monsters and at the party, driven as the user
// drives them, and their choice screens' click areas as tables of cases.

#include "editor/spell/magic_kinds.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/fields/rule_settings.hpp"
#include "data/fields/spells.hpp"
#include "spell_rig.hpp"

namespace tarno::editor::spell {
namespace {

/// The text from (column, row) as CP932, cut to `width` columns.
std::string columns(SpellRig& r, int column, int row, std::size_t width) {
  // Widths are counted in CP932 because a Japanese character takes two bytes there and two columns
  // on screen, while in UTF-8 it takes three bytes.
  std::string text = sjis::fromUtf8(r.at(column, row));
  // Short text is padded with blanks and long text cut, so that the result can be compared with a
  // string of exact length. Choose a width that does not end inside a two-byte character, or the
  // cut leaves half of it.
  text.resize(width, ' ');
  return text;
}

TEST(MagicKinds, FireByKeys) {
  MagicRig target{effectCommand().key("1")};
  target.run();
  EXPECT_TRUE(startsWith(target.at(49, 4), "1  モンスター１匹"));
  EXPECT_TRUE(startsWith(target.at(19, 22), "効果の対象はどれにしますか ?"));

  MagicRig sides{effectCommand().key("1").key("3")};
  sides.run();
  EXPECT_TRUE(startsWith(sides.at(5, 22), "ダメージ判定には何面サイを用いますか ?"));
  EXPECT_TRUE(startsWith(sides.at(40, 23), "Input  1 - 30"));

  MagicRig count{effectCommand().key("1").key("3").line("6")};
  count.run();
  // The 43 blanks leave nothing of the first question up to the typed answer.
  EXPECT_EQ(columns(count, 5, 22, 55), "何個用いますか ?"_sj + std::string(39, ' '));

  MagicRig r{effectCommand().key("1").key("3").line("6").line("4")};
  r.run();
  EXPECT_EQ(r.effect(), (Effect{1, 3, 6, 4}));
  EXPECT_TRUE(startsWith(r.at(21, 1), "1  1   3   6   4 100 1 1"));

  // The kind comes from a key but the target from a click, so both dice numbers are then taken
  // from the pad: 1 at x 460 and 2 at x 520.
  MagicRig clicked{effectCommand().key("2").click(450, 130).click(460, 40).click(520, 40)};
  clicked.run();
  EXPECT_EQ(clicked.effect(), (Effect{2, 2, 1, 2}));
}

// For each of the kinds 1 to 9 the key 2 answers the target, which must be in field 3 before the
// kind's own question appears. Field 3 starts at 0 so that the write can be seen.
TEST(MagicKinds, TheTargetComesFirstThenTheKindsOwnQuestion) {
  struct Case {
    std::string key;
    int column, row;
    std::string question;
  };
  const std::vector<Case> cases{
      {"1", 5, 22, "ダメージ判定には何面サイを用いますか ?"}, {"2", 5, 22, "ダメージ判定には何面サイを用いますか ?"},
      {"3", 5, 22, "ダメージ判定には何面サイを用いますか ?"}, {"4", 19, 22, "ダメージの基準になる能力値はどれですか ?"},
      {"5", 23, 22, "消滅するのはどちらですか ?"},            {"6", 19, 22, "効果の無いモンスターの種類はどれですか ?"},
      {"7", 19, 22, "どの状態に変化させますか ?"},            {"8", 20, 21, "どの特殊能力を無くしますか ?"},
      {"9", 15, 22, "いくつ変化させますか ?"},
  };
  for (const Case& c : cases) {
    MagicRig r{effectCommand().key(c.key).key("2")};
    r.tables->SpellTable(41, 3) = 0;
    r.run();
    EXPECT_EQ(r.cell(41, 3), 2) << c.key;
    EXPECT_TRUE(startsWith(r.at(c.column, c.row), c.question)) << c.key;
  }
}

TEST(MagicKinds, TheRay) {
  MagicRig first{effectCommand().key("4").key("1")};
  first.run();
  EXPECT_TRUE(startsWith(first.at(16, 23), "1  体力度   2  知識度   3  信仰度   4  幸運度"));
  MagicRig second{effectCommand().key("4").key("1").key("3")};
  second.run();
  EXPECT_TRUE(startsWith(second.at(19, 22), "能力値はどちらを使用しますか ?"));
  EXPECT_TRUE(startsWith(second.at(16, 23), "1  キャラクター本来の能力値   2  装備アイテム修正の能力値"));
  MagicRig percent{effectCommand().key("4").key("1").key("3").key("2")};
  percent.run();
  // The 7 after the question equals the code for ability 3 with the second source, 3 + 4.
  EXPECT_TRUE(startsWith(percent.at(3, 22), "ダメージは (能力値×レベル) の何％ですか ? 7"));
  EXPECT_TRUE(startsWith(percent.at(30, 23), "Input  1 - 100"));

  struct Codes {
    std::string ability, source;
    double code;
  };
  // Two answers share one field. The code is the ability, 1 to 4, plus 4 when the second source is
  // chosen: ability 3 with source 2 gives 7, ability 1 with source 1 stays 1. The percentage goes
  // to the next field.
  for (const Codes& c : std::vector<Codes>{{"3", "2", 7}, {"1", "1", 1}, {"4", "2", 8}}) {
    MagicRig r{effectCommand().key("4").key("1").key(c.ability).key(c.source).line("50")};
    r.run();
    EXPECT_EQ(r.effect(), (Effect{4, 1, c.code, 50})) << c.ability << c.source;
  }

  struct Click {
    int x, y;
    double code;  ///< -1: ignored
  };
  // After an accepted click the key 1 picks the first source, so the code equals the ability
  // clicked. After an ignored one field 4 keeps its -1, since it is written only once both
  // questions are answered.
  for (const Click& c : std::vector<Click>{{137, 420, -1}, {138, 420, 1}, {223, 420, 1}, {224, 420, 2},
                                           {319, 420, 2},  {320, 420, 3}, {415, 420, 3}, {416, 420, 4},
                                           {502, 420, 4},  {503, 420, -1}, {200, 413, -1}}) {
    // An ignored click leaves the key "1" to answer the first question, and the second waits.
    MagicRig r{effectCommand().key("4").key("1").click(c.x, c.y).key("1")};
    r.tables->SpellTable(41, 4) = -1;
    r.run();
    EXPECT_EQ(r.cell(41, 4), c.code) << c.x << "," << c.y;
  }
  // Ability 1 is already chosen by key, so the two sources give 1 and 5. The areas meet between x
  // 370 and 371.
  for (const Click& c : std::vector<Click>{{370, 420, 1}, {371, 420, 5}, {602, 420, 5}, {603, 420, -1},
                                           {137, 420, -1}, {300, 413, -1}}) {
    MagicRig r{effectCommand().key("4").key("1").key("1").click(c.x, c.y)};
    r.tables->SpellTable(41, 4) = -1;
    r.run();
    EXPECT_EQ(r.cell(41, 4), c.code) << c.x << "," << c.y;
  }
  // The first question refuses 0, 5 and A before taking 2; the second refuses 3 before taking 1.
  // Ability 2 with the first source gives code 2.
  MagicRig ignored{effectCommand().key("4").key("1").key("0").key("5").key("A").key("2").key("3").key("1")};
  ignored.run();
  EXPECT_EQ(ignored.cell(41, 4), 2);

  // The second answer, a click, shows the percentage's grid though the target was a key.
  MagicRig grid{effectCommand().key("4").key("1").key("2").click(200, 420).click(440, 220)};
  grid.run();
  // The source click gives code 2, and the click at (440, 220) is 50 on the grid.
  EXPECT_EQ(grid.effect(), (Effect{4, 1, 2, 50}));
}

TEST(MagicKinds, Annihilation) {
  MagicRig which{effectCommand().key("5").key("2")};
  which.run();
  EXPECT_TRUE(startsWith(which.at(23, 22), "消滅するのはどちらですか ?"));
  EXPECT_TRUE(startsWith(which.at(10, 23), "1  ある種類のモンスター        2  あるレベル以下のモンスター"));

  MagicRig types{effectCommand().key("5").key("2").key("1")};
  types.run();
  EXPECT_TRUE(startsWith(types.at(51, 2), "1  戦士"));
  EXPECT_TRUE(startsWith(types.at(51, 16), "F  精霊"));
  EXPECT_TRUE(startsWith(types.at(19, 22), "対象とするモンスターの種類はどれですか ?"));
  EXPECT_EQ(types.cell(41, 4), 1) << "stored at the first answer";

  // The type is stored one lower than its number on screen. The letter a is the tenth type, so
  // field 5 holds 9, while the summary line shows 10.
  MagicRig r{effectCommand().key("5").key("2").key("1").key("a")};
  r.run();
  EXPECT_EQ(r.effect(), (Effect{5, 2, 1, 9}));
  EXPECT_TRUE(startsWith(r.at(21, 1), "1  5   2   1  10 100 1 1"));

  // The levels 0 and 51 lie just outside the range and are refused. Unlike the type, the level is
  // stored as typed.
  MagicRig level{effectCommand().key("5").key("2").key("2").line("0").line("51").line("50")};
  level.run();
  EXPECT_EQ(level.effect(), (Effect{5, 2, 2, 50}));
  MagicRig asked{effectCommand().key("5").key("2").key("2")};
  asked.run();
  EXPECT_TRUE(startsWith(asked.at(3, 22), "消滅するモンスターは何レベル以下ですか ?"));

  // The gap is split at x 328, and 89 and 567 lie outside the buttons. The -1 set beforehand
  // survives an ignored click.
  for (const auto& [x, answer] : std::vector<std::pair<int, double>>{{327, 1}, {328, 2}, {89, -1}, {567, -1}}) {
    MagicRig click{effectCommand().key("5").key("2").click(x, 420)};
    click.tables->SpellTable(41, 4) = -1;
    click.run();
    EXPECT_EQ(click.cell(41, 4), answer) << x;
  }
  // Answered by a click, the level is clicked on the pad (1 at (428, 40)).
  MagicRig clicked{effectCommand().key("5").key("2").click(400, 420).click(428, 40)};
  clicked.run();
  EXPECT_EQ(clicked.effect(), (Effect{5, 2, 2, 1}));
}

// Turns the index found by entryAt, which starts at 0, into the number shown to the user; no hit
// stays empty.
std::optional<int> answerAt(const std::vector<ui::MenuEntry>& menu, int x, int y) {
  const std::optional<std::size_t> at = ui::entryAt(menu, x, y);
  if (!at) return std::nullopt;
  return static_cast<int>(*at) + 1;
}
// The same conversion for keys, so that keys and clicks can be checked against one numbering.
std::optional<int> answerOfKey(const std::vector<ui::MenuEntry>& menu, const std::string& key) {
  const std::optional<std::size_t> at = ui::entryOfKey(menu, key);
  if (!at) return std::nullopt;
  return static_cast<int>(*at) + 1;
}

// A click with the answer it must give, empty when it falls outside the entries.
struct Hit {
  int x, y;
  std::optional<int> answer;
};
// A key with the answer it must give, empty when the menu has no entry for it.
struct Key {
  std::string key;
  std::optional<int> answer;
};

TEST(MagicMenus, TheTypeLists) {
  // The rig gets no input and is never run; it only supplies the tables from which the menus are
  // built.
  MagicRig r{Script()};
  const std::vector<ui::MenuEntry> types = monsterTypeMenu(*r.tables);
  for (const Key& k : std::vector<Key>{{"1", 1}, {"9", 9}, {"a", 10}, {"A", 10}, {"f", 15}, {"F", 15},
                                       {"0", {}}, {"G", {}}, {"g", {}}}) {
    EXPECT_EQ(answerOfKey(types, k.key), k.answer) << k.key;
  }
  // Fifteen rows of 18 lines follow each other without gaps from y 36, so row n starts at 18n + 18
  // and the last ends at 305.
  for (const Hit& h : std::vector<Hit>{{450, 35, {}}, {450, 36, 1}, {450, 53, 1}, {450, 54, 2}, {450, 305, 15},
                                       {450, 306, {}}, {417, 40, {}}, {418, 40, 1}, {574, 40, 1}, {575, 40, {}}}) {
    EXPECT_EQ(answerAt(types, h.x, h.y), h.answer) << h.x << "," << h.y;
  }

  // This list has a sixteenth entry, on G, which the plain type list refuses. It also reaches two
  // pixels further on each side, x 416 to 576 against 418 to 574.
  const std::vector<ui::MenuEntry> immune = immuneTypeMenu(*r.tables);
  for (const Key& k : std::vector<Key>{{"1", 1}, {"9", 9}, {"a", 10}, {"F", 15}, {"g", 16}, {"G", 16},
                                       {"0", {}}, {"H", {}}}) {
    EXPECT_EQ(answerOfKey(immune, k.key), k.answer) << k.key;
  }
  for (const Hit& h : std::vector<Hit>{{415, 40, {}}, {416, 40, 1}, {417, 40, 1}, {575, 40, 1}, {576, 40, 1},
                                       {577, 40, {}}, {450, 323, 16}, {450, 324, {}}, {450, 341, {}}, {450, 35, {}}}) {
    EXPECT_EQ(answerAt(immune, h.x, h.y), h.answer) << h.x << "," << h.y;
  }
}

TEST(MagicMenus, SpecialsStatesAndCancelChances) {
  const std::vector<ui::MenuEntry> specials = specialsMenu();
  // The seven buttons stand in two rows, three above and four below. The rows touch, y 413 being
  // still the upper and 414 already the lower, but the 19 columns between neighbours in a row are
  // dead.
  for (const Hit& h : std::vector<Hit>{{399, 400, {}}, {417, 400, {}}, {479, 400, {}}, {497, 400, {}},
                                       {175, 420, {}}, {193, 420, {}}, {335, 420, {}}, {353, 420, {}},
                                       {479, 420, {}}, {497, 420, {}}, {398, 400, 1}, {418, 400, 2},
                                       {558, 413, 3}, {34, 414, 4}, {334, 431, 5}, {354, 420, 6},
                                       {498, 420, 7}, {200, 395, {}}}) {
    EXPECT_EQ(answerAt(specials, h.x, h.y), h.answer) << h.x << "," << h.y;
  }
  EXPECT_EQ(answerOfKey(specials, "8"), std::nullopt);

  const std::vector<ui::MenuEntry> states = stateMenu();
  // The state boxes are 19 lines high and repeat every 36, so the fifth covers y 179 to 197.
  for (const Hit& h : std::vector<Hit>{{450, 34, {}}, {450, 35, 1}, {450, 53, 1}, {450, 54, {}}, {450, 71, 2},
                                       {450, 197, 5}, {450, 198, {}}, {417, 40, {}}, {575, 40, {}}}) {
    EXPECT_EQ(answerAt(states, h.x, h.y), h.answer) << h.x << "," << h.y;
  }

  const std::vector<ui::MenuEntry> chances = cancelChanceMenu();
  for (const Hit& h : std::vector<Hit>{{500, 57, 1}, {500, 58, {}}, {500, 60, {}}, {500, 69, 2}, {500, 309, 8},
                                       {417, 40, {}}, {418, 40, 1}, {634, 40, 1}, {635, 40, {}}}) {
    EXPECT_EQ(answerAt(chances, h.x, h.y), h.answer) << h.x << "," << h.y;
  }
  // The stored code differs from the choice in two places: the first choice stores 0 and the fifth
  // stores 1. The others store their own number, so the value 5 is never produced.
  const std::vector<int> codes{0, 2, 3, 4, 1, 6, 7, 8};
  for (int choice = 1; choice <= 8; ++choice) EXPECT_EQ(cancelChanceOf(choice), codes.at(choice - 1)) << choice;
}

TEST(MagicKinds, DeathSparesATypeAtALevel) {
  MagicRig list{effectCommand().key("6").key("3")};
  list.run();
  EXPECT_TRUE(startsWith(list.at(51, 17), "G  すべてに効果あり"));
  EXPECT_TRUE(startsWith(list.at(19, 22), "効果の無いモンスターの種類はどれですか ?"));

  // G stands for no spared type and is accepted like any other entry, after which the chain goes
  // on to the success level.
  MagicRig level{effectCommand().key("6").key("3").key("g")};
  level.run();
  EXPECT_TRUE(startsWith(level.at(46, 22), "呪文の成功率はどの程度ですか ?"));
  EXPECT_TRUE(startsWith(level.at(60, 2), "１　　　  成功率小"));
  EXPECT_TRUE(startsWith(level.at(60, 18), "９　　　　成功率大"));
  EXPECT_EQ(level.at(46, 23), "") << "no note";

  MagicRig r{effectCommand().key("6").key("3").key("g").key("0").key("3")};
  r.run();
  // G is the sixteenth entry and is stored as 15, one less, as with the types of kind 5. The key 0
  // was refused as a level, so 3 is the one stored.
  EXPECT_EQ(r.effect(), (Effect{6, 3, 15, 3}));

  for (const auto& [y, answer] : std::vector<std::pair<int, double>>{{57, 1}, {58, -1}, {68, -1}, {69, 2}}) {
    MagicRig click{effectCommand().key("6").key("1").key("1").click(500, y)};
    click.tables->SpellTable(41, 5) = -1;
    click.run();
    EXPECT_EQ(click.cell(41, 5), answer) << y;
  }
  // The click is level with the first button but to the right of it, where the words are drawn.
  // Only the button itself answers, so field 5 keeps its -1.
  MagicRig words{effectCommand().key("6").key("1").key("1").click(560, 40)};
  words.tables->SpellTable(41, 5) = -1;
  words.run();
  EXPECT_EQ(words.cell(41, 5), -1);
}

TEST(MagicKinds, SpecialAbilities) {
  // The point (400, 400) lies in the dead columns between the first two buttons, so the question
  // stays open and field 4 remains 0.
  MagicRig asked{effectCommand().key("8").key("1").click(400, 400)};
  asked.run();
  EXPECT_TRUE(startsWith(asked.at(20, 21), "どの特殊能力を無くしますか ?"));
  EXPECT_TRUE(startsWith(asked.at(3, 22), "1 直接戦闘（クリティカル･毒･麻痺･石化･ドレイン）2 ブレス  3 ゲイズ"));
  EXPECT_TRUE(startsWith(asked.at(3, 23), "4 直接戦闘・ブレス  5 直接戦闘・ゲイズ  6 ブレス・ゲイズ  7 すべて"));
  EXPECT_EQ(asked.cell(41, 4), 0);

  // The key 8 is refused because there are only seven choices; 7 then replaces the 99 left in
  // field 4, and 9 is the level.
  MagicRig r{effectCommand().key("8").key("1").key("8").key("7").key("9")};
  r.tables->SpellTable(41, 4) = 99;
  r.run();
  EXPECT_EQ(r.effect(), (Effect{8, 1, 7, 9}));
}

TEST(MagicKinds, TheStateAndItsStrength) {
  MagicRig asked{effectCommand().key("7").key("1")};
  asked.run();
  EXPECT_TRUE(startsWith(asked.at(19, 22), "どの状態に変化させますか ?"));
  EXPECT_TRUE(startsWith(asked.at(51, 10), "5  眠り・麻痺・石化"));
  // State 5 is the last in the list, and here its key leads to a typed strength instead of a pad.
  MagicRig strength{effectCommand().key("7").key("1").key("5")};
  strength.run();
  EXPECT_TRUE(startsWith(strength.at(5, 22), "呪文の強さはどの程度ですか ?"));
  EXPECT_TRUE(startsWith(strength.at(30, 23), "Input  1 - 100"));

  MagicRig r{effectCommand().key("7").key("1").key("5").line("100")};
  r.run();
  EXPECT_EQ(r.effect(), (Effect{7, 1, 5, 100}));
  // The state clicked: the strength on the pad though the target was a key.
  MagicRig clicked{effectCommand().key("7").key("1").click(450, 40).click(440, 220)};
  clicked.run();
  // The last answer before the number decides how it is asked. The click on state 1 brings the
  // pad, where (440, 220) is 50.
  EXPECT_EQ(clicked.effect(), (Effect{7, 1, 1, 50}));
}

TEST(MagicKinds, TheMonstersArmourAndItsCancelChance) {
  MagicRig asked{effectCommand().key("9").key("1").line("10")};
  asked.run();
  EXPECT_TRUE(startsWith(asked.at(15, 22), "呪文の無効化率はどの程度ですか ?"));
  EXPECT_EQ(asked.at(0, 23), "") << "the typed line's range went with the fill";
  // The question starts at column 15 and takes 32 columns; with 33 blanks after it the full 80 are
  // compared. Leftovers of the amount's question on either side would fail the test.
  EXPECT_EQ(columns(asked, 0, 22, 80), std::string(15, ' ') + "呪文の無効化率はどの程度ですか ?"_sj + std::string(33, ' '));
  EXPECT_TRUE(startsWith(asked.at(51, 2), "1   無効化されることはない"));
  EXPECT_TRUE(startsWith(asked.at(51, 16), "8   無効化可能性きわめて大"));

  // The fifth cancel chance is stored as code 1, while the summary line still shows 5, the number
  // chosen.
  MagicRig r{effectCommand().key("9").key("1").line("10").key("5")};
  r.run();
  EXPECT_EQ(r.effect(), (Effect{9, 1, 10, 1}));
  EXPECT_TRUE(startsWith(r.at(21, 1), "1  9   1  10   5 100 1 1"));
}

TEST(MagicKinds, ThePartyKinds) {
  // Ability 3 is switched off, so its key is refused and 8 is taken, the same rule as in the holy
  // ability dialog.
  MagicRig ability{effectCommand().key("B").key("2").line("5").key("3").key("8")};
  data::settings::setAbilityUsed(*ability.tables, 3, false);
  ability.run();
  EXPECT_EQ(ability.effect(), (Effect{11, 2, 5, 8}));
  MagicRig asked{effectCommand().key("B").key("2")};
  asked.run();
  EXPECT_TRUE(startsWith(asked.at(5, 22), "いくつ変化させますか ?"));

  // The armour kind ends after its amount. It has no further question, so the 7 left in field 5
  // has to be cleared.
  MagicRig armour{effectCommand().key("A").key("1").line("20")};
  armour.tables->SpellTable(41, 5) = 7;
  armour.run();
  EXPECT_EQ(armour.effect(), (Effect{10, 1, 20, 0}));
  // The target is clicked, y 190 being the third box, so the amount comes from the pad as well,
  // where x 584 is 3.
  MagicRig weapons{effectCommand().key("C").click(450, 190).click(584, 40)};
  weapons.tables->SpellTable(41, 5) = 7;
  weapons.run();
  EXPECT_EQ(weapons.effect(), (Effect{12, 3, 3, 0}));

  MagicRig shield{effectCommand().key("D").key("3").line("19")};
  shield.run();
  EXPECT_EQ(shield.effect(), (Effect{13, 3, 99, 0}));
  EXPECT_TRUE(startsWith(shield.at(21, 1), "1 13   3  19   0 100 1 1"));
  // The shield is not stored as typed. From 20 upwards the field holds the value less 20, so 20
  // gives 0 and 100 gives 80; below 20 it holds the value plus 80, so 1 gives 81 and 19 gives 99.
  for (const auto& [typed, stored] : std::vector<std::pair<std::string, double>>{{"20", 0}, {"19", 99}, {"100", 80}, {"1", 81}}) {
    MagicRig r{effectCommand().key("D").key("1").line(typed)};
    r.run();
    EXPECT_EQ(r.cell(41, 4), stored) << typed;
    // Reading through spellShield must undo that shift and return the number typed, so code that
    // needs the shield's value should not take it straight from the field.
    EXPECT_EQ(data::spells::spellShield(*r.tables, 41), std::stoi(typed)) << typed;
  }
}

}  // namespace
}  // namespace tarno::editor::spell
