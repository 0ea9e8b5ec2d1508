// The spell editor's routes, reached through the system editor's menu: the
// first spell of each school switched on, its command menu's commands, every
// effect kind of its school with the kind's parameters, the list's own
// commands, and the screens a click opens in place of a typed answer.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "sheet_steps.hpp"

namespace tarno::test::sweep {

namespace {

const char* const kMenu = "1 使用不使用";
const char* const kList = "どの呪文を変更しますか ?";
const char* const kKindQuestion = "呪文の効果はどれにしますか ?";
const char* const kTarget = "効果の対象はどれにしますか ?";

/// An effect kind: its key on the kind's question, then each answer with
/// the question it leads to; the last leads back to the command menu.
struct Kind {
  const char* key;
  const char* firstQuestion;
  std::vector<std::pair<std::string, const char*>> answers;
};

const std::vector<Kind>& holyKinds() {
  const std::string one = key("1");
  static const std::vector<Kind> kinds{
      {"1", kTarget, {{one, "回復判定には何面サイを用いますか ?"}, {typed("1"), "何個用いますか ?"}, {typed("1"), kMenu}}},
      {"2", kTarget, {{one, "どの状態から回復させますか ?"}, {one, kMenu}}},
      {"3", kTarget, {{one, "いくつ変化させますか ?"}, {typed("1"), "効果の持続はどちらですか ?"}, {one, kMenu}}},
      {"4", kTarget, {{one, "いくつ変化させますか ?"}, {typed("1"), "どの能力値を変化させますか ?"}, {one, kMenu}}},
      {"5", kTarget, {{one, "いくつ変化させますか ?"}, {typed("1"), kMenu}}},
      {"6",
       kTarget,
       {{one, "与えるダメージはどちらの形式にしますか ?"},
        {one, "ダメージ判定には何面サイを用いますか ?"},
        {typed("1"), "何個用いますか ?"},
        {typed("1"), kMenu}}},
      {"7", kTarget, {{one, "ダメージ判定には何面サイを用いますか ?"}, {typed("1"), "何個用いますか ?"}, {typed("1"), kMenu}}},
      {"8", kTarget, {{one, "呪文の成功率はどの程度ですか ?"}, {one, kMenu}}},
      {"9", kTarget, {{one, "呪文の成功率はどの程度ですか ?"}, {one, kMenu}}},
      {"A", kTarget, {{one, "呪文の成功率はどの程度ですか ?"}, {one, kMenu}}},
      {"B", kTarget, {{one, "呪文の成功率はどの程度ですか ?"}, {one, kMenu}}},
      {"C", kTarget, {{one, "呪文抵抗力を何％減らしますか ?"}, {typed("1"), "呪文の成功率はどの程度ですか ?"}, {one, kMenu}}},
      {"D", "正体識別の持続時間はいくらにしますか ?", {{one, kMenu}}},
      {"E",
       "アイテム・所持金を失う確率はいくらにしますか ?",
       {{typed("1"), "呪文忘却率はいくらにしますか ?"}, {typed("1"), "経験値喪失率はいくらにしますか ?"}, {typed("1"), kMenu}}},
      {"F", "奇跡の起き方はどれにしますか ?", {{one, "奇跡の種類はどれにしますか ?"}, {one, kMenu}}},
      {"G",
       "明かりの性質はどちらにしますか ?",
       {{one, "明かりの持続時間の基本値はいくらにしますか ?"},
        {typed("30"), "明かりの持続時間の範囲はいくらにしますか ?"},
        {typed("15"), "何歩先まで明るくなりますか ?"},
        {one, kMenu}}},
      {"H", "罠の鑑別成功率はいくらにしますか ?", {{typed("1"), kMenu}}},
      {"I", kMenu, {}},
  };
  return kinds;
}

const std::vector<Kind>& magicKinds() {
  const std::string one = key("1");
  const std::vector<std::pair<std::string, const char*>> dice{
      {one, "ダメージ判定には何面サイを用いますか ?"}, {typed("1"), "何個用いますか ?"}, {typed("1"), kMenu}};
  static const std::vector<Kind> kinds{
      {"1", kTarget, dice},
      {"2", kTarget, dice},
      {"3", kTarget, dice},
      {"4",
       kTarget,
       {{one, "ダメージの基準になる能力値はどれですか ?"},
        {one, "能力値はどちらを使用しますか ?"},
        {one, "の何％ですか ?"},
        {typed("1"), kMenu}}},
      {"5", kTarget, {{one, "消滅するのはどちらですか ?"}, {one, "対象とするモンスターの種類はどれですか ?"}, {one, kMenu}}},
      {"6", kTarget, {{one, "効果の無いモンスターの種類はどれですか ?"}, {one, "呪文の成功率はどの程度ですか ?"}, {one, kMenu}}},
      {"7", kTarget, {{one, "どの状態に変化させますか ?"}, {one, "呪文の強さはどの程度ですか ?"}, {typed("1"), kMenu}}},
      {"8", kTarget, {{one, "どの特殊能力を無くしますか ?"}, {one, "呪文の成功率はどの程度ですか ?"}, {one, kMenu}}},
      {"9", kTarget, {{one, "いくつ変化させますか ?"}, {typed("1"), "呪文の無効化率はどの程度ですか ?"}, {one, kMenu}}},
      {"A", kTarget, {{one, "いくつ変化させますか ?"}, {typed("1"), kMenu}}},
      {"B", kTarget, {{one, "いくつ変化させますか ?"}, {typed("1"), "どの能力値を変化させますか ?"}, {one, kMenu}}},
      {"C", kTarget, {{one, "いくつ変化させますか ?"}, {typed("1"), kMenu}}},
      {"D", kTarget, {{one, "いくつ変化させますか ?"}, {typed("1"), kMenu}}},
      {"E", kMenu, {}},
      {"F", "奇跡の起き方はどれにしますか ?", {{one, "奇跡の種類はどれにしますか ?"}, {one, kMenu}}},
      {"G",
       "効果はどれにしますか ?",
       {{one, "特殊移動の持続時間はいくらにしますか ?"}, {typed("100"), "効果の期限はどれにしますか ?"}, {one, kMenu}}},
      {"H", "効果はどれにしますか ?", {{one, kMenu}}},
      {"I", "罠の解除成功率はいくらにしますか ?", {{typed("1"), kMenu}}},
  };
  return kinds;
}

/// From the editor's main menu: the system editor, the school's list, its
/// first spell's menu, the spell switched on.
std::vector<Step> toTheSpell(const char* school) {
  return {{key("1"), "ＳＹＳＴＥＭ　ＥＤＩＴＯＲ"}, {key(school), kList}, {key("1"), kMenu}, {key("1"), "2 名称"}};
}

/// Back from the spell's menu to the editor's main menu.
void back(std::vector<Step>& s) {
  s.push_back({key("0"), kList});
  s.push_back({key("0"), "ＳＹＳＴＥＭ　ＥＤＩＴＯＲ"});
  s.push_back({key("0"), kEditorMenu});
}

/// The command menu's commands on the spell `first` (its school's first),
/// then the list's own.
void commands(std::vector<Step>& s, const char* first) {
  asked(s, key("2"), "新しい名称は ?", typed("A"), kMenu);
  asked(s, key("3"), "呪文レベルはいくつにしますか ?", key("1"), kMenu);
  asked(s, key("5"), "習得率はいくつにしますか ?", typed("50"), kMenu);
  s.push_back({key("6"), "使用しても忘れない"});
  asked(s, key("1"), "使用してもレベルは変わらない", key("1"), kMenu);
  asked(s, key("7"), "使用制限はどれにしますか ?", key("1"), kMenu);
  // The branch and the cost are refused while the rules use neither.
  s.push_back({key("8") + key("9"), kMenu});
  asked(s, key("A"), "何番目の呪文にしますか ?", typed(first), kMenu);
  // Off, its data kept, and on again.
  asked(s, key("1"), "データをクリアしますか ?", key("n"), kMenu);
  s.push_back({key("1"), "2 名称"});
  s.push_back({key("0"), kList});
  asked(s, key("L"), "呪文レベルは最高いくつにしますか ?", key("9"), kList);
  s.push_back({key("M"), kList});
  s.push_back({key("M") + key("1"), kMenu});
}

/// Every kind of `kinds` chosen in turn, its parameters answered.
void effectKinds(std::vector<Step>& s, const std::vector<Kind>& kinds) {
  for (const Kind& kind : kinds) {
    s.push_back({key("4"), kKindQuestion});
    s.push_back({key(kind.key), kind.firstQuestion});
    for (const auto& [answer, next] : kind.answers) s.push_back({answer, next});
  }
}

/// The learning rate and a kind's parameters on their pads, by click.
void byClick(std::vector<Step>& s) {
  constexpr int kLearnButtonX = 580, kEffectButtonX = 450, kUpperButtonY = 404;
  // The large pad's box of 1, and the panel's first target.
  const std::string largeOne = click(483, 50);
  asked(s, click(kLearnButtonX, kUpperButtonY), "習得率はいくつにしますか ?", click(443, 42), kMenu);
  s.push_back({click(kEffectButtonX, kUpperButtonY), kKindQuestion});
  s.push_back({click(500, 27), kTarget});
  s.push_back({click(500, 81), "回復判定には何面サイを用いますか ?"});
  s.push_back({largeOne, "何個用いますか ?"});
  s.push_back({largeOne, kMenu});
}

/// What a school's routes read of the swept cells: its first spell, its
/// highest level, and whether spells have branches.
std::vector<CellBlock> schoolCells(const char* school) {
  const bool holy = std::string_view(school) == "A";
  const int spell = holy ? 1 : 41;
  return joined({{"SpellTable", {spell, spell}, {0, 5}}}, settingsCells({holy ? 44 : 45, 72}));
}

Route route(const char* name, const char* school, void (*walk)(std::vector<Step>&),
            const std::vector<CellBlock>& more = {}) {
  Route r{name, toTheSpell(school), joined(schoolCells(school), more)};
  walk(r.steps);
  back(r.steps);
  return r;
}

}  // namespace

std::vector<Route> spellRoutes() {
  return {route("holy spell commands", "A", [](std::vector<Step>& s) { commands(s, "1"); }),
          // Identifying monsters is refused while their names are known.
          route("holy effect kinds", "A", [](std::vector<Step>& s) { effectKinds(s, holyKinds()); },
                settingsCells({53})),
          route("magic spell commands", "B", [](std::vector<Step>& s) { commands(s, "41"); }),
          route("magic effect kinds", "B", [](std::vector<Step>& s) { effectKinds(s, magicKinds()); }),
          route("holy spell by click", "A", byClick)};
}

}  // namespace tarno::test::sweep
