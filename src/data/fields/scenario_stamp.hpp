/// The scenario's identity and its editing PIN: the elements of
/// `ScenarioStamp` and the one element of `ScenarioPin`. The identity number
/// is drawn when the scenario is created and ties its user and floor files
/// to it; the PIN lives in `ScenarioPin` while the editor runs and is stored
/// only through the two groups of `ScenarioStamp`.
#pragma once

namespace tarno::data::stamp {

/// Elements of `ScenarioStamp`.
inline constexpr int kIdentity = 0;   ///< the scenario's identity number, plain in memory
inline constexpr int kPinUpper = 1;   ///< the upper four digits of the PIN as stored (0 without a PIN)
inline constexpr int kPinLower = 2;   ///< the lower four digits of the PIN as stored

/// `ScenarioPin`'s element: the editing PIN, 0 for none.
inline constexpr int kPin = 0;

}  // namespace tarno::data::stamp
