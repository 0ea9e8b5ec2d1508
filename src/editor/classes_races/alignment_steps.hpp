/// The alignment settings' screens, each a step that returns the step to go
/// on at: the alignment question and the alignment menu with its degree
/// prompts. Every way out ends at the system editor's menu.
#pragma once

#include <optional>

#include "core/context.hpp"
#include "core/site_ranges.hpp"
#include "editor/system/system_state.hpp"

namespace tarno::editor::classes_races {

enum class AlignSexStep {
  AlignQuestion = sites::kEditorAlignmentsSexes.first,  ///< "善悪の性格を使用しますか ?"
  AlignMenu,                                            ///< the mixing switch and the two degrees
  Left = 0,                                             ///< back to the system editor's menu
};
static_assert(sites::keepsTo(sites::kEditorAlignmentsSexes, AlignSexStep::AlignQuestion, AlignSexStep::AlignMenu),
              "the alignment settings' steps keep to their site range");

/// The alignment question's answer a click gives over the band y 160-236:
/// x up to 320 yes, 321-480 no, from 481 back.
enum class AlignAnswer { Yes, No, Back };
std::optional<AlignAnswer> alignAnswerAt(int x, int y);
/// The alignment menu's item a click chooses: 1-3, 0 back.
std::optional<int> alignItemAt(int x, int y);

/// Runs the alignment settings from their question until a way out.
void editAlignments(Context& ctx, system::SystemState& state);

}  // namespace tarno::editor::classes_races
