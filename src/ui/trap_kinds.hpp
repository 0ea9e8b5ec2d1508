/// The list of the chest-trap kinds the scenario uses: on a cleared screen,
/// from row 3 down, each kind in use with its name at column 9 and a
/// sentence on what it does at column 39, then a wait for a key or a click.
/// The text is drawn in the colour in force when it is called.
#pragma once

#include <string>

#include "core/context.hpp"

namespace tarno::ui {

/// The sentence on what trap kind `kind` (0-14) does, in the scenario's words.
std::string trapKindSentence(const data::Tables& t, int kind);

/// Shows the list and waits; the caller draws its screen again afterwards.
void showTrapKinds(Context& ctx);

}  // namespace tarno::ui
