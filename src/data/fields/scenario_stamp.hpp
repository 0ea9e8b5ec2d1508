/// What ties a scenario's files together and guards its editing: the elements
/// of `ScenarioStamp` and `ScenarioPin`.
#pragma once

namespace tarno::data::stamp {

// Elements of `ScenarioStamp`.
inline constexpr int kIdentity = 0;  ///< the scenario's four-digit identity number, plain in memory
inline constexpr int kPinUpper = 1;  ///< the PIN's upper four digits in their stored group, 0 for no PIN
inline constexpr int kPinLower = 2;  ///< the PIN's lower four digits in their stored group, 0 for no PIN

/// The one element of `ScenarioPin`: the editing PIN, up to eight digits, 0
/// for none; stored only through the two PIN groups of `ScenarioStamp`.
inline constexpr int kPin = 0;

}  // namespace tarno::data::stamp
