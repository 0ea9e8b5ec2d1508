// The four ways through play that the sweep takes, each from the town's
// menu: the castle (a member's level raised), the guild and the camp's
// character screens, each back to the town, and a battle last.

#include <string>

#include "routes.hpp"

namespace tarno::test::sweep {

namespace {

const char* const kTown = "どこへ行きますか ?";

/// `key` (one script line), then a pause for the screen to settle.
std::string pressed(const std::string& key) { return "key " + key + "\nwait 500\n"; }

Route castle() {
  Route route{"castle",
              {{pressed("5"), "探索を命じた品はまだ見つからんのか"}, {"click 300 300\nwait 500\n", "誰が入りますか ?"}},
              // What the judgement and a level's gains read: hit points,
              // abilities, spells learnt.
              joined(settingsCells({3, 13, 14, 28, 57, 69, 71, 82, 89}),
                     {{"ClassTable", {0, 2}, {12, 12}},
                      {"ClassTable", {0, 0}, {17, 18}},
                      {"RaceTable", {0, 0}, {10, 10}},
                      {"SpellTable", {1, 1}, {1, 1}},
                      {"SpellTable", {41, 41}, {1, 1}}})};
  // Each member's judgement, declining a further one: the first member has
  // the experience for a level, so that the gate of the abilities' change
  // runs; the others fall short.
  route.steps.push_back({pressed("1"), "レベルになった"});
  route.steps.push_back({pressed("n"), "誰が入りますか ?"});
  for (const char* member : {"2", "3"}) {
    route.steps.push_back({pressed(member), "次のレベルになるには"});
    route.steps.push_back({pressed("n"), "誰が入りますか ?"});
  }
  route.steps.push_back({pressed("9"), "誰が入りますか ?"});
  route.steps.push_back({pressed("0"), kTown});
  return route;
}

Route guild() {
  return {"guild",
          {{pressed("6"), "冒険者ギルド"},
           {pressed("3"), "レベル上限"},
           {"click 300 400\nwait 500\n", "冒険者ギルド"},
           {pressed("6"), "パーティの人数"},
           {"click 300 400\nwait 500\n", "選択可能なクラス"},
           {"click 300 400\nwait 500\n", "冒険者ギルド"},
           {pressed("2"), "どのキャラクターですか ?"},
           {pressed("1"), "Character  No.  1"},
           {pressed("4"), "新しいクラスは何にしますか ?"},
           {pressed("0") + pressed("0"), "どのキャラクターですか ?"},
           {pressed("0"), "冒険者ギルド"},
           {pressed("1") + "line ダン\nwait 500\n", "性格は何にしますか ?"},
           {pressed("2"), "種族は何にしますか ?"},
           {pressed("1"), "ボーナスポイント"},
           {"key 1\nkey 1\nkey 1\nkey 1\nkey 1\nwait 500\n" + pressed("0"), "どのクラスにしますか ?"},
           {pressed("1"), "冒険者ギルド"},
           {pressed("0"), kTown}},
          // The members' classes, the races, and the rules the settings page
          // shows.
          joined({{"ClassTable", {0, 2}, {0, 12}}, {"RaceTable", {0, 0}, {1, 10}}},
                 settingsCells({2, 3, 13, 14, 28, 30, 31, 32, 34, 36, 38, 40, 44, 45, 55, 58, 63, 66, 71, 72, 80, 89}))};
}

Route battle() {
  // Into the dungeon, out of the camp, not up the stairs, one step north.
  Route route{"battle",
              {{"key 7\nkey 0\nkey 0\nkey n\nkey 8\nwait 3000\n", "アレン は どうしますか ?"}},
              joined(settingsCells({1, 3, 13, 14, 28, 30, 31, 37, 38, 59, 66, 74, 75, 79, 85, 89}),
                     {{"ClassTable", {0, 0}, {0, 0}},
                      {"ClassTable", {0, 2}, {18, 18}},
                      {"MonsterTable", {0, 0}, {1, 14}},
                      {"MonsterTable", {0, 0}, {17, 18}},
                      {"MonsterTable", {0, 1}, {20, 20}},
                      {"MonsterTable", {0, 0}, {24, 24}},
                      {"FloorEncounterTable", {0, 0}, {0, 0}}})};
  // Rounds in which every member fights, each confirmed.
  for (int round = 0; round < 3; ++round) {
    route.steps.push_back({pressed("1") + pressed("1") + pressed("1"), "よろしいですか"});
    route.steps.push_back({"key 1\nwait 3000\n", "は どうしますか ?"});
  }
  return route;
}

Route camp() {
  Route route{"camp's character screens",
              {{pressed("7"), "に入っていきます"}, {pressed("0"), "行動を再開する"}},
              joined(settingsCells({2, 3, 14, 28, 30, 34, 44, 45, 54, 55, 67, 70, 71, 72, 89}),
                     {{"ClassTable", {0, 2}, {12, 12}}, {"ShopStockInitial", {0, 0}}})};
  // Each member's screen, and the spells it would cast.
  for (const char* member : {"1", "2", "3"}) {
    route.steps.push_back({pressed("1") + pressed(member), "呪文を唱える"});
    route.steps.push_back({pressed("1"), "呪文を唱える"});
    route.steps.push_back({pressed("0") + pressed("0"), "行動を再開する"});
  }
  // Out of the camp and up the stairs.
  route.steps.push_back({pressed("0") + "key y\nwait 1000\n", kTown});
  return route;
}

}  // namespace

std::vector<Route> playRoutes() { return {castle(), guild(), camp(), battle()}; }

}  // namespace tarno::test::sweep
