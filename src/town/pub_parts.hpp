/// What the pub's screen and its two pickers share: the waiting names as
/// plain names, the hint under the party and the tokens of name clicks.
#pragma once

#include "core/context.hpp"

namespace tarno::town {

/// The waiting names without their buttons and keys, each on its text row;
/// returns how many there are.
int drawWaitingNames(Context& ctx);

/// "名前クリックでデータ確認できます" under the party.
void drawNameHint(Context& ctx);

}  // namespace tarno::town
