/// The spell engine: one call applies one cast that `ParameterBlock`
/// elements 11 and 12 describe, from its announcement to its exit, and may
/// leave a result code in element 11 for the caller.
#pragma once

#include <functional>

#include "core/context.hpp"

namespace tarno::magic {

/// The miracle routine a kind-15 cast hands over to, told whether the cast
/// is made in battle.
using MiracleRoutine = std::function<void(Context&, bool inBattle)>;

void castSpell(Context& ctx, const MiracleRoutine& miracle);

}  // namespace tarno::magic
