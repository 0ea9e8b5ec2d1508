/// The program's first menu: play a scenario, create one, modify one, or
/// quit. Each entry draws the whole screen anew; the choice is handed on in
/// `pb::kModeAndReturnCode` (1 play, 2 create, 3 modify).
#pragma once

#include "core/context.hpp"
#include "shell/state.hpp"

namespace tarno::shell {

/// Shows the menu and waits for a valid choice by key ("0"-"3") or by a click
/// on a button; anything else starts the wait again.
Step topMenu(Context& ctx);

}  // namespace tarno::shell
