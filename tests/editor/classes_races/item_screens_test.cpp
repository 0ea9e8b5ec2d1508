// What each of the class editor's item screens shows when it opens: its
// question, its choices, the class's value now and the recommendation.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "class_rig.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/fields/rule_settings_extended.hpp"

namespace tarno::editor::classes_races {
namespace {

using test::ClassRig;
namespace settings = data::settings;

struct Shown {
  int column;
  int row;
  const char* text;  ///< UTF-8, standing from (column, row)
};

// One walk to a screen: setup prepares the tables, the keys are played until they run out, and the
// screen left standing must hold each listed text.
struct ScreenCase {
  const char* what;
  std::vector<std::string> keys;
  std::function<void(data::Tables&)> setup;
  std::vector<Shown> shown;
  std::vector<const char*> drawn;  ///< graphic texts as the rig lists them
};

// Leaves the rig's classes as they are. The rig calls its setup without testing it, and an empty
// std::function would throw there, so a case without changes passes this.
void asCreated(data::Tables&) {}

// The first keys choose the page and the class, so 2 is row 1 and 4 is row 3. Current values come
// from the rig: row 3 holds 56514, read as interval 5, identification 6 and disarming 5. Where an
// item asks twice, one more key answers the first question to reach the second.
const ScreenCase kCases[] = {
    {"the HP item's first question",
     {"g", "2", "1"},
     asCreated,
     {{3, 19, "僧侶"}, {18, 19, "ＨＰ初期値決定には何面ダイスを用いますか ?"}, {62, 19, "(10 は Hit A key)"}},
     {"601 380 1x1 13 1", "543 409 1x1 13 2"}},
    {"the base hit rate",
     {"h", "2", "1"},
     asCreated,
     {{4, 4, "命中率の基本値は"}, {27, 15, "6   ３０％"}, {34, 18, "現在は 0 %"}, {36, 21, "０％を推奨"}},
     {}},
    {"the hit rate's growth",
     {"h", "2", "1", "6"},
     asCreated,
     {{4, 4, "キャラクター側における"},
      {27, 19, "A"},
      {31, 19, "１０レベルにつき１％増"},
      {40, 21, "３レベルにつき５％増"},
      {36, 23, "どれにしますか ?"}},
     {}},
    {"the attack interval while the classes set it",
     {"h", "4", "2", "2"},
     [](data::Tables& t) { settings::setLevelsPerAttack(t, 0); },
     {{4, 4, "攻撃回数は"}, {31, 3, "増加しない"}, {32, 23, "現在は 5 レベルごと"}},
     {}},
    {"trap identification by dexterity",
     {"h", "4", "3"},
     asCreated,
     {{4, 6, "能力は器用度の"}, {32, 23, "現在は 6 倍"}, {6, 16, "６を推奨"}},
     {}},
    {"trap disarming",
     {"h", "4", "3", "2"},
     asCreated,
     {{4, 6, "解除する"}, {32, 23, "現在は 5"}, {6, 16, "５を推奨"}},
     {}},
    {"trap identification by agility while dexterity is off",
     {"h", "4", "3"},
     [](data::Tables& t) { settings::setAbilityUsed(t, 6, false); },
     {{4, 6, "能力は敏捷度の"}},
     {}},
    {"the dispel steps",
     {"2", "7"},
     asCreated,
     {{4, 4, "モンスター解呪成功率の"}, {32, 7, "3   －２０％"}, {36, 21, "現在は 0 %"}, {36, 23, "０％を推奨"}},
     {}},
    {"the coefficient's recommendation by row", {"2", "5"}, asCreated, {{58, 23, "【1.7241推奨】"}}, {}},
};

// Each case has a rig of its own, so a value stored on the way to a second question cannot reach
// the next case. Texts are compared from their position on, and whatever follows them is not
// checked.
TEST(ItemScreens, ShowWhatTheyAskAndWhatTheClassHolds) {
  for (const ScreenCase& c : kCases) {
    ClassRig r(test::keys(c.keys), c.setup);
    r.run();
    for (const Shown& s : c.shown) EXPECT_TRUE(r.shows(s.column, s.row, s.text)) << c.what << ": " << s.text;
    for (const char* text : c.drawn) EXPECT_TRUE(r.drawn(text)) << c.what << ": " << text;
  }
}

}  // namespace
}  // namespace tarno::editor::classes_races
