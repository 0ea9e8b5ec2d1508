// The race editor driven as a user drives it: keys and clicks in, the
// screen and the tables out; and its click areas as tables.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ability_rig.hpp"
#include "data/fields/ability_modifiers.hpp"
#include "editor/classes_races/race_editor.hpp"
#include "editor/classes_races/race_steps.hpp"
#include "editor/frame.hpp"

namespace tarno::editor::classes_races {
namespace {

namespace races = data::races;

/// Scenario F's races: race 0 "人間" with dark vision 1 and life span 80.
void racesOfF(data::Tables& t) {
  test::scenarioF(t);
  // The cell holds the carrying code times 10000 plus the life span, so a plain 80 also means
  // carrying code 0, which the table shows as 2.
  for (int r = 0; r < data::kRaceCount; ++r) t.RaceTable(r, races::kLifeAndHoldingField) = 80;
  races::setDarkVision(t, 0, 1);
  // With 0 the life span can be changed; a value of 10 turns its column to the refused colour.
  t.SystemSettings(71) = 0;
}

struct RaceRig {
  template <class Setup>
  RaceRig(platform::Script script, Setup setup) : rig(std::move(script)) {
    racesOfF(*rig.tables);
    setup(*rig.tables);
  }
  // True when the editor returned by itself, false when the keys ran out while it was still
  // waiting, which is how a case stops on the screen it wants to check.
  bool run() {
    try {
      editRaces(rig.ctx, state);
      return true;
    } catch (const platform::ProgramEnd&) {
      return false;
    }
  }
  data::Tables& t() { return *rig.tables; }
  bool shows(int column, int row, const std::string& text) { return rig.at(column, row).rfind(text, 0) == 0; }
  bool drawn(const std::string& text) {
    const std::vector<std::string> texts = rig.graphicTexts();
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  }

  test::EditorRig rig;
  system::SystemState state;
};

struct Shown {
  int column, row;
  const char* text;
};

// One run of the editor. A case that leaves out the last three members checks no graphic text and
// no table, and expects the keys to run out inside the editor.
struct Case {
  const char* what;
  std::vector<std::string> keys;
  std::function<void(data::Tables&)> setup;
  std::vector<Shown> shown;
  std::vector<const char*> drawn = {};
  std::function<void(const data::Tables&)> after = nullptr;
  bool left = false;
};

void asF(data::Tables&) {}

// Plays one case in a new rig, so that cases cannot disturb each other. A text that is missing is
// reported together with what stands in its place.
void check(const Case& c) {
  RaceRig r(test::keys(c.keys), c.setup);
  EXPECT_EQ(r.run(), c.left) << c.what;
  for (const Shown& s : c.shown) {
    EXPECT_TRUE(r.shows(s.column, s.row, s.text)) << c.what << ": " << s.text << " / " << r.rig.at(s.column, s.row);
  }
  for (const char* text : c.drawn) EXPECT_TRUE(r.drawn(text)) << c.what << ": " << text;
  if (c.after) c.after(r.t());
}

// Refused input comes before the check or before accepted input, so the expected screen proves
// that it was passed over: y 159 and 237 miss the two answers, and x 319 is Yes where 320 is No. A
// race that is off offers nothing but its use. Switching a race off clears its dark vision and
// saving throws and goes back to the choice of races.
TEST(RaceEditor, QuestionChoiceMenuUseAndName) {
  // Names are cut to ten bytes of Shift-JIS, where a kana takes two. A and four kana make nine
  // bytes; the fifth kana would end at eleven, so it is dropped whole.
  const Case cases[] = {
      {"the question", {}, asF, {{27, 6, "種族を使用しますか ?"}, {29, 16, "現在  Yes"}}, {"200 180 2x2 13 Ｙｅｓ", "360 180 2x2 13 Ｎｏ"}},
      {"No refused while a maximum is relative",
       {"n", "click 400 200", "-"},
       [](data::Tables& t) { t.SystemSettings(13) = 55; },
       {{7, 18, "最大能力値に種族の基本値基準を採用しているときは不使用にできません"}, {27, 6, "種族を使用しますか ?"}},
       {"360 180 2x2 5 Ｎｏ"}},
      {"No at x 320",
       {"click 320 200"},
       [](data::Tables& t) { t.RaceTable(1, races::kLifeAndHoldingField) = 20120; },
       {},
       {},
       [](const data::Tables& t) {
         // Answering No also resets the races' cells: 20120, carrying code 2 with a life span of
         // 120, goes back to 80.
         EXPECT_EQ(static_cast<double>(t.RaceTable(1, races::kLifeAndHoldingField)), 80);
         EXPECT_TRUE(data::settings::noRaces(t));
       },
       true},
      {"Yes at x 319", {"click 319 200"}, asF, {{29, 21, "どの種族を変更しますか ?"}}},
      {"outside the band", {"click 319 159", "click 319 237"}, asF, {{27, 6, "種族を使用しますか ?"}}},
      {"the choice",
       {"y", "click 100 99", "9"},
       asF,
       {{0, 4, " 1   人間"}, {51, 4, " 80"}, {57, 4, "1"}, {61, 4, "2"}, {0, 20, " 0   戻る"}, {29, 21, "どの種族を変更しますか ?"}}},
      {"the choice's back", {"y", "click 100 353"}, asF, {}, {}, nullptr, true},
      {"the menu",
       {"y", "1", "7"},
       asF,
       {{14, 21, "人間"}, {29, 21, "どれを変更しますか ?"}},
       {"522 405 1x1 5 危機回避", "506 405 1x1 5 7", "18 405 1x1 13 使用不使用", "426 369 1x1 13 0 戻る"}},
      {"a race off offers only its use", {"y", "3", "2"}, asF, {{29, 21, "どれを変更しますか ?"}}, {"122 405 1x1 5 名称", "2 405 1x1 13 1"}},
      {"switched on", {"y", "3", "1"}, asF, {{29, 21, "どれを変更しますか ?"}}, {"122 405 1x1 13 名称", "282 405 1x1 13 寿命"}},
      {"switched off",
       {"y", "1", "1"},
       [](data::Tables& t) { t.RaceTable(0, races::kAvoidanceField) = 31234; },
       {{19, 4, " 5"}, {47, 4, " 5"}, {51, 4, " 80"}, {57, 4, "0"}, {61, 4, "2"}, {66, 4, "0"}, {29, 21, "どの種族を変更しますか ?"}}},
      {"a damaged use flag switches off",
       {"y", "1", "1"},
       [](data::Tables& t) { t.RaceTable(0, races::kInUseField) = 2; },
       {},
       {},
       [](const data::Tables& t) { EXPECT_EQ(static_cast<double>(t.RaceTable(0, races::kInUseField)), 0); }},
      {"the name cut to ten bytes",
       {"y", "1", "2", "line ABCDEFGHIJKL"},
       asF,
       {{14, 21, "ABCDEFGHIJ"}, {5, 4, "ABCDEFGHIJ"}}},
      {"a name the file cannot hold is asked again", {"y", "1", "2", "line A:B"}, asF, {{23, 21, "新しい名称は ?"}}},
      {"a cut never splits a character",
       {"y", "1", "2", "line Aあいうえお"},
       asF,
       {},
       {},
       [](const data::Tables& t) { EXPECT_EQ(sjis::toUtf8(t.RaceNames(0)), "Aあいうえ"); }},
  };
  for (const Case& c : cases) check(c);
}

// A base must lie between 1 and the scenario's maximum. 25 is over 18, so it is refused and the
// ability's key has to be pressed again before 11 is typed. The second row of the grid begins with
// 16 at x 58 and ends with 18 at x 126, so x 170 hits nothing and x 60 gives 16.
TEST(RaceEditor, BasesBonusPointsAndClearing) {
  const auto bonus = [](data::Tables& t) {
    // The highest score offered, on the grid and in the typed range; a damaged 0 still leaves 1 to
    // choose.
    t.SystemSettings(13) = 18;
    // Storing a base rewrites this setting too: 50 becomes 43 after the 11 and 44 after the 16.
    t.SystemSettings(80) = 50;
    for (int a = 2; a <= 8; ++a) races::setBaseAbility(t, 0, a, 7);
  };
  const Case cases[] = {
      {"typed, out of range, then typed again by its key",
       {"y", "1", "3", "1", "line 25", "1", "line 11"},
       bonus,
       {{19, 4, "11"}, {21, 21, "どの能力値を変更しますか ?"}},
       {},
       [](const data::Tables& t) { EXPECT_EQ(static_cast<double>(t.SystemSettings(80)), 43); }},
      {"the limit typed", {"y", "1", "3", "1"}, bonus, {{27, 23, "Input 1 -  18"}}},
      {"clicked on the grid",
       {"y", "1", "3", "click 100 410", "click 122 410", "click 170 420", "click 60 420"},
       bonus,
       {{23, 4, "16"}},
       {},
       [](const data::Tables& t) { EXPECT_EQ(static_cast<double>(t.SystemSettings(80)), 44); }},
      {"the grid", {"y", "1", "3", "click 100 410"}, bonus, {}, {"58 396 1x1 13  1", "126 414 1x1 13  18"}},
      {"the unlisted scores cleared over the races in use",
       {"y", "1", "3", "1", "line 3"},
       [](data::Tables& t) {
         t.SystemSettings(14) = 70;
         races::setBaseAbility(t, 1, 1, 5);
         // Storing a base also reaches these monster cells: this one keeps its 4, while the next
         // is set to 0.
         t.MonsterTable(14, 30) = 4;
         t.MonsterTable(11, 30) = 2;
       },
       {},
       {},
       [](const data::Tables& t) {
         EXPECT_EQ(static_cast<double>(t.MonsterTable(14, 30)), 4);
         EXPECT_EQ(static_cast<double>(t.MonsterTable(11, 30)), 0);
       }},
      {"a damaged maximum still offers 1",
       {"y", "1", "3", "click 100 410", "click 60 410"},
       [](data::Tables& t) { t.SystemSettings(13) = 0; },
       {{23, 4, " 1"}},
       {"58 396 1x1 13  1"}},
  };
  for (const Case& c : cases) check(c);
}

// Life spans run from 30 to 180. The grid goes in steps of 5 and its first row ends with 110, so
// the left edge of the second row is 115. A typed 25 is asked again at once, without pressing the
// key anew. In the last case both items write one cell: 20080 becomes 20120 with life span 120,
// then 30120, since a carrying value of 0 is stored as code 3.
TEST(RaceEditor, LifeSpanVisionAndCarrying) {
  const Case cases[] = {
      {"typed", {"y", "1", "4", "line 25", "line 33"}, asF, {{51, 4, " 33"}}},
      {"asked again", {"y", "1", "4", "line 25"}, asF, {{29, 23, "Input 30 - 180"}}},
      {"the grid", {"y", "click 100 80", "click 300 410"}, asF, {}, {"588 396 1x1 13  110", "480 414 1x1 13  180"}},
      {"by click", {"y", "click 100 80", "click 300 410", "click 25 420"}, asF, {{51, 4, "115"}}},
      {"dark vision", {"y", "1", "5", "click 329 410"}, [](data::Tables& t) { t.RaceTable(0, 10) = 20080; }, {{57, 4, "2"}}},
      {"life span then carrying keep each other",
       {"y", "1", "4", "line 120", "6", "click 260 410"},
       [](data::Tables& t) { t.RaceTable(0, 10) = 20080; },
       {{51, 4, "120"}, {61, 4, "0"}},
       {},
       [](const data::Tables& t) { EXPECT_EQ(static_cast<double>(t.RaceTable(0, 10)), 30120); }},
  };
  for (const Case& c : cases) check(c);
}

// Six significant digits of the whole cell survive, the carrying code included. 33.123456 alone
// keeps 33.1235, but beside code 2 the cell is 20033.123456, which keeps 20033.1 and so leaves
// 33.1.
TEST(RaceEditor, TypedLifeSpanKeepsItsFraction) {
  const auto coded = [](data::Tables& t) { t.RaceTable(0, 10) = 20080; };
  const Case cases[] = {
      {"echoed as stored",
       {"y", "1", "4", "line 33.5"},
       coded,
       {{51, 4, "33.5"}},
       {},
       [](const data::Tables& t) { EXPECT_EQ(static_cast<double>(t.RaceTable(0, 10)), 20033.5); }},
      {"the table shows it again", {"y", "1", "4", "line 33.5", "0"}, coded, {{51, 4, "33.5"}, {61, 4, "4"}}},
      {"six digits of the cell", {"y", "1", "4", "line 33.123456"}, asF, {{51, 4, "33.1235"}}},
      {"six digits beside the carrying code", {"y", "1", "4", "line 33.123456"}, coded, {{51, 4, "33.1"}}},
  };
  for (const Case& c : cases) check(c);
}

// Each kind has one digit of the cell, counted from the units. In 31234 kind 3 is the hundreds
// digit 2, so a 5 gives 31534, and a 7 for kind 5 then gives 71534. After each stored value the
// kind menu returns, until 0 leads back to the race's menu.
TEST(RaceEditor, SavingThrows) {
  const auto own = [](data::Tables& t) {
    // Lets the races have their own saving throws; without it the built-in ones are used and item
    // 7 is refused.
    t.SystemSettings(81) = 1000;
    t.RaceTable(0, races::kAvoidanceField) = 31234;
  };
  // Builds a check for one expected cell value. The value is captured by copy, because the check
  // runs after this call has ended and a reference would dangle.
  const auto field12 = [](double expected) {
    return [expected](const data::Tables& t) {
      EXPECT_EQ(static_cast<double>(t.RaceTable(0, races::kAvoidanceField)), expected);
    };
  };
  const Case cases[] = {
      {"the kind menu",
       {"y", "1", "7"},
       own,
       {{5, 20, "人間"}, {17, 20, "どの危機回避判定修正値を変更しますか ?"}},
       {"40 383 1x1 13 異常", "352 383 1x1 13 烈風", "456 383 1x1 13 呪文"}},
      {"the value screen", {"y", "1", "7", "3"}, own, {{4, 6, "危機回避判定の"}, {4, 8, "修正値は？"}, {32, 23, "現在は 2"}}},
      {"stored, then the kind menu over the table",
       {"y", "1", "7", "3", "5"},
       own,
       {{72, 4, "5"}, {17, 20, "どの危機回避判定修正値を変更しますか ?"}},
       {},
       field12(31534)},
      {"several kinds, then back to the race's menu",
       {"y", "1", "7", "3", "5", "5", "click 300 311", "0"},
       own,
       {{29, 21, "どれを変更しますか ?"}, {72, 4, "5"}},
       {},
       field12(71534)},
      {"keys beyond the kinds are ignored", {"y", "1", "7", "6", "O", "click 530 390"}, own, {{17, 20, "どの危機回避"}}, {}, field12(31234)},
      {"refused while the built-in values are used",
       {"y", "1", "7"},
       [](data::Tables& t) { t.RaceTable(0, races::kAvoidanceField) = 31234; },
       {{29, 21, "どれを変更しますか ?"}}},
  };
  for (const Case& c : cases) check(c);
}

TEST(RaceClicks, ChoiceMenuAndButtons) {
  struct Row {
    int x, y;
    std::optional<int> row;
  };
  // Row 0 ends at y 96 and row 1 begins at 102, and a click between them chooses nothing. Row 8 is
  // the way back below the races.
  const Row rows[] = {{100, 66, 0}, {100, 96, 0}, {100, 97, std::nullopt}, {100, 101, std::nullopt}, {100, 102, 1},
                      {100, 349, std::nullopt}, {100, 352, std::nullopt}, {100, 353, 8}, {100, 384, 8},
                      {23, 80, std::nullopt}, {137, 80, std::nullopt}};
  for (const Row& r : rows) EXPECT_EQ(raceRowAt(r.x, r.y), r.row) << r.x << "," << r.y;
  // Item 0, the way back, has a box of its own above the others, from y 363 to 393, while the
  // other items take 399 to 429.
  const Row items[] = {{12, 399, 1}, {104, 429, 1}, {105, 410, std::nullopt}, {116, 410, 2}, {184, 410, 2},
                       {185, 410, std::nullopt}, {516, 410, 7}, {616, 410, 7}, {100, 398, std::nullopt},
                       {100, 430, std::nullopt}, {436, 363, 0}, {616, 393, 0}, {435, 380, std::nullopt}};
  for (const Row& r : items) EXPECT_EQ(raceItemAt(r.x, r.y), r.row) << r.x << "," << r.y;
  const Row vision[] = {{251, 410, std::nullopt}, {287, 410, 0}, {288, 410, 1}, {328, 410, 1}, {329, 410, 2},
                        {364, 410, 2}, {365, 410, std::nullopt}};
  for (const Row& r : vision) EXPECT_EQ(visionAt(r.x, r.y), r.row) << r.x;
  // Carrying divides the line differently from dark vision: x 328 is still vision 1 but already
  // carrying 2.
  const Row carrying[] = {{287, 410, 0}, {288, 410, 1}, {327, 410, 1}, {328, 410, 2}, {367, 410, 2},
                          {368, 410, 3}, {408, 410, 4}, {444, 410, 4}, {445, 410, std::nullopt}};
  for (const Row& r : carrying) EXPECT_EQ(carryingAt(r.x, r.y), r.row) << r.x;
}

TEST(RaceTable, CarryingCodesAndRefusedColumns) {
  // The shown value is the code plus 2, wrapping round after 4: code 2 shows 4, and code 3 shows
  // 0.
  const int codes[] = {0, 1, 2, 3, 4};
  const char* shown[] = {"2", "3", "4", "0", "1"};
  for (int i = 0; i < 5; ++i) {
    RaceRig r(test::keys({"y"}), [&](data::Tables& t) { t.RaceTable(0, 10) = codes[i] * 10000 + 80; });
    r.run();
    EXPECT_TRUE(r.shows(61, 4, shown[i])) << codes[i];
  }
  RaceRig off(test::keys({"y"}), [](data::Tables& t) {
    // Refuses the life span, whose heading and cell take colour 2 just like those of ability 2,
    // which is not in use; ability 1 beside it keeps colour 6.
    t.SystemSettings(71) = 10;
    data::settings::setAbilityUsed(t, 2, false);
  });
  off.run();
  EXPECT_EQ(off.rig.screen().cell(52, 1).colour, 2);
  EXPECT_EQ(off.rig.screen().cell(51, 4).colour, 2);
  EXPECT_EQ(off.rig.screen().cell(23, 2).colour, 2);
  EXPECT_EQ(off.rig.screen().cell(23, 4).colour, 2);
  EXPECT_EQ(off.rig.screen().cell(19, 4).colour, 6);
}

// The rig above calls the race editor directly. Here the system editor runs instead, so the
// question on the screen proves that its key 7 leads to the races.
TEST(RaceEditorEntry, TheSystemEditorsEntrySevenOpensIt) {
  test::EditorRig opened(platform::Script().key("7"));
  racesOfF(*opened.tables);
  opened.run(EditorStep::SystemEditor);
  EXPECT_EQ(opened.at(27, 6), "種族を使用しますか ?");
}

}  // namespace
}  // namespace tarno::editor::classes_races
