/// What ties a scenario's files together and guards its editing: the elements
/// of `ScenarioStamp` and `ScenarioPin`.
#pragma once

#include "core/numbers.hpp"
#include "core/random.hpp"

namespace tarno::data::stamp {

// Elements of `ScenarioStamp`.
inline constexpr int kIdentity = 0;  ///< the scenario's four-digit identity number, plain in memory
inline constexpr int kPinUpper = 1;  ///< the PIN's upper four digits in their stored group, 0 for no PIN
inline constexpr int kPinLower = 2;  ///< the PIN's lower four digits in their stored group, 0 for no PIN

/// The one element of `ScenarioPin`: the editing PIN, up to eight digits, 0
/// for none; stored only through the two PIN groups of `ScenarioStamp`.
inline constexpr int kPin = 0;

/// A fresh identity number for a new scenario, 1000-9999: one draw, its
/// exact product with the 9000 numbers taken whole.
inline int drawIdentity(Random& random) { return 1000 + num::intFloor(static_cast<double>(random.next()) * 9000); }

}  // namespace tarno::data::stamp
