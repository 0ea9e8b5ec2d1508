/// The generated monsters: rows 0-239 of `MonsterTable` (monsters 1-240)
/// and their names, ten grades of 24 creatures. Rows 240-359 keep what
/// memory holds.
#pragma once

#include "core/random.hpp"
#include "data/tables.hpp"
#include "generator/choices.hpp"

namespace tarno::generator {

inline constexpr int kGeneratedMonsters = 240;
inline constexpr int kBaselineDrawsPerMonster = 10;
inline constexpr int kOverlayDrawsPerMonster = 3;

/// `MonsterNames` rows 0-239: the size word and the creature ("Mini
/// Goblin"), from row 144 on the creature and the title ("Goblin Prince");
/// the unidentified names empty.
void nameMonsters(data::Tables& t);

/// Rows 0-239 from the difficulty and ten draws a row.
void buildMonsters(data::Tables& t, Random& random, const Choices& choices);

/// The party overlay: doubled experience, groups, special abilities and
/// companions, three draws a row.
void overlayMonsters(data::Tables& t, Random& random);

}  // namespace tarno::generator
