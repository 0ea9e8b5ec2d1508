/// A sub-menu of rules: a question, a panel of numbered rules with their
/// values and a way back last, and the editor each rule runs. Each menu is
/// data (its rows and its editors); this runs any of them.
#pragma once

#include <span>
#include <vector>

#include "core/context.hpp"
#include "editor/system/dialog_kit.hpp"
#include "editor/system/system_state.hpp"

namespace tarno::editor::system {

/// The editor of one rule: it shows its own screen and stores the value chosen.
using RuleEditor = void (*)(Context& ctx, SystemState& state);

/// Clears the screen, asks "どれにしますか ?" at (29, `questionRow`), draws
/// `rows` (the rules in order, then the way back) and waits for a rule's key
/// or a click in its band. A rule chosen by key sets `chosenByKey`, by click
/// clears it, and runs its editor from `editors` (one per rule, in order).
/// Returns false where the way back was chosen (`chosenByKey` left as it was).
bool runRuleMenu(Context& ctx, SystemState& state, int questionRow, std::span<const PanelRow> rows,
                 std::span<const RuleEditor> editors);

}  // namespace tarno::editor::system
