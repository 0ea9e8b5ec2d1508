// The miracle kind of either school driven as the user drives it: the mode,
// the fixed miracle, the range with its test, the pool with its count; the
// screens' click areas and refusals as tables of cases.

#include "editor/spell/miracles.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/fields/classes_races.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/fields/rule_settings_extended.hpp"
#include "editor/item/miracle_list.hpp"
#include "spell_rig.hpp"

namespace tarno::editor::spell {
namespace {

// Scripted keys and clicks are played into the miracle kind's screens, then fields 3 to 5 of the
// spell and the text left on screen are compared with what the answers should give. A rig is built
// from a script, its tables may be changed next, and only run() plays the script, so setup has to
// come before it. Mode 1 stores a miracle and 0, mode 2 a first and a last miracle, mode 3 a pool
// and a count. A field still at -1 shows that its question was not answered or the answer was
// refused. The last test drives the same chain through MagicRig.
constexpr double kUntouched = -1;

void classesInUse(data::Tables& t, int last) {
  // Classes above last are switched off explicitly, so a later call replaces an earlier one: 3
  // leaves 0-3 on and 4-14 off, 14 turns all fifteen on, and -1 turns all of them off.
  for (int c = 0; c <= 14; ++c) data::classes::setInUse(t, c, c <= last);
}

// Ability a belongs to miracle 10 + a, so this takes miracles 11 and 12 out of what can happen and
// leaves 13 to 18 alone.
void abilities1And2Off(data::Tables& t) {
  data::settings::setAbilityUsed(t, 1, false);
  data::settings::setAbilityUsed(t, 2, false);
}

/// Holy spell 1 with classes 0-3 in use (named as the scenario tool names
/// them), every ability switched on and the spells in no branches; its
/// parameters start at -1, so that what the chain stores shows.
struct MiracleRig : SpellRig {
  // The base only receives the script here; nothing is played before run(), so a test can still
  // override these defaults after construction.
  explicit MiracleRig(Script script) : SpellRig(std::move(script)) {
    const char* names[] = {"戦士", "僧侶", "魔法使い", "盗賊"};
    // The class names become part of the miracle texts: class 0 is what makes miracle 19 read
    // "戦士になる" in TheModeScreen.
    for (int c = 0; c < 4; ++c) tables->ClassNames(c) = sjis::fromUtf8(names[c]);
    classesInUse(*tables, 3);
    for (int a = 1; a <= 8; ++a) data::settings::setAbilityUsed(*tables, a, true);
    data::settings::setSpellSchoolsUsed(*tables, false);
    for (int field = 3; field <= 5; ++field) tables->SpellTable(1, field) = kUntouched;
  }
  // Has to be called before run(), because the constructor leaves the branches off.
  void branches() { data::settings::setSpellSchoolsUsed(*tables, true); }
  /// Fields 3-5: the mode and the two miracle numbers.
  std::array<double, 3> stored() { return {cell(1, 3), cell(1, 4), cell(1, 5)}; }
  // The tests expect 0 here once a miracle or a count has been accepted, whether by key or by
  // click.
  double clickY() { return tables->ParameterBlock(data::pb::kClickY).value(); }
};

using Stored = std::array<double, 3>;

/// Spell 1's menu, command 4, kind 15.
Script miracleKind() { return effectCommand().key("F"); }

TEST(Miracles, TheModeScreen) {
  // The script ends right after the kind is chosen, so the mode question is still on screen when
  // the checks read it.
  MiracleRig r{miracleKind()};
  r.run();
  EXPECT_TRUE(startsWith(r.at(19, 21), "奇跡の起き方はどれにしますか ?"));
  EXPECT_TRUE(r.drawn("8 405 1x1 13 1  決まった１つが起こる   2  ランダムに起こる       3  １つを選択できる"));
  EXPECT_TRUE(startsWith(r.at(0, 2), "3   全員の状態を正常に戻す"));
  EXPECT_TRUE(startsWith(r.at(0, 7), "8   一人の年齢を若返らせる"));
  EXPECT_TRUE(startsWith(r.at(0, 10), "B   一人の体力度を増加させる"));
  EXPECT_EQ(r.at(40, 0), "J   戦士になる (スキル１つ)");
  EXPECT_EQ(r.at(40, 15), "Y   スキル１つのクラスになる");
  EXPECT_EQ(r.at(40, 18), "@   本人を死亡させる");
  EXPECT_EQ(r.at(40, 19), "\\   本人を消失させる");
  // Every miracle offered: the battle's own miracles are not red here.
  EXPECT_EQ(r.colourAt(0, 0), 6);
  EXPECT_EQ(r.colourAt(0, 5), 6);
  // This is the spot where BranchesRefuseEveryClassChange finds its note about class changes;
  // without branches nothing may be drawn there.
  for (const std::string& g : r.graphicTexts()) EXPECT_FALSE(startsWith(g, "40 364 ")) << g;

  // Key 4, a click above the buttons and key 0 match none of the three modes. The kind, 15, is
  // already stored in field 2 by then, while fields 3 to 5 keep their -1.
  MiracleRig ignored{miracleKind().key("4").click(100, 398).key("0")};
  ignored.run();
  EXPECT_EQ(ignored.stored(), (Stored{kUntouched, kUntouched, kUntouched}));
  EXPECT_EQ(ignored.cell(1, 2), 15);
}

TEST(Miracles, TheModeByClick) {
  struct Case {
    int x, y;
    double mode;
  };
  // Pairs of neighbouring pixels pin the borders: mode 1 takes x 24-215, mode 2 takes 216-424 and
  // mode 3 takes 425-616, and the area starts at y 399.
  const std::vector<Case> cases{{23, 410, kUntouched}, {24, 410, 1},  {215, 410, 1},  {216, 410, 2},
                                {424, 410, 2},         {425, 410, 3}, {616, 431, 3},  {617, 410, kUntouched},
                                {300, 398, kUntouched}, {300, 399, 2}, {210, 420, 1}};
  for (const Case& c : cases) {
    MiracleRig r{miracleKind().click(c.x, c.y)};
    r.run();
    EXPECT_EQ(r.cell(1, 3), c.mode) << c.x << "," << c.y;
  }
}

TEST(Miracles, TheListScreensButtons) {
  struct Case {
    const char* what;
    void (*setup)(data::Tables&);
    std::vector<int> withoutButton;
  };
  // Changing to class c is miracle 19 + c, so with classes 0-3 in use, classes 4-14 leave miracles
  // 23-33 without a button. Miracles 34-36 are the groups; they depend on the branches but not on
  // any class being in use.
  const std::vector<Case> cases{
      {"classes 0-3 in use", [](data::Tables&) {}, {23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33}},
      {"every class in use", [](data::Tables& t) { classesInUse(t, 14); }, {}},
      {"no class in use: the groups keep their buttons", [](data::Tables& t) { classesInUse(t, -1); },
       {19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33}},
      {"abilities 1 and 8 off",
       [](data::Tables& t) {
         // All classes are switched on first, so that the missing buttons come from the abilities
         // alone: 10 + 1 = 11 and 10 + 8 = 18.
         classesInUse(t, 14);
         data::settings::setAbilityUsed(t, 1, false);
         data::settings::setAbilityUsed(t, 8, false);
       },
       {11, 18}},
      {"the spells in branches",
       [](data::Tables& t) {
         classesInUse(t, 14);
         data::settings::setSpellSchoolsUsed(t, true);
       },
       {19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36}},
  };
  for (const Case& c : cases) {
    // The script stays empty and run() is not called: the list is built straight from the tables.
    MiracleRig r{Script()};
    c.setup(*r.tables);
    const std::vector<ui::MenuEntry> list = miracleListMenu(*r.tables);
    // Has to stop the test, since the loop below indexes up to entry 37 and would read past the
    // end of a shorter list.
    ASSERT_EQ(list.size(), 38u);
    std::vector<int> without;
    for (int m = 1; m <= 38; ++m)
      if (!list[static_cast<std::size_t>(m - 1)].enabled) without.push_back(m);
    EXPECT_EQ(without, c.withoutButton) << c.what;
  }
  // Entry m - 1 holds miracle m, and rows are 18 pixels high. Miracle 11 is on row 10 of the left
  // column, so its top is 10 x 18 = 180; miracle 38 is on row 19 of the right column and ends at
  // 19 x 18 + 17 = 359.
  const std::vector<ui::MenuEntry> list = miracleListMenu(*MiracleRig{Script()}.tables);
  EXPECT_EQ(list[10].left, 20);
  EXPECT_EQ(list[10].top, 180);
  EXPECT_EQ(list[10].right, 296);
  EXPECT_EQ(list[37].left, 340);
  EXPECT_EQ(list[37].bottom, 359);
}

TEST(Miracles, TheFixedMiracle) {
  MiracleRig asked{miracleKind().key("1")};
  asked.run();
  EXPECT_EQ(asked.stored(), (Stored{1, kUntouched, kUntouched}));
  EXPECT_TRUE(startsWith(asked.at(19, 21), "奇跡の種類はどれにしますか ?"));

  MiracleRig r{miracleKind().key("1").key("@")};
  r.run();
  // Taking a miracle in this mode also writes 0 to field 5, which replaces the -1, and the chain
  // returns to the question of what to change.
  EXPECT_EQ(r.stored(), (Stored{1, 37, 0}));
  EXPECT_TRUE(startsWith(r.at(21, 1), "1 15   1  37   0 100 1 1"));
  EXPECT_TRUE(startsWith(r.at(22, 21), "どれを変更しますか ?"));
  EXPECT_EQ(r.clickY(), 0);
}

TEST(Miracles, ThePickersKeys) {
  struct Case {
    std::string key;
    double miracle;
  };
  // Digits give 1-9 and letters, in either case, continue from A = 10, so J is 10 + 9 = 19 and Z
  // is 35. The last three miracles have the signs ^, @ and \. Keys without a miracle leave the
  // question open.
  const std::vector<Case> cases{{"1", 1},  {"9", 9},  {"A", 10}, {"a", 10}, {"I", 18}, {"i", 18},
                                {"J", 19}, {"j", 19}, {"Z", 35}, {"z", 35}, {"^", 36}, {"@", 37},
                                {"\\", 38}, {"0", kUntouched}, {"!", kUntouched}, {"[", kUntouched}};
  for (const Case& c : cases) {
    MiracleRig r{miracleKind().key("1").key(c.key)};
    r.run();
    EXPECT_EQ(r.cell(1, 4), c.miracle) << c.key;
  }
}

TEST(Miracles, ThePickersClicks) {
  struct Case {
    int x, y;
    double miracle;
  };
  // The column changes between x 320 and 321 and the row is y / 18. A click at (600, 250) is row
  // 13 of the right column, 19 + 13 = 32. The left column has 18 rows and ends at y 323, the right
  // one has 20 and ends at 359. Clicks at x 310 and 320 still count although the buttons end at
  // 296.
  const std::vector<Case> cases{{320, 0, 1},    {321, 0, 19},   {10, 323, 18},  {10, 324, kUntouched},
                                {330, 359, 38}, {330, 360, kUntouched}, {321, 324, 37}, {600, 250, 32},
                                {310, 100, 6}};
  for (const Case& c : cases) {
    MiracleRig r{miracleKind().key("1").click(c.x, c.y)};
    r.run();
    EXPECT_EQ(r.cell(1, 4), c.miracle) << c.x << "," << c.y;
    if (c.miracle != kUntouched) {
      EXPECT_EQ(r.clickY(), 0);
    }
  }
}

TEST(Miracles, AMiracleThatMayNotHappenIsStoredAsTheFixedOne) {
  // Both scripts pick miracle 11, whose button is gone with ability 1: by its key, and by a click
  // at y 185, which is row 10. Unlike a range, a fixed miracle is not tested for whether it can
  // happen.
  for (Script script : {miracleKind().key("1").key("B"), miracleKind().key("1").click(100, 185)}) {
    MiracleRig r{std::move(script)};
    data::settings::setAbilityUsed(*r.tables, 1, false);
    r.run();
    EXPECT_EQ(r.stored(), (Stored{1, 11, 0}));
  }
}

TEST(Miracles, BranchesRefuseEveryClassChange) {
  MiracleRig noted{miracleKind().key("1")};
  noted.branches();
  noted.run();
  EXPECT_TRUE(noted.drawn("40 364 1x1 7 呪文に系統がある場合はクラスは変更できません"));

  // J and X are the first and last class change (19 and 33), Y, Z and ^ are the groups (34-36),
  // and the click lands on miracle 19. If any of them were taken, field 4 would not end as 37, the
  // first miracle beyond the refused block.
  MiracleRig r{miracleKind().key("1").key("J").key("X").key("Y").key("Z").key("^").key("0").click(400, 5).key("@")};
  r.branches();
  r.run();
  EXPECT_EQ(r.stored(), (Stored{1, 37, 0}));

  // The same key J without branches shows that the refusal comes from the branches and not from
  // the key.
  MiracleRig free{miracleKind().key("1").key("J")};
  free.run();
  EXPECT_EQ(free.stored(), (Stored{1, 19, 0}));
}

TEST(Miracles, TheRangesFirst) {
  MiracleRig asked{miracleKind().key("2")};
  asked.run();
  EXPECT_TRUE(startsWith(asked.at(19, 21), "選択範囲は何番目の奇跡からですか ?"));

  struct Case {
    const char* what;
    std::vector<std::string> keys;
    bool branches;
    double first;
  };
  // Miracle 38 cannot open a range because the last miracle must lie above the first and none
  // does. In branches 19 and 36 are passed over as well, so 37 is the first answer that counts.
  const std::vector<Case> cases{
      {"0 and 38 refused", {"0", "\\", "5"}, false, 5},
      {"a class change", {"J"}, false, 19},
      {"a class change in branches", {"J", "^", "@"}, true, 37},
  };
  for (const Case& c : cases) {
    Script s = miracleKind().key("2");
    for (const std::string& k : c.keys) s.key(k);
    MiracleRig r{std::move(s)};
    if (c.branches) r.branches();
    r.run();
    EXPECT_EQ(r.stored(), (Stored{2, c.first, kUntouched})) << c.what;
    EXPECT_TRUE(startsWith(r.at(19, 21), "何番目の奇跡までの中からですか ?")) << c.what;
  }
}

TEST(Miracles, TheRangesLast) {
  struct Case {
    const char* what;
    std::string first;
    std::vector<std::string> lasts;  ///< the last answer is the one stored
    Stored stored;
    bool ended;
  };
  // The last miracle has to be greater than the first. A refused one is not stored, so field 5
  // stays at -1 and the question stays up, as with 12 followed by 12 or 11.
  const std::vector<Case> cases{
      {"37 then only 38", "@", {"0", "1", "5", "@", "\\"}, {2, 37, 38}, true},
      {"equal to the first", "C", {"C"}, {2, 12, kUntouched}, false},
      {"below the first", "C", {"B"}, {2, 12, kUntouched}, false},
      {"above the first", "C", {"D"}, {2, 12, 13}, true},
  };
  for (const Case& c : cases) {
    Script s = miracleKind().key("2").key(c.first);
    for (const std::string& k : c.lasts) s.key(k);
    MiracleRig r{std::move(s)};
    r.run();
    EXPECT_EQ(r.stored(), c.stored) << c.what;
    EXPECT_EQ(startsWith(r.at(22, 21), "どれを変更しますか ?"), c.ended) << c.what;
  }
  // Branches refuse 19 and 36 as the end of a range, yet 5 to 37 is accepted although the class
  // changes lie inside it.
  MiracleRig branches{miracleKind().key("2").key("5").key("J").key("^").key("@")};
  branches.branches();
  branches.run();
  EXPECT_EQ(branches.stored(), (Stored{2, 5, 37}));
}

TEST(Miracles, TheRangeTest) {
  struct Case {
    const char* what;
    void (*setup)(data::Tables&);
    std::string first, last;
    bool passes;
  };
  // A range passes when at least one miracle in it can happen: 11-12 fails with abilities 1 and 2
  // off, while 11-13 passes through 13. The groups 34-36 do not help when no class is in use,
  // although they keep their buttons, so 19-36 fails and 19-37 passes through 37.
  const std::vector<Case> cases{
      {"11-12 with abilities 1 and 2 off", abilities1And2Off, "B", "C", false},
      {"11-13 with ability 3 in use", abilities1And2Off, "B", "D", true},
      {"classes out of use", [](data::Tables&) {}, "N", "X", false},
      {"a class in use", [](data::Tables&) {}, "K", "M", true},
      {"the groups without a class", [](data::Tables& t) { classesInUse(t, -1); }, "J", "^", false},
      {"up to 37", [](data::Tables& t) { classesInUse(t, -1); }, "J", "@", true},
      {"up to 38", [](data::Tables& t) { classesInUse(t, -1); }, "J", "\\", true},
  };
  for (const Case& c : cases) {
    MiracleRig r{miracleKind().key("2").key(c.first).key(c.last)};
    c.setup(*r.tables);
    r.run();
    EXPECT_EQ(startsWith(r.at(22, 21), "どれを変更しますか ?"), c.passes) << c.what;
    // The range stays stored while the last miracle is asked again.
    EXPECT_EQ(r.cell(1, 5), item::miracleOfKey(c.last).value()) << c.what;
    if (!c.passes) {
      EXPECT_TRUE(startsWith(r.at(19, 21), "何番目の奇跡までの中からですか ?")) << c.what;
    }
  }
  // After 11-12 fails, D answers only the question for the last miracle; the first stays 11.
  MiracleRig again{miracleKind().key("2").key("B").key("C").key("D")};
  again.tables->SpellTable(1, 5) = kUntouched;
  abilities1And2Off(*again.tables);
  again.run();
  EXPECT_EQ(again.stored(), (Stored{2, 11, 13}));
  EXPECT_EQ(again.clickY(), 0);
}

TEST(Miracles, ThePool) {
  MiracleRig count{miracleKind().key("3").key("3")};
  count.run();
  EXPECT_EQ(count.stored(), (Stored{3, 3, kUntouched}));
  EXPECT_TRUE(startsWith(count.at(23, 17), "いくつの中から選択できますか ?"));
  EXPECT_TRUE(count.drawn("136 174 4x2 13  2"));
  EXPECT_TRUE(count.drawn("208 174 4x2 13  3"));
  // The place of the button for 4: a pool of 3 offers the counts 2 and 3 only.
  for (const std::string& g : count.graphicTexts()) EXPECT_FALSE(startsWith(g, "280 174 ")) << g;

  struct Case {
    const char* what;
    std::vector<std::string> keys;
    Stored stored;
    bool ended;
  };
  const std::vector<Case> cases{
      {"a pool of 3: 4 and 5 refused", {"3", "4", "5", "3"}, {3, 3, 3}, true},
      {"a pool of 3: 2", {"3", "2"}, {3, 3, 2}, true},
      {"a pool of 1 refused", {"1"}, {3, kUntouched, kUntouched}, false},
      {"a pool of 0 refused", {"0"}, {3, kUntouched, kUntouched}, false},
      {"a pool of 2 needs no count", {"2"}, {3, 2, 2}, true},
      {"a pool of 38: 5", {"\\", "5"}, {3, 38, 5}, true},
      {"a class change in a pool", {"J", "4"}, {3, 19, 4}, true},
  };
  for (const Case& c : cases) {
    Script s = miracleKind().key("3");
    for (const std::string& k : c.keys) s.key(k);
    MiracleRig r{std::move(s)};
    r.run();
    EXPECT_EQ(r.stored(), c.stored) << c.what;
    EXPECT_EQ(startsWith(r.at(22, 21), "どれを変更しますか ?"), c.ended) << c.what;
    if (c.ended) {
      EXPECT_TRUE(startsWith(r.at(21, 1), "1 15   3")) << c.what;
    }
  }
  MiracleRig refused{miracleKind().key("3").key("1")};
  refused.run();
  EXPECT_TRUE(startsWith(refused.at(19, 21), "何番目の奇跡までの中からですか ?"));
  MiracleRig branches{miracleKind().key("3").key("J").key("^").key("@").key("2")};
  branches.branches();
  branches.run();
  EXPECT_EQ(branches.stored(), (Stored{3, 37, 2}));
}

TEST(Miracles, TheCountsButtons) {
  MiracleRig all{miracleKind().key("3").key("\\")};
  all.run();
  for (const char* g : {"136 174 4x2 13  2", "208 174 4x2 13  3", "280 174 4x2 13  4", "352 174 4x2 13  5"})
    EXPECT_TRUE(all.drawn(g)) << g;

  struct Case {
    int x, y;
    double count;
  };
  // The areas repeat every 72 pixels and are 65 wide: count 2 takes x 152-216, 3 starts at 224,
  // and 5 ends at 432. The gaps between them, such as 217-223, are ignored, and y counts from 160
  // to 224.
  const std::vector<Case> cases{{151, 190, kUntouched}, {152, 190, 2}, {216, 190, 2}, {217, 190, kUntouched},
                                {223, 190, kUntouched}, {224, 190, 3}, {432, 190, 5}, {433, 190, kUntouched},
                                {300, 159, kUntouched}, {300, 160, 4}, {300, 224, 4}, {300, 225, kUntouched}};
  for (const Case& c : cases) {
    MiracleRig r{miracleKind().key("3").key("\\").click(c.x, c.y)};
    r.run();
    EXPECT_EQ(r.cell(1, 5), c.count) << c.x << "," << c.y;
    if (c.count != kUntouched) {
      EXPECT_EQ(r.clickY(), 0);
    }
  }
  // Where the fourth button would stand over a pool of 3.
  MiracleRig undrawn{miracleKind().key("3").key("3").click(300, 190)};
  undrawn.run();
  EXPECT_EQ(undrawn.cell(1, 5), kUntouched);
}

TEST(Miracles, TheMagicSchoolRunsTheSameChain) {
  // MagicRig does not get MiracleRig's setup, so this runs on its own starting tables; effect()
  // gives the kind followed by fields 3 to 5.
  MagicRig r{effectCommand().key("F").key("1").key("7")};
  r.run();
  EXPECT_EQ(r.effect(), (Effect{15, 1, 7, 0}));
  EXPECT_TRUE(startsWith(r.at(21, 1), "1 15   1   7   0 100 1 1"));
  EXPECT_EQ(r.tables->ParameterBlock(data::pb::kClickY).value(), 0);
}

}  // namespace
}  // namespace tarno::editor::spell
