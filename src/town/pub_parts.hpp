/// What the pub's screen and its two pickers share: the waiting names as
/// plain names, the hint under the party and the tokens of name clicks.
#pragma once

#include <string_view>

#include "core/context.hpp"

namespace tarno::town {

/// The waiting names without their buttons and keys, each on its text row;
/// returns how many there are.
int drawWaitingNames(Context& ctx);

/// "名前クリックでデータ確認できます" under the party.
void drawNameHint(Context& ctx);

/// The key of waiting entry n (1-20) as a click area's key: "1"-"9", "A"-"K".
std::string_view waitingKeyText(int n);

}  // namespace tarno::town
