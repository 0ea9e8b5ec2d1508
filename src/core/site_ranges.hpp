/// The numbers each module may give its error sites. The unrecoverable-error
/// screen shows the number of the statement that raised an error: a step's
/// value or a finer site a module names. Each module takes its numbers from
/// its own range below, and each step enum or site list inside a module from
/// its own sub-range, so that no two statements share one. A step enum holds
/// its first and last value to its sub-range with `keepsTo`; a new module or
/// a new step enum adds its range here, where the compiler checks that no
/// two ranges overlap.
#pragma once

#include <array>
#include <cstddef>

namespace tarno::sites {

struct Range {
  int first;
  int last;
  constexpr bool holds(int n) const { return n >= first && n <= last; }
  constexpr bool holds(Range r) const { return holds(r.first) && holds(r.last) && r.first <= r.last; }
};

/// True when the step enum's first and last values lie in `range`; every step
/// enum states it in a static_assert beside the enum.
template <class Step>
constexpr bool keepsTo(Range range, Step first, Step last) {
  return range.holds(static_cast<int>(first)) && range.holds(static_cast<int>(last));
}

/// The fixed site numbers the error handlers test by value (the loader's
/// 73-99 in load/load_run.hpp); a module that adds one checks it is free.
inline constexpr Range kNamedSites{1, 999};
inline constexpr Range kShell{1001, 1099};
inline constexpr Range kLoad{1101, 1199};
inline constexpr Range kDungeon{1201, 1399};
inline constexpr Range kBattle{1401, 1599};
inline constexpr Range kMagic{1601, 1699};
inline constexpr Range kCharacter{1701, 1799};
inline constexpr Range kTown{1801, 1899};
inline constexpr Range kTraining{1901, 1999};
inline constexpr Range kEditor{2001, 2499};
inline constexpr Range kGenerator{2501, 2599};
/// The file readers' own steps: no error screen shows them, but they stay
/// apart from every other step all the same.
inline constexpr Range kData{2601, 2699};

inline constexpr std::array kAll{kNamedSites, kShell,    kLoad,   kDungeon,  kBattle, kMagic,
                                 kCharacter,  kTown,     kTraining, kEditor, kGenerator, kData};

// --- the sub-ranges: one per step enum or site list ---
inline constexpr Range kShellSteps{1001, 1049};  ///< shell/state.hpp
inline constexpr Range kLoadSteps{1101, 1149};   ///< load/load_run.hpp
inline constexpr Range kDungeonWalk{1201, 1299};  ///< dungeon/walk.hpp
inline constexpr Range kBattleSteps{1401, 1449};     ///< battle/fight.hpp
inline constexpr Range kBattleCommands{1451, 1469};  ///< battle/command_phase.hpp
inline constexpr Range kBattleMonsters{1471, 1499};  ///< battle/monster_tactics/plans.cpp
inline constexpr Range kBattleChest{1501, 1529};     ///< battle/chest/chest.hpp
inline constexpr Range kBattleCasting{1531, 1569};   ///< battle/spell_choice.hpp
inline constexpr Range kMagicSpells{1601, 1629};     ///< the spell engine and the spellbook
inline constexpr Range kMagicReference{1631, 1639};  ///< magic/reference.hpp
inline constexpr Range kMagicEffects{1641, 1679};    ///< the spells' effects
inline constexpr Range kMagicMiracles{1681, 1699};
inline constexpr Range kCharacterScreen{1701, 1759};  ///< the character sheet and screen
inline constexpr Range kCharacterWeapons{1761, 1799};  ///< the weapon choice
inline constexpr Range kTownPub{1801, 1819};
inline constexpr Range kTownShop{1821, 1839};
inline constexpr Range kTownInn{1841, 1859};
inline constexpr Range kTownTemple{1861, 1879};
inline constexpr Range kTownCastle{1881, 1899};
inline constexpr Range kTrainingGrounds{1901, 1999};  ///< training/train_steps.hpp, the rules pages too
inline constexpr Range kEditorFrame{2001, 2039};    ///< editor/frame.hpp
inline constexpr Range kEditorOpening{2041, 2059};  ///< editor/frame.hpp, the opening's steps
inline constexpr Range kEditorCharacter{2061, 2099};
inline constexpr Range kEditorMap{2101, 2199};  ///< the map editor and its events
inline constexpr Range kEditorSystemRules{2201, 2239};  ///< editor/system/system_steps.hpp
inline constexpr Range kEditorClasses{2241, 2264};      ///< editor/classes_races/class_steps.hpp
inline constexpr Range kEditorAbilities{2265, 2274};    ///< editor/classes_races/ability_steps.hpp
inline constexpr Range kEditorRaces{2275, 2286};        ///< editor/classes_races/race_steps.hpp
inline constexpr Range kEditorAlignmentsSexes{2287, 2299};  ///< editor/classes_races/align_sex_steps.hpp
inline constexpr Range kEditorMonster{2301, 2349};
inline constexpr Range kEditorMonsterSteps{2301, 2329};  ///< editor/monster/monster_editor.hpp
inline constexpr Range kEditorMonsterCorrosion{2331, 2339};  ///< editor/monster/corrosion.hpp
inline constexpr Range kEditorItem{2351, 2399};
inline constexpr Range kEditorSpell{2401, 2449};
inline constexpr Range kEditorChestTraps{2451, 2459};     ///< editor/treasure/chest_traps.hpp
inline constexpr Range kEditorTreasureRanks{2460, 2469};  ///< editor/treasure/treasure_ranks.hpp
inline constexpr Range kEditorEncounters{2470, 2479};     ///< editor/treasure/encounters.hpp
inline constexpr Range kEditorFacilities{2480, 2489};  ///< editor/treasure/facility_steps.hpp
inline constexpr Range kEditorInspector{2490, 2499};  ///< editor/treasure/inspector_steps.hpp
inline constexpr Range kGeneratorCarver{2501, 2529};  ///< generator/floor_carver.hpp
inline constexpr Range kDataFloorStore{2601, 2619};   ///< data/files/floor_store.cpp
inline constexpr Range kDataScenarioRead{2621, 2639};  ///< data/files/editor_readers.cpp
inline constexpr Range kDataFloorRead{2641, 2659};     ///< data/files/editor_readers.cpp

/// Each sub-range with the module range that must hold it.
struct Part {
  Range module;
  Range part;
};
inline constexpr std::array kParts{
    Part{kShell, kShellSteps},          Part{kLoad, kLoadSteps},
    Part{kDungeon, kDungeonWalk},       Part{kBattle, kBattleSteps},
    Part{kBattle, kBattleCommands},     Part{kBattle, kBattleMonsters},
    Part{kBattle, kBattleChest},        Part{kBattle, kBattleCasting},
    Part{kMagic, kMagicSpells},         Part{kMagic, kMagicReference},
    Part{kMagic, kMagicEffects},
    Part{kMagic, kMagicMiracles},       Part{kCharacter, kCharacterScreen},
    Part{kCharacter, kCharacterWeapons}, Part{kTown, kTownPub},
    Part{kTown, kTownShop},             Part{kTown, kTownInn},
    Part{kTown, kTownTemple},           Part{kTown, kTownCastle},
    Part{kTraining, kTrainingGrounds},
    Part{kEditor, kEditorFrame},        Part{kEditor, kEditorOpening},
    Part{kEditor, kEditorCharacter},    Part{kEditor, kEditorMap},
    Part{kEditor, kEditorSystemRules},  Part{kEditor, kEditorClasses},
    Part{kEditor, kEditorAbilities},    Part{kEditor, kEditorRaces},
    Part{kEditor, kEditorAlignmentsSexes},
    Part{kEditorMonster, kEditorMonsterSteps}, Part{kEditorMonster, kEditorMonsterCorrosion},
    Part{kEditor, kEditorItem},         Part{kEditor, kEditorSpell},
    Part{kEditor, kEditorChestTraps},   Part{kEditor, kEditorTreasureRanks},
    Part{kEditor, kEditorEncounters},
    Part{kEditor, kEditorFacilities},
    Part{kEditor, kEditorInspector},
    Part{kGenerator, kGeneratorCarver}, Part{kData, kDataFloorStore},
    Part{kData, kDataScenarioRead},     Part{kData, kDataFloorRead},
};

constexpr bool inOrderWithoutOverlap() {
  for (std::size_t i = 1; i < kAll.size(); ++i) {
    if (kAll[i].first <= kAll[i - 1].last || kAll[i].first > kAll[i].last) return false;
  }
  return true;
}
static_assert(inOrderWithoutOverlap(), "the modules' site ranges overlap");

constexpr bool partsInTheirModulesWithoutOverlap() {
  for (std::size_t i = 0; i < kParts.size(); ++i) {
    if (!kParts[i].module.holds(kParts[i].part)) return false;
    for (std::size_t j = 0; j < i; ++j) {
      if (kParts[i].part.first <= kParts[j].part.last && kParts[j].part.first <= kParts[i].part.last) return false;
    }
  }
  return true;
}
static_assert(partsInTheirModulesWithoutOverlap(), "a sub-range leaves its module's range or overlaps another");

}  // namespace tarno::sites
