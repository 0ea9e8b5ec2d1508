/// The miracles: the 38 effects a miracle spell or an item's power may
/// bring about, numbered 1-38 throughout the program (the battle's menu, the
/// miracles themselves, an item's power and the editors' list), and the one
/// rule of which of them the scenario's settings let happen.
#pragma once

#include "data/tables.hpp"

namespace tarno::data::miracles {

inline constexpr int kCount = 38;

inline constexpr int kLastTermMiracle = 10;   ///< 1-10 are worded from the terms
inline constexpr int kFirstAbility = 11;      ///< 11-18 raise ability 1-8
inline constexpr int kLastAbility = 18;
inline constexpr int kFirstClass = 19;        ///< 19-33 change to class 0-14
inline constexpr int kLastClass = 33;
inline constexpr int kFirstClassGroup = 34;   ///< 34-36 change to a class of one, two or three skills
inline constexpr int kLastClassGroup = 36;
inline constexpr int kCasterDies = 37;
inline constexpr int kCasterLost = 38;

/// Whether miracle 1-38 acts on a battle: 1 (every monster gone), 2 (the
/// party's armour class lowered) and 6 (the monsters' spells cancelled).
/// An item's power, used outside a battle, never works them.
bool actsOnBattle(int miracle);

/// Whether miracle 1-38 may happen: 1-10, 37 and 38 always; no class change
/// while the spells are split into branches; 11-18 while the ability is
/// switched on; 19-33 while the class is in use; 34-36 while a class of the
/// group is. It reads only the settings and the classes' use digits.
bool available(const Tables& t, int miracle);

}  // namespace tarno::data::miracles
