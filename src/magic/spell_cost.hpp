/// The price of one cast, taken from the caster after the caster chose it.
#pragma once

#include "core/context.hpp"

namespace tarno::magic {

/// Takes the cost of a cast from the caster. In: `pb::kCharacter` the
/// caster's roster row, `pb::kSpellOrItem` the spell (1-80; 1-40 holy, 41-80 magic).
/// Under the point system only the spell's point cost is taken. Under the
/// per-level counts one cast of the spell's level is taken, then the spell's
/// cost code may make the caster forget it and lose a level; a caster left
/// below level 1 is lost, with no experience. Whether the caster can pay is
/// the caller's test: a level whose count is already 0, or points below the
/// cost, stay at 0 rather than borrowing from another level.
void payForCast(Context& ctx);

}  // namespace tarno::magic
