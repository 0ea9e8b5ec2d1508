/// The effect-kind choice's rules, apart from any screen: which kind a key
/// or a click chooses, which kind is refused, and which chain of dialogs
/// sets a kind's parameters.
#pragma once

#include <optional>
#include <string_view>

#include "data/tables.hpp"
#include "editor/spell/spell_rules.hpp"

namespace tarno::editor::spell {

inline constexpr int kEffectKinds = 18;

/// The kind a click chooses: the row of the box (from x 387, y 18-341; no
/// right bound) it falls in.
std::optional<int> effectKindOfClick(int x, int y);
/// The kind a key chooses: "1"-"9", "A"-"I" in either case for 10-18.
std::optional<int> effectKindOfKey(std::string_view key);

/// Holy kind 13 is refused while the scenario's monsters show their true
/// names: there is nothing to identify.
bool effectKindRefused(const data::Tables& t, School school, int kind);

/// The chain that sets a kind's parameters.
enum class EffectChain {
  PartyTarget,    ///< holy 1-5: the party target, then the kind's dialogs
  MonsterTarget,  ///< holy 6-12: the monster target, then the kind's dialogs
  Identify,       ///< holy 13: all monsters, then the identification's duration
  MagicTarget,    ///< magic 1-9: the monster target, then the kind's dialogs
  PartyMagic,     ///< magic 10-13: the party target, then the amount
  Rates,          ///< holy 14 and 17, magic 18: the rates on the small pad
  Light,          ///< holy 16: nature, duration and reach
  Position,       ///< magic 17: what is shown and for how long
  SpecialMovement,  ///< magic 16: flying or invisible, steps, ending
  Miracle,        ///< kind 15 of either school: the mode, then the miracles
  NoParameters,   ///< holy 18, magic 14: fields 3-5 become 0
};
EffectChain chainOf(School school, int kind);

/// The kind's name as the school's legend shows it (CP932).
std::string effectKindName(School school, int kind);

}  // namespace tarno::editor::spell
