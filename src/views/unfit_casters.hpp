/// A lasting party effect bound to a caster (the light, the protection, the
/// identification) ends as soon as a view finds its caster unable to act.
/// Both dungeon views do this before they decide how far the party sees.
#pragma once

#include "data/tables.hpp"

namespace tarno::views {

/// Whether the timed light ends together with a light bound to an unfit caster.
enum class TimedLight : bool { kGoesOn, kEndsToo };

/// The best dark vision among the party's fit members. On the way it ends
/// every effect in force whose caster is an unfit member; an element of 0
/// holds no effect and so names no caster. A protection that ends also
/// takes every member's protection bonus.
int darkVisionEndingUnfitCasters(data::Tables& t, TimedLight timedLight);

}  // namespace tarno::views
