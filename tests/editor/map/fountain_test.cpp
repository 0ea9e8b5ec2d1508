// Fountains, driven in process from the floor-event mode: the effect menu's
// refusals and the four orders of its screens.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "data/fields/classes_races.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/fields/rule_settings_extended.hpp"
#include "event_rig.hpp"

namespace tarno::editor::map {
namespace {

using platform::Script;
using test::EventRig;
using test::firstSetting;
using test::Layers;

/// A scenario using every ability, the alignment, the age and classes 0-7.
struct FountainRig : EventRig {
  // The base constructor has already built the tables and filled the square, so these settings go
  // on top. Nothing is played until play(), which leaves a case free to switch one of them off
  // again.
  explicit FountainRig(Script script) : EventRig(std::move(script)) {
    data::Tables& t = *tables;
    for (int a = 1; a <= data::kAbilityCount; ++a) data::settings::setAbilityUsed(t, a, true);
    data::settings::setAlignmentUsed(t, true);
    // The flag is negative: false here means that the age is in use.
    data::settings::setAgeNotUsed(t, false);
    // With spell schools in use the menu refuses the change of class, so they must be off for the
    // '9' cases to get through.
    data::settings::setSpellSchoolsUsed(t, false);
    // Classes 8 and 9 stay out of use, so that keys '9' and 'A' of the class list can be tried as
    // refusals.
    for (int c = 0; c < data::kClassCount; ++c) data::classes::setInUse(t, c, c < 8);
  }
};

// A row of this file's tables. Unlike the shared LayerCase it carries a change to the scenario,
// made before its script is played.
struct Case {
  const char* what;
  Script input;
  Layers after;
  // The default does nothing but must be there: calling an empty std::function throws
  // std::bad_function_call.
  std::function<void(data::Tables&)> scenario = [](data::Tables&) {};
};

// Each case gets a fresh rig, so no edit reaches the next one. The scenario change has to fall
// between the construction, which would overwrite it, and play(), which reads the tables.
void expectEach(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    FountainRig r(c.input);
    c.scenario(*r.tables);
    r.play();
    // All eight layers are compared, so an edit that touched the low digits of layers 1-3 or the
    // layers 4-7 fails too.
    EXPECT_EQ(r.layers(), c.after) << c.what;
  }
}

// The event layer ends in 14 and has the effect in its hundreds. "An ability, down by 7" is effect
// 1, direction 2, amount 7: layers 114, 701, 202 and 1, the last digits being those the square had
// before. A refused key or click is followed by an accepted one, whose value shows that the screen
// was still waiting.
TEST(Fountain, EachOrderOfScreensStoresItsFields) {
  expectEach({
      {"HP restored", Script().key("F").key("C"), firstSetting(1214, 0, 0, 0)},
      {"MP restored, by a click on its row", Script().key("f").click(536, 18 * 18), firstSetting(1314, 0, 0, 0)},
      {"an ability, down by 7", Script().key("F").key("1").key("2").key("7"), firstSetting(114, 7, 2, 0)},
      {"the eighth ability at random by 0", Script().key("F").key("8").key("3").key("0"), firstSetting(814, 0, 3, 0)},
      {"the amount 10 by its button", Script().key("F").key("1").key("3").click(420, 330), firstSetting(114, 10, 3, 0)},
      {"'A' is no amount", Script().key("F").key("1").key("1").key("A").key("4"), firstSetting(114, 4, 1, 0)},
      {"the amount's button edges",
       Script().key("F").key("2").key("1").click(392, 125).click(393, 124).click(393, 125),
       firstSetting(214, 1, 1, 0)},
      {"age, up by 9", Script().key("F").key("a").click(400, 102).key("9"), firstSetting(1014, 9, 1, 0)},
      {"a random class", Script().key("F").key("9").key("2"), firstSetting(914, 0, 2, 0)},
      {"the third class", Script().key("F").key("9").key("1").key("3"), firstSetting(914, 0, 1, 2)},
      {"the first class by a click on its row", Script().key("F").key("9").click(392, 134).click(552, 108),
       firstSetting(914, 0, 1, 0)},
      {"a class out of use refused by key and click",
       Script().key("F").key("9").key("1").key("9").click(400, 18 * 14).key("A").key("8"), firstSetting(914, 0, 1, 7)},
      {"the tenth class by 'A' when in use", Script().key("F").key("9").key("1").key("a"), firstSetting(914, 0, 1, 9),
       [](data::Tables& t) { data::classes::setInUse(t, 9, true); }},
      {"a random alignment, at y 135", Script().key("F").key("B").click(400, 135), firstSetting(1114, 0, 2, 0)},
      {"an evil alignment; 4-6 refused", Script().key("F").key("b").key("1").key("4").key("6").click(400, 210).key("3"),
       firstSetting(1114, 0, 1, 3)},
      {"the good alignment, at y 134", Script().key("F").key("B").click(400, 134).click(488, 102),
       firstSetting(1114, 0, 1, 1)},
      {"the soul by a click", Script().key("F").key("E").key("1").click(400, 312), firstSetting(1414, 0, 1, 6)},
      {"a random condition", Script().key("F").key("e").key("2"), firstSetting(1414, 0, 2, 0)},
  });
}

// Each script ends in a plain effect, 'C' (1214) or 'D' (1314). Had the refused choice been taken,
// the next screen would have swallowed that last key and the layers would differ.
TEST(Fountain, TheEffectMenuRefusesWhatTheScenarioDoesNotUse) {
  expectEach({
      {"'0' and 'F'", Script().key("F").key("0").key("F").key("C"), firstSetting(1214, 0, 0, 0)},
      {"an ability switched off, by key and click", Script().key("F").key("3").click(400, 8 * 18 + 5).key("C"),
       firstSetting(1214, 0, 0, 0), [](data::Tables& t) { data::settings::setAbilityUsed(t, 3, false); }},
      {"one class in use", Script().key("F").key("9").click(400, 14 * 18).key("C"), firstSetting(1214, 0, 0, 0),
       [](data::Tables& t) {
         // Starting at 1 leaves class 0 as the one class in use.
         for (int c = 1; c < data::kClassCount; ++c) data::classes::setInUse(t, c, false);
       }},
      {"spell schools", Script().key("F").key("9").key("C"), firstSetting(1214, 0, 0, 0),
       [](data::Tables& t) { data::settings::setSpellSchoolsUsed(t, true); }},
      {"no age", Script().key("F").key("A").click(400, 15 * 18).key("C"), firstSetting(1214, 0, 0, 0),
       [](data::Tables& t) { data::settings::setAgeNotUsed(t, true); }},
      {"no alignment", Script().key("F").key("B").key("C"), firstSetting(1214, 0, 0, 0),
       [](data::Tables& t) { data::settings::setAlignmentUsed(t, false); }},
      {"a click left of the menu", Script().key("F").click(391, 17 * 18).key("D"), firstSetting(1314, 0, 0, 0)},
  });
}

// The script stops at the menu, so the screen read back is the effect menu itself. The class row
// is printed in either case; a refusal shows only in its colour, 6 against 2, and in the two lines
// of explanation below.
TEST(Fountain, TheEffectMenuShowsWhatItRefuses) {
  FountainRig plain(Script().key("F"));
  plain.play();
  EXPECT_EQ(plain.at(47, 3), "泉に入ると何が起きますか ?");
  EXPECT_EQ(plain.at(47, 14), "9  クラスが変化する");
  EXPECT_EQ(plain.at(47, 17), "C  ＨＰが回復する");
  EXPECT_EQ(plain.at(49, 22), "");
  EXPECT_EQ(plain.screen().cell(47, 14).colour, 6);

  FountainRig schools(Script().key("F"));
  data::settings::setSpellSchoolsUsed(*schools.tables, true);
  schools.play();
  EXPECT_EQ(schools.at(49, 22), "呪文に系統がある場合は");
  EXPECT_EQ(schools.at(47, 23), "クラスは変更できません");
  EXPECT_EQ(schools.screen().cell(47, 14).colour, 2);
}

}  // namespace
}  // namespace tarno::editor::map
