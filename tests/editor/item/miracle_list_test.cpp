// The miracle list both editors show: its lines, their colours by the
// caller's switch and the scenario's settings, the note, and the maps from
// a key and from a click to a miracle.

#include "editor/item/miracle_list.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/defaults.hpp"
#include "data/fields/classes_races.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/fields/rule_settings_extended.hpp"
#include "editor/editor_rig.hpp"

namespace tarno::editor::item {
namespace {

using namespace tarno::literals;

/// A scenario with classes 0-3 named as the scenario tool names them, every
/// class in use and every ability switched on unless a case says otherwise.
struct ListRig : test::EditorRig {
  // Everything that could turn a line red is switched to its permissive state, so the red lines of
  // a case come from its own setup or from the caller's switch.
  ListRig() {
    data::defaults::setHandMade(*tables, 1);
    const char* names[] = {"戦士", "僧侶", "魔法使い", "盗賊"};
    for (int c = 0; c < 4; ++c) tables->ClassNames(c) = sjis::fromUtf8(names[c]);
    for (int c = 0; c <= 14; ++c) data::classes::setInUse(*tables, c, true);
    for (int a = 1; a <= 8; ++a) data::settings::setAbilityUsed(*tables, a, true);
    data::settings::setSpellSchoolsUsed(*tables, false);
  }
  /// The left column's line on `row`, without trailing blanks.
  std::string left(int row) {
    // The cut is made in CP932, where a full-width character takes two bytes and two columns, so
    // 40 bytes are the 40 columns of the left half. In UTF-8 the same cut would fall elsewhere,
    // perhaps inside a character.
    std::string cp932 = sjis::fromUtf8(at(0, row)).substr(0, 40);
    // On a row of blanks the search gives npos, and npos + 1 wraps to 0, so the result is an empty
    // string.
    cp932.erase(cp932.find_last_not_of(' ') + 1);
    return sjis::toUtf8(cp932);
  }
  void draw(bool battleMiraclesOffered) { drawMiracleList(ctx, battleMiraclesOffered); }
  /// The colour of miracle 1-38's key.
  int colourOf(int miracle) {
    // Miracles 1-18 stand on rows 0-17 at column 0, and 19-38 on rows 0-19 at column 40; miracle
    // 37 is therefore read on row 18 at the right.
    return miracle <= 18 ? screen().cell(0, miracle - 1).colour : screen().cell(40, miracle - 19).colour;
  }
  /// The miracles drawn in colour 6.
  std::vector<int> offered() {
    std::vector<int> miracles;
    for (int m = 1; m <= 38; ++m)
      if (colourOf(m) == 6) miracles.push_back(m);
    return miracles;
  }
  bool noted() {
    // The position alone identifies the note, whatever its words are.
    for (const std::string& g : graphicTexts())
      if (g.rfind("40 364 ", 0) == 0) return true;
    return false;
  }
};

void onlyClass(data::Tables& t, int cls) {
  for (int c = 0; c <= 14; ++c) data::classes::setInUse(t, c, c == cls);
}

// `left` names the miracles left out, not the left column.
std::vector<int> allBut(std::vector<int> left) {
  std::vector<int> miracles;
  for (int m = 1; m <= 38; ++m)
    if (std::find(left.begin(), left.end(), m) == left.end()) miracles.push_back(m);
  return miracles;
}

TEST(MiracleList, TheLines) {
  ListRig r;
  // Class 14 has no name from the rig, and its line is among those checked. It is miracle 19 + 14
  // = 33, key X.
  r.tables->ClassNames(14) = "忍者"_sj;
  r.draw(true);
  EXPECT_EQ(r.left(0), "1   モンスターをすべて消滅させる");
  EXPECT_EQ(r.left(2), "3   全員の状態を正常に戻す");
  EXPECT_EQ(r.left(7), "8   一人の年齢を若返らせる");
  EXPECT_EQ(r.left(9), "A   一人のＨＰ上限を上昇させる");
  EXPECT_EQ(r.left(10), "B   一人の体力度を増加させる");
  EXPECT_EQ(r.at(40, 0), "J   戦士になる (スキル１つ)");
  EXPECT_EQ(r.at(40, 3), "M   盗賊になる (スキル１つ)");
  EXPECT_EQ(r.at(40, 14), "X   忍者になる (スキル４つ)");
  EXPECT_EQ(r.at(40, 15), "Y   スキル１つのクラスになる");
  EXPECT_EQ(r.at(40, 16), "Z   スキル２つのクラスになる");
  EXPECT_EQ(r.at(40, 17), "^   スキル３つのクラスになる");
  EXPECT_EQ(r.at(40, 18), "@   本人を死亡させる");
  EXPECT_EQ(r.at(40, 19), "\\   本人を消失させる");
  // The current colour has to be 6 after drawing, even though other colours may have been used on
  // the way.
  EXPECT_EQ(r.screen().colour(), 6);
  EXPECT_FALSE(r.noted());
}

// The number of skills follows from the class number: 0-3 have one, 4-9 two, 10-13 three and 14
// four. The cases stand on both sides of each change. Column 44 is where the text begins behind
// the key and its three blanks.
TEST(MiracleList, TheClassSuffixesFollowTheSkills) {
  ListRig r;
  for (int c = 0; c <= 14; ++c) r.tables->ClassNames(c) = "K"_sj;
  r.draw(false);
  const std::vector<std::pair<int, std::string>> cases{
      {3, "(スキル１つ)"}, {4, "(スキル２つ)"}, {9, "(スキル２つ)"}, {10, "(スキル３つ)"}, {13, "(スキル３つ)"}, {14, "(スキル４つ)"}};
  for (const auto& [cls, suffix] : cases) EXPECT_EQ(r.at(44, cls), "Kになる " + suffix) << cls;
}

// `red` lists what must not appear in colour 6. The caller's switch costs miracles 1, 2 and 6 when
// it is false, and the settings take theirs on top: ability 4 off adds 14. With schools on, all
// class changes go red although every class is in use.
TEST(MiracleList, ColoursBySwitchAndSettings) {
  using Setup = void (*)(data::Tables&);
  struct Case {
    const char* what;
    bool battleMiraclesOffered;
    Setup setup;
    std::vector<int> red;
    bool note = false;
  };
  const std::vector<int> classChanges{19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36};
  // With class 14 alone just miracle 33 stays, because no group covers four skills. Class 4 keeps
  // two: its own miracle 23 and 35, the group of two skills.
  std::vector<int> notClass14 = classChanges;
  std::erase(notClass14, 33);
  std::vector<int> notClass4 = classChanges;
  std::erase(notClass4, 23);
  std::erase(notClass4, 35);
  const std::vector<Case> cases{
      {"the spell editor's call", true, [](data::Tables&) {}, {}},
      {"the item editor's call", false, [](data::Tables&) {}, {1, 2, 6}},
      {"the spells in branches", true, [](data::Tables& t) { data::settings::setSpellSchoolsUsed(t, true); }, classChanges,
       true},
      {"only class 14 in use", true, [](data::Tables& t) { onlyClass(t, 14); }, notClass14},
      {"only class 4 in use", true, [](data::Tables& t) { onlyClass(t, 4); }, notClass4},
      {"ability 3 off", false, [](data::Tables& t) { data::settings::setAbilityUsed(t, 4, false); }, {1, 2, 6, 14}},
  };
  for (const Case& c : cases) {
    ListRig r;
    c.setup(*r.tables);
    r.draw(c.battleMiraclesOffered);
    EXPECT_EQ(r.offered(), allBut(c.red)) << c.what;
    EXPECT_EQ(r.noted(), c.note) << c.what;
  }
  // The note must also come when the battle miracles are not offered, and it has to be the last
  // graphic text drawn.
  ListRig noted;
  data::settings::setSpellSchoolsUsed(*noted.tables, true);
  noted.draw(false);
  EXPECT_EQ(noted.graphicTexts().back(), "40 364 1x1 7 呪文に系統がある場合はクラスは変更できません");
}

// The lines are put together from the tables at the time of drawing. One term may serve several
// lines: term 19 appears in miracles 1 and 6.
TEST(MiracleList, PhrasesFollowTheCurrentTermsAndNames) {
  ListRig r;
  r.tables->TermTable(19) = "まもの"_sj;
  r.tables->TermTable(25) = "ちから"_sj;
  r.tables->AbilityNames(7) = "運"_sj;
  r.tables->ClassNames(1) = "せんし"_sj;
  r.draw(true);
  EXPECT_EQ(r.left(0), "1   まものをすべて消滅させる");
  EXPECT_EQ(r.left(5), "6   まものの呪文を打ち消す");
  EXPECT_EQ(r.left(9), "A   一人のちから上限を上昇させる");
  EXPECT_EQ(r.left(17), "I   一人の運度を増加させる");
  EXPECT_EQ(r.at(40, 1), "K   せんしになる (スキル１つ)");
}

// Digits stand for themselves and letters go on from A = 10 to Z = 35. Both cases are read, but
// `miracleKey` gives back the capital.
TEST(MiracleList, Keys) {
  for (int m = 1; m <= 9; ++m) EXPECT_EQ(miracleOfKey(std::to_string(m)), m);
  for (char c = 'A'; c <= 'Z'; ++c) {
    const int m = c - 'A' + 10;
    EXPECT_EQ(miracleOfKey(std::string(1, c)), m) << c;
    EXPECT_EQ(miracleOfKey(std::string(1, static_cast<char>(c - 'A' + 'a'))), m) << c;
    EXPECT_EQ(miracleKey(m), std::string(1, c));
  }
  // "0" gives 0, the choice of no miracle, which callers must keep apart from `nullopt`, a key
  // without meaning. A text of two characters such as "AB" has no meaning either.
  EXPECT_EQ(miracleOfKey("0"), 0);
  EXPECT_EQ(miracleOfKey("^"), 36);
  EXPECT_EQ(miracleOfKey("@"), 37);
  EXPECT_EQ(miracleOfKey("\x5c"), 38);
  for (const char* none : {"!", "[", "", "\r", "AB"}) EXPECT_EQ(miracleOfKey(none), std::nullopt) << none;
}

// This is pure geometry without regard to settings: 0,0 gives miracle 1 even though the item
// editor refuses it. Clicks count across the whole half row, while the drawn button is narrower
// and starts at x = 20. The button of miracle 38 stands on row 19, from 19 * 18 = 342 to 342 + 17
// = 359.
TEST(MiracleList, Clicks) {
  struct Case {
    int x, y;
    std::optional<int> miracle;
  };
  const std::vector<Case> cases{
      {0, 0, 1},      {320, 0, 1},     {321, 0, 19},    {639, 17, 19},   {5, 18, 2},      {320, 323, 18},
      {320, 324, {}}, {321, 324, 37},  {400, 359, 38},  {400, 360, {}},  {100, 180, 11},  {500, 270, 34},
  };
  for (const Case& c : cases) EXPECT_EQ(miracleOfClick(c.x, c.y), c.miracle) << c.x << "," << c.y;
  EXPECT_EQ(miracleButton(1).left, 20);
  EXPECT_EQ(miracleButton(18).top, 306);
  EXPECT_EQ(miracleButton(38).right, 616);
  EXPECT_EQ(miracleButton(38).bottom, 359);
}

}  // namespace
}  // namespace tarno::editor::item
