/// The numbers each module may give its error sites. The unrecoverable-error
/// screen shows the number of the statement that raised an error: a step's
/// value or a finer site a module names. Each module takes its numbers from
/// its own range below so that no two statements share one; a new module
/// adds its range here.
#pragma once

#include <array>

namespace tarno::sites {

struct Range {
  int first;
  int last;
  constexpr bool holds(int n) const { return n >= first && n <= last; }
};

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

/// The editor's modules share its range: the map editor's steps take this
/// part of it.
inline constexpr Range kMapEditor{2301, 2399};
static_assert(kEditor.holds(kMapEditor.first) && kEditor.holds(kMapEditor.last), "the map editor leaves the editor's range");

inline constexpr std::array kAll{kNamedSites, kShell,     kLoad,  kDungeon, kBattle,   kMagic,
                                 kCharacter,  kTown,      kTraining, kEditor, kGenerator};

constexpr bool inOrderWithoutOverlap() {
  for (std::size_t i = 1; i < kAll.size(); ++i) {
    if (kAll[i].first <= kAll[i - 1].last || kAll[i].first > kAll[i].last) return false;
  }
  return true;
}
static_assert(inOrderWithoutOverlap(), "the modules' site ranges overlap");

}  // namespace tarno::sites
