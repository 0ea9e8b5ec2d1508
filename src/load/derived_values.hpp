/// The values derived after a load: the user's settings that the user file
/// carries in cells of other tables, the corrections of values that older
/// scenarios store in an outdated form, and the ability scale.
#pragma once

#include "core/context.hpp"
#include "load/load_run.hpp"

namespace tarno::load {

/// Sets the message time, the display settings and the ability scale in
/// `ParameterBlock`, corrects older values in place, and goes on to the
/// floor files.
LoadStep setDerivedValues(Context& ctx);

/// The ability scale: the normal ability maximum of the rules when it is
/// absolute (below 40) or the scenario has no races; else the second largest
/// race base value of the races in use plus (that maximum − 50).
int abilityScale(const data::Tables& t);

}  // namespace tarno::load
