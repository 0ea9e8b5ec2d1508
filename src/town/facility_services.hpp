/// The shared routines the facilities call: the member chooser and the
/// old-age test of the chosen member.
#pragma once

#include <optional>

#include "core/context.hpp"
#include "town/visit_parts.hpp"

namespace tarno::town {

/// The member chooser over the facility's frame; nothing when it is left.
std::optional<int> chooseFacilityMember(Context& ctx);

/// The old-age test of the member in the chosen slot (roster row
/// `pb::kCharacter`); whether it retired.
bool checkFacilityAge(Visit& v);

}  // namespace tarno::town
