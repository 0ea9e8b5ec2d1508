// What docs/editing.md's "From a new scenario to one that plays" tells an
// author a new scenario starts with, read from the files the program's own
// ways of making one leave: the editor's "set it up by hand" and the
// generator, driven from the top menu. A default changed in the program fails
// here: the guide tells authors the old one, so change its section as well.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/fields/classes_races.hpp"
#include "data/fields/encounters.hpp"
#include "data/fields/items.hpp"
#include "data/fields/monsters.hpp"
#include "data/fields/party.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/fields/rule_settings_extended.hpp"
#include "data/fields/spells.hpp"
#include "data/fields/terms.hpp"
#include "data/fields/treasure.hpp"
#include "data/tables.hpp"
#include "support/editor_scenario.hpp"

namespace tarno::editor {
namespace {

using data::Tables;
namespace classes = data::classes;
namespace encounters = data::encounters;
namespace items = data::items;
namespace monsters = data::monsters;
namespace races = data::races;
namespace settings = data::settings;
namespace spells = data::spells;
namespace treasure = data::treasure;

// Put in front of the quoted sentence in each failure message, so that a failing check names the
// section of the guide to change.
constexpr const char* kGuide = "docs/editing.md, \"From a new scenario to one that plays\": ";

/// The top menu's "2", slot 1, "1" (set it up by hand), one floor, no PIN.
constexpr const char* kSetUpByHand = "key 2\nkey 1\nkey 1\nkey 1\nkey ENTER\n";
/// The top menu's "2", slot 1, "2" (generated for a party of six), one floor,
/// difficulty 0.
constexpr const char* kGenerated = "key 2\nkey 1\nkey 2\nkey 1\nkey 0\n";

/// Slot 1 as `script` makes it in a folder of its own, read back as the
/// editor reads it.
std::unique_ptr<Tables> made(const std::string& script) {
  // The scenario object is local, so everything a test needs has to be in the returned tables.
  // `headless` has to run first, since `readBack` reads what that run wrote.
  const test::EditorScenario scenario;
  scenario.headless(script);
  return scenario.readBack();
}

std::string number(int n) { return std::to_string(n); }

/// What `of` gives for every number from `first` to `last` when they all
/// give the same; else the first that differs.
std::string alike(int first, int last, const std::function<std::string(int)>& of) {
  // A mismatch is returned as text that can't equal the expected value, so the comparison fails
  // and shows where: "1, but 2 for 5" if 5 is the first to differ. That number is the caller's own
  // index, a row counted from 0 in the monster facts. `of(first)` is called even for an empty
  // range, so `first` has to be valid.
  const std::string value = of(first);
  for (int n = first + 1; n <= last; ++n) {
    if (of(n) != value) return value + ", but " + of(n) + " for " + number(n);
  }
  return value;
}

/// The numbers from `first` to `last` that `holds` is true of, or "none".
std::string those(int first, int last, const std::function<bool(int)>& holds) {
  // The list is in ascending order and joined by ", ", exactly as the expected texts spell it: "1,
  // 2, 3, 4". An empty result becomes "none", so that a fact about nothing can be stated too.
  std::string found;
  for (int n = first; n <= last; ++n) {
    if (holds(n)) found += (found.empty() ? "" : ", ") + number(n);
  }
  return found.empty() ? "none" : found;
}

// Stored names may be padded with spaces, so one made up only of spaces counts as no name, just
// like an empty one.
bool named(const std::string& name) { return name.find_first_not_of(' ') != std::string::npos; }

// Gives class indices from 0 in ascending order, while the guide counts classes from 1.
std::vector<int> classesInUse(const Tables& t) {
  std::vector<int> inUse;
  for (int c = 0; c < data::kClassCount; ++c) {
    if (classes::inUse(t, c)) inUse.push_back(c);
  }
  return inUse;
}

/// `of` for each class in use, when they all give the same.
std::string alikeInUse(const Tables& t, const std::function<std::string(int)>& of) {
  const std::vector<int> inUse = classesInUse(t);
  // Without this return, `alike` would call `of` for position 0 and read past the end of an empty
  // list.
  if (inUse.empty()) return "no class in use";
  // `alike` walks positions in the list, not class numbers, so a mismatch reported "for 2" means
  // the third class in use.
  return alike(0, static_cast<int>(inUse.size()) - 1, [&](int k) { return of(inUse[std::size_t(k)]); });
}

std::string skillOf(const Tables& t, int cls) {
  using enum classes::Skill;
  std::string skills;
  // The pairs are tested in this fixed order, and a class with two skills reads "fighting and
  // thief skill". An extra skill therefore changes the text and fails the comparison, as does a
  // missing one, which leaves an empty string.
  for (const auto& [skill, words] : {std::pair{Fighting, "fighting"}, std::pair{HolySpells, "holy spells"},
                                     std::pair{MagicSpells, "magic spells"}, std::pair{Thief, "thief skill"}}) {
    if (classes::hasSkill(t, cls, skill)) skills += (skills.empty() ? "" : " and ") + std::string(words);
  }
  return skills;
}

// A constant of 0 is left out, as the guide writes it: (1, 1, 1) gives "1 D 1 + 1" and (1, 1, 0)
// gives "1 D 1".
std::string dice(int count, int faces, int added) {
  return number(count) + " D " + number(faces) + (added == 0 ? "" : " + " + number(added));
}

/// One thing the guide says, in its words, and what the tables hold,
/// written as the guide writes it.
struct Fact {
  // Only quoted in the failure message; the comparison is between `says` and the result of
  // `holds`. When a default changes, both texts here and the guide itself have to follow.
  const char* guide;
  std::string says;
  std::function<std::string(const Tables&)> holds;
};

const std::vector<Fact>& factsOfAScenarioSetUpByHand() {
  // Built once, on the first call, and handed out by reference. The lambdas capture nothing from
  // outside and take the tables as an argument, so the list doesn't depend on any one scenario.
  static const std::vector<Fact> facts{
      {"The message time is 0 ... 0 when set up by hand", "0",
       [](const Tables& t) { return number(int(t.ShopStock(items::kSavedMessageTimeElement))); }},
      {"a wandering monster takes the rank of the monster editor's \"\\\" (1 for a new monster: gold only)", "1",
       [](const Tables& t) {
         // Treasure rows count from 0 and ranks from 1, hence the + 1: rank 1 is row 0. All
         // monsters are compared, so one with a different default is enough to fail.
         return alike(0, data::kMonsterCount - 1,
                      [&](int m) { return number(monsters::wanderingTreasureRow(t, m) + 1); });
       }},
      {"a room's guards ... take that of \"&\" (16 for a new monster)", "16",
       [](const Tables& t) {
         return alike(0, data::kMonsterCount - 1, [&](int m) { return number(monsters::roomTreasureRow(t, m) + 1); });
       }},
      {"a new scenario's ranks hold no gold: ranks with gold", "none",
       [](const Tables& t) {
         // `rank` counts from 1 to match the guide, and `rank - 1` is its row. A rank is listed as
         // soon as one of its gold entries has a chance above 0.
         return those(1, treasure::kRankCount, [&](int rank) {
           for (int gold = 1; gold <= treasure::kGoldCount; ++gold) {
             if (treasure::goldChance(t, rank - 1, gold) > 0) return true;
           }
           return false;
         });
       }},
      {"... and no item: ranks with a chance of an item", "none",
       [](const Tables& t) {
         return those(1, treasure::kRankCount, [&](int rank) {
           // Rows before `kFirstChestRow` have a single item line, the later ones `kItemCount`
           // lines. Asking an early row for more would read lines it doesn't have.
           const int lines = rank - 1 < treasure::kFirstChestRow ? 1 : treasure::kItemCount;
           for (int line = 1; line <= lines; ++line) {
             if (treasure::itemChance(t, rank - 1, line) > 0) return true;
           }
           return false;
         });
       }},
      {"but the first item line of every rank names item 2", "2",
       [](const Tables& t) {
         return alike(0, treasure::kRankCount - 1, [&](int row) { return number(treasure::itemLowest(t, row, 1)); });
       }},
      {"Unidentified names are on, for items", "on",
       [](const Tables& t) { return settings::itemsShowTrueNames(t) ? "off" : "on"; }},
      {"... and for monsters", "on", [](const Tables& t) { return settings::monstersShowTrueNames(t) ? "off" : "on"; }},
      {"every item's ... names, the true and the unidentified one, are empty: items named", "1",
       [](const Tables& t) {
         // Either name is enough to list the item. Items are indexed by their own number from 1,
         // whereas monsters, classes and races below need `- 1`.
         return those(1, data::kItemCount, [&](int i) {
           return named(t.ItemNames(i, items::kTrueName)) || named(t.ItemNames(i, items::kUnidentifiedName));
         });
       }},
      {"(item 1 alone is \"Broken Item\")", "Broken Item",
       [](const Tables& t) { return t.ItemNames(1, items::kTrueName); }},
      {"every ... monster's names ... are empty: monsters named", "none",
       [](const Tables& t) {
         return those(1, data::kMonsterCount, [&](int m) {
           return named(t.MonsterNames(m - 1, monsters::kTrueName)) ||
                  named(t.MonsterNames(m - 1, monsters::kUnidentifiedName));
         });
       }},
      {"Four classes are in use (classes 1-4 ...)", "1, 2, 3, 4",
       [](const Tables& t) { return those(1, data::kClassCount, [&](int c) { return classes::inUse(t, c - 1); }); }},
      {"(classes 1-4: fighting, holy spells, magic spells, thief skill)",
       "fighting, holy spells, magic spells, thief skill",
       [](const Tables& t) {
         std::string all;
         // Classes come in ascending order, so the text also fixes which class has which skill:
         // swapping two of them would fail although the same four skills are present.
         for (const int c : classesInUse(t)) all += (all.empty() ? "" : ", ") + skillOf(t, c);
         return all;
       }},
      {"and one race", "1",
       [](const Tables& t) { return those(1, data::kRaceCount, [&](int r) { return races::inUse(t, r - 1); }); }},
      {"all without names: classes named", "none",
       [](const Tables& t) { return those(1, data::kClassCount, [&](int c) { return named(t.ClassNames(c - 1)); }); }},
      {"all without names: races named", "none",
       [](const Tables& t) { return those(1, data::kRaceCount, [&](int r) { return named(t.RaceNames(r - 1)); }); }},
      {"every ability they ask ... at 1", "1",
       [](const Tables& t) {
         // Two levels of `alike`: the inner one reduces a class's abilities to one value, the
         // outer one compares the classes. If abilities differ within a class, the inner mismatch
         // text is passed up and shown.
         return alikeInUse(t, [&](int c) {
           return alike(1, data::kAbilityCount, [&](int a) { return number(classes::requiredAbility(t, c, a)); });
         });
       }},
      {"every ability they ... give at 1", "1",
       [](const Tables& t) {
         // Reads race 0 only, which is race 1 in the guide. The earlier fact that race 1 alone is
         // in use makes this enough.
         return alike(1, data::kAbilityCount, [&](int a) { return number(races::baseAbility(t, 0, a)); });
       }},
      {"one hit point for a new adventurer (a class's hit dice are \"D 1 + 0\")", "D 1 + 0",
       [](const Tables& t) {
         return alikeInUse(t, [&](int c) {
           // Written out here instead of through `dice`, because the guide's text has no count
           // before the D and keeps the "+ 0" that `dice` would drop.
           return "D " + number(classes::hpStartDie(t, c)) + " + " + number(classes::hpBaseConstant(t, c));
         });
       }},
      {"Every spell is switched off: spells in use", "none",
       [](const Tables& t) { return those(1, data::kSpellCount, [&](int s) { return spells::isInUse(t, s); }); }},
      {"Every spell is ... nameless: spells named", "none",
       [](const Tables& t) { return those(1, data::kSpellCount, [&](int s) { return named(t.SpellNames(s)); }); }},
      {"Every item's stock is 0: items stocked", "none",
       [](const Tables& t) {
         return those(1, data::kItemCount, [&](int i) { return items::initialStock(t, i) != 0; });
       }},
      {"and its price 0: items priced", "none",
       [](const Tables& t) { return those(1, data::kItemCount, [&](int i) { return items::price(t, i) != 0; }); }},
      {"Each floor's encounter settings name monsters 1 to 1 in all three categories (floor 1)", "1 to 1",
       [](const Tables& t) {
         // Categories and floors count from 1, but the monsters come back as rows from 0, so each
         // gets + 1. Only floor 1 is read, since the script makes a scenario with one floor.
         return alike(1, encounters::kCategoryCount, [&](int c) {
           return number(encounters::firstMonster(t, 1, c) + 1) + " to " + number(encounters::lastMonster(t, 1, c) + 1);
         });
       }},
      {"up to four groups (floor 1)", "4",
       [](const Tables& t) {
         return alike(1, encounters::kCategoryCount, [&](int c) { return number(encounters::mostGroups(t, 1, c)); });
       }},
      {"wandering monsters come at frequency 10", "10",
       [](const Tables& t) { return number(settings::wanderingMonsters(t)); }},
      {"A new monster is weak (level 1", "1",
       [](const Tables& t) {
         return alike(0, data::kMonsterCount - 1, [&](int m) { return number(monsters::level(t, m)); });
       }},
      {"1 D 1 + 1 hit points", "1 D 1 + 1",
       [](const Tables& t) {
         return alike(0, data::kMonsterCount - 1, [&](int m) {
           return dice(monsters::hitPointDice(t, m), monsters::hitPointFaces(t, m), monsters::hitPointConstant(t, m));
         });
       }},
      {"one attack", "1",
       [](const Tables& t) {
         return alike(0, data::kMonsterCount - 1, [&](int m) { return number(monsters::attackCount(t, m)); });
       }},
      {"of 1 D 1)", "1 D 1",
       [](const Tables& t) {
         return alike(0, data::kMonsterCount - 1, [&](int m) {
           // The last argument is the attack's number, counted from 1. New monsters have a single
           // attack, so attack 1 is the one that matters.
           return dice(monsters::attackDice(t, m, 1), monsters::attackFaces(t, m, 1),
                       monsters::attackConstant(t, m, 1));
         });
       }},
      {"and gives 1 experience point", "1",
       [](const Tables& t) {
         return alike(0, data::kMonsterCount - 1, [&](int m) { return number(monsters::experience(t, m)); });
       }},
      {"Friendly monsters come at a base rate of 50 %", "50 %",
       [](const Tables& t) { return number(settings::friendlyChance(t)) + " %"; }},
      {"and a negotiation succeeds at 100 %", "100 %",
       [](const Tables& t) { return number(settings::negotiationChance(t)) + " %"; }},
      {"The scenario has no name", "",
       [](const Tables& t) {
         const std::string name = t.TermTable(data::terms::kScenarioName);
         // A name of spaces alone is turned into "" to match the expected text, while a real one
         // is returned whole so that the failure shows it.
         return named(name) ? name : "";
       }},
      {"and shows no map while walking (map level)", "0",
       [](const Tables& t) { return number(items::mapDisplayLevel(t)); }},
      {"A test play enters floor 1 at (0, 0): the party's square", "(0, 0)",
       [](const Tables& t) { return "(" + number(data::party::x(t)) + ", " + number(data::party::y(t)) + ")"; }},
  };
  return facts;
}

TEST(TheEditingGuidesNewScenario, SetUpByHandStartsAsTheGuideSays) {
  const std::unique_ptr<Tables> t = made(kSetUpByHand);
  // One scenario serves all the facts, as they only read it. EXPECT_EQ doesn't stop the loop, so a
  // single run reports each default that no longer matches the guide.
  for (const Fact& fact : factsOfAScenarioSetUpByHand()) {
    EXPECT_EQ(fact.holds(*t), fact.says) << kGuide << fact.guide;
  }
}

TEST(TheEditingGuidesNewScenario, GeneratedStartsWithTheMessageTime777) {
  const std::unique_ptr<Tables> t = made(kGenerated);
  // The stored value is in hundredths of a box: 777 / 100 = 7.77, shown as its whole part 7. At
  // the message's figures a box lasts 0.3885 / 7.77 = 0.05 s. A scenario set up by hand holds 0 in
  // the same element, so the two ways of making one need separate checks.
  EXPECT_EQ(t->ShopStock(items::kSavedMessageTimeElement), 777)
      << kGuide
      << "A scenario starts with what its user file holds: ... 777 (7.77 boxes, a pause of 0.3885 s, shown as 7) "
         "when generated";
}

}  // namespace
}  // namespace tarno::editor
