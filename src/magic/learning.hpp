/// Spell learning: after a level is reached an adventurer may learn spells of
/// both schools by chance, and the spell points are brought up to the level.
/// The same rule recounts the points after a level drain or its restoration,
/// without learning. It only ever adds known spells and never lowers a
/// maximum or the points left.
#pragma once

#include <array>
#include <vector>

#include "core/context.hpp"
#include "core/random.hpp"
#include "data/tables.hpp"
#include "magic/spellbook_list.hpp"

namespace tarno::magic {

enum class LearnMode { Learn, RecountOnly };

/// The adventurer's branch within one school when the scenario divides the
/// schools: open only to the spells of branch 0, or to those of `branch`
/// as well.
struct Branch {
  bool commonOnly;
  int branch;  ///< 1-3 (a hand-edited digit may give another, which no spell holds)
};
Branch adventurerBranch(const data::Tables& t, int row, School school);

/// What one call changed.
struct Learning {
  std::vector<int> learnt;      ///< the spells newly known, holy first, by rising number
  std::array<long, 4> points;   ///< `CharacterCounters` 2-5 after the call
};

/// Learns for level `level` (or only recounts) for roster row `row`: the
/// holy school, then the magic one. Draws once from `random` for every
/// spell that passes the tests before the draw, known or not.
Learning learnSpells(data::Tables& t, Random& random, int row, int level, LearnMode mode);

/// The routine behind the spell routines' `learn`. In: `pb::kCharacter` the
/// row, `pb::kSpellOrItem` the level, `pb::kRecountOnly` (1 recount, anything
/// else learn). Puts the cursor at (23, 17) under the random level-up rule,
/// else at (23, 19), and tells there, in the current colour, that a spell
/// was learnt; it waits for nothing.
void learnRoutine(Context& ctx);

}  // namespace tarno::magic
