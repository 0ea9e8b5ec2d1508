// The choice of a miracle's effect over the battle rig's tables: the words
// of each effect, the three modes with scripted draws, the menu's boxes and
// keys, and spell values the spell editor never stores.

#include "magic/miracle_menu.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "../battle/battle_rig.hpp"
#include "data/builtin_words.hpp"
#include "data/fields/classes_races.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/fields/rule_settings_extended.hpp"
#include "data/fields/spells.hpp"

namespace tarno::magic {
namespace {

using namespace tarno::literals;
namespace pb = data::pb;
namespace sp = data::spells;
using TableSetup = std::function<void(data::Tables&)>;

constexpr int kSpell = 1;

// The class rows run from 0 to 14, fifteen in all, so the loop's end is inclusive.
void allClasses(data::Tables& t, bool on) {
  for (int k = 0; k <= 14; ++k) data::classes::setInUse(t, k, on);
}

// A battle rig with one spell slot rewritten as a miracle. `choose` stores the mode and its
// numbers, runs the choice and reads the effect back from the parameter block, and `entries` then
// shows what the menu offered. `t` refers into `r`, so `r` must stay declared first.
struct MenuRig {
  battle::test::BattleRig r;
  data::Tables& t = *r.tables;

  // Every class and all eight abilities start in use with the spell schools off, so a case that
  // wants an effect unavailable has to switch something off itself, after construction.
  explicit MenuRig(platform::Script script = {}) : r(std::move(script)) {
    allClasses(t, true);
    for (int a = 1; a <= 8; ++a) data::settings::setAbilityUsed(t, a, true);
    data::settings::setSpellSchoolsUsed(t, false);
  }
  /// Spell 1 a miracle of `mode` with its two numbers; chooses its effect.
  int choose(int mode, int first, int second, std::vector<float> draws = {}) {
    sp::setEffectKind(t, kSpell, sp::holy::kMiracle);
    sp::setParameter(t, kSpell, 1, mode);
    sp::setParameter(t, kSpell, 2, first);
    sp::setParameter(t, kSpell, 3, second);
    t.ParameterBlock(pb::kMiracleSpell) = kSpell;
    // Queued right before the choice, so that the first scripted number meets the first draw the
    // choice makes.
    r.draws(std::move(draws));
    chooseMiracle(r.ctx);
    return num::whole(t.ParameterBlock(pb::kMiracleEffect));
  }
  // Reads all the menu cells, used or not; a menu of three entries gives three effects and then
  // zeros.
  std::vector<int> entries() {
    std::vector<int> e;
    for (int i = 0; i < kMostMenuEntries; ++i) e.push_back(num::whole(t.ParameterBlock(pb::kFirstMiracleEntry + i)));
    return e;
  }
};

TEST(MiracleWords, ComposedFromTheCurrentTermsAndNames) {
  MenuRig m;
  m.t.ClassNames(1) = "せんし"_sj;
  const std::vector<std::pair<int, std::string>> cases{
      {1, "モンスターをすべて消滅させる"}, {2, "全員のＡＣを２０低下させる"}, {9, "全員を街に戻す"},
      {11, "体力度を増加させる"},           {20, "せんしになる"},               {35, "スキル２つのクラスになる"},
      {37, "本人を死亡させる"},             {38, "本人を消失させる"},           {39, ""}};
  for (const auto& [effect, words] : cases) EXPECT_EQ(sjis::toUtf8(miracleWords(m.t, effect)), words) << effect;

  // The term changes after words were already made from it, which proves that they are composed
  // from the tables at each call and not kept.
  m.t.TermTable(19) = "まもの"_sj;
  EXPECT_EQ(sjis::toUtf8(miracleWords(m.t, 1)), "まものをすべて消滅させる");
  // The stored list is filled by this call, so it has to follow the change of term for the two to
  // agree.
  data::composeTermWords(m.t);
  EXPECT_EQ(m.t.MiracleNames(1), miracleWords(m.t, 1)) << "the editors' list shares the words";
}

TEST(ChooseMiracle, TheModes) {
  // `first` and `second` depend on the mode: the effect itself in mode 1, the two ends of the
  // range in mode 2, and in mode 3 the highest effect to draw and the number of entries.
  struct Case {
    const char* what;
    int mode, first, second;
    TableSetup setup;
    std::vector<float> draws;
    std::string key;  ///< the menu's answer
    int effect;
    std::vector<int> entries = {0, 0, 0, 0, 0};
  };
  const TableSetup none = [](data::Tables&) {};
  // With the schools in use, effects 19 to 33 drop out of a range, leaving 0, yet mode 1 still
  // gives its fixed effect 25.
  const TableSetup branches = [](data::Tables& t) { data::settings::setSpellSchoolsUsed(t, true); };
  // A draw is scaled to the number of effects and rounded down: in the range 3 to 5, 0.4 x 3 = 1.2
  // gives 3 + 1 = 4. In the menu over 20 effects, 0.06 gives 2, the second 0.06 repeats it, 0.5
  // gives the unavailable 11, and 0.01 and 0.11 give 1 and 3. When the entries asked for are no
  // fewer than the effects, nothing is drawn.
  const std::vector<Case> cases{
      {"a fixed class change with branches", 1, 25, 0, branches, {}, "", 25},
      {"the range's switched-off abilities drawn again", 2, 11, 18,
       [](data::Tables& t) {
         for (int a = 1; a <= 7; ++a) data::settings::setAbilityUsed(t, a, false);
       },
       {0.0f, 0.5f, 0.9f}, "", 18},
      {"the range's plain draw", 2, 3, 5, none, {0.4f}, "", 4},
      {"three drawn entries", 3, 10, 3, none, {0.05f, 0.15f, 0.25f}, "2", 2, {1, 2, 3, 0, 0}},
      {"a repeat and an unavailable effect drawn again", 3, 20, 3,
       [](data::Tables& t) { data::settings::setAbilityUsed(t, 1, false); },
       {0.06f, 0.06f, 0.5f, 0.01f, 0.11f}, "3", 3, {2, 1, 3, 0, 0}},
      {"effects 1 to n in order", 3, 3, 3, none, {}, "1", 1, {1, 2, 3, 0, 0}},
      // Values the spell editor never stores.
      {"an empty range", 2, 19, 33, branches, {}, "", 0},
      {"a range upside down", 2, 9, 4, none, {}, "", 0},
      {"fewer effects than entries", 3, 4, 5, none, {}, "4", 4, {1, 2, 3, 4, 0}},
      {"six entries shown as five", 3, 10, 6, none, {0.05f, 0.15f, 0.25f, 0.35f, 0.45f}, "5", 5, {1, 2, 3, 4, 5}},
      {"a menu of no entry", 3, 10, 0, none, {}, "", 0},
      {"a fixed effect of 0", 1, 0, 0, none, {}, "", 0},
      {"a fixed effect of 39", 1, 39, 0, none, {}, "", 0},
  };
  for (const Case& c : cases) {
    platform::Script script;
    // Cases without a key expect no menu to wait for an answer.
    if (!c.key.empty()) script.key(c.key);
    MenuRig m(std::move(script));
    // Must follow the rig's constructor, which would otherwise overwrite the case's settings.
    c.setup(m.t);
    EXPECT_EQ(m.choose(c.mode, c.first, c.second, c.draws), c.effect) << c.what;
    // Rejected draws count too: the case with a repeat uses five numbers for three entries.
    EXPECT_EQ(m.r.random.scriptedUsed(), c.draws.size()) << c.what << ": every draw was taken";
    if (c.mode == 3) {
      EXPECT_EQ(m.entries(), c.entries) << c.what;
    }
  }
}

TEST(ChooseMiracle, TheMenuIsDrawnAndErased) {
  MenuRig m(platform::Script().key("1"));
  m.choose(3, 3, 3);
  const std::vector<std::string> texts = m.r.graphicTexts();
  // Numbers stand at x 164 and words at x 200, with rows 23 pixels apart: 166, 189, 212.
  for (const char* expected :
       {"164 166 1x1 13  1", "200 166 1x1 13 モンスターをすべて消滅させる", "164 189 1x1 13  2",
        "200 212 1x1 13 全員の状態を正常に戻す"}) {
    EXPECT_NE(std::find(texts.begin(), texts.end(), expected), texts.end()) << expected;
  }
  EXPECT_EQ(m.r.at(21, 7), "呪文の効果はどれにしますか ?");
  EXPECT_EQ(m.r.screen().cell(21, 7).colour, 7);
  const auto& log = m.r.screen().drawLog();
  // The erased area reaches y 276, the bottom of a fifth box (184 + 4 x 23), although only three
  // entries were shown.
  const auto erased = std::find_if(log.begin(), log.end(), [](const platform::DrawOp& op) {
    return op.kind == platform::DrawOp::Kind::FilledBox && op.x1 == 172 && op.y1 == 161 && op.x2 == 440 && op.y2 == 276;
  });
  EXPECT_NE(erased, log.end());
}

TEST(ChooseMiracle, ClicksAndKeys) {
  struct Case {
    const char* what;
    int entries;
    std::function<void(platform::Script&)> input;
    int effect;  ///< the last key answers when nothing before it did
  };
  // The key follows the click and differs from what a hit there would give, so the effect tells
  // whether the click counted.
  const auto click = [](int x, int y, const char* key) {
    return [=](platform::Script& s) { s.click(x, y).key(key); };
  };
  // Boxes span x 184 to 440, edges included, and are 22 pixels high at a pitch of 23: 163 to 184,
  // then 186 to 207, with one dead line between.
  const std::vector<Case> cases{
      {"left of the boxes", 3, click(183, 170, "3"), 3},
      {"the left edge", 3, click(184, 170, "3"), 1},
      {"the right edge", 3, click(440, 170, "3"), 1},
      {"right of the boxes", 3, click(441, 170, "3"), 3},
      {"above the first box", 3, click(300, 161, "3"), 3},
      {"just above the first box", 3, click(300, 162, "3"), 3},
      {"the first box's top", 3, click(300, 163, "3"), 1},
      {"the first box's bottom", 3, click(300, 184, "3"), 1},
      {"between the first two", 3, click(300, 185, "3"), 3},
      {"the second box", 3, click(300, 186, "3"), 2},
      {"between the second and third", 3, click(300, 208, "1"), 1},
      {"below the third", 3, click(300, 231, "1"), 1},
      {"where a fifth would be", 3, click(300, 254, "1"), 1},
      {"a third box's place with two entries", 2, click(300, 219, "1"), 1},
      {"keys past the entries, 0 and letters", 2,
       [](platform::Script& s) { s.key("3").key("0").key("a").key("2"); }, 2},
  };
  for (const Case& c : cases) {
    platform::Script script;
    c.input(script);
    MenuRig m(std::move(script));
    // Equal numbers list effects 1 to n in order, so the effect returned is also the number of the
    // box.
    EXPECT_EQ(m.choose(3, c.entries, c.entries), c.effect) << c.what;
  }
}

}  // namespace
}  // namespace tarno::magic
