/// The alignment and sex settings' screens, each a step that returns the
/// step to go on at: the alignment question and its menu, the sex question,
/// its choice and the two pages of the sexes' modifiers. The degree prompt
/// and the value rows are calls inside their steps.
#pragma once

#include "core/context.hpp"
#include "core/site_ranges.hpp"
#include "editor/system/system_state.hpp"

namespace tarno::editor::classes_races {

enum class AlignSexStep {
  AlignQuestion = sites::kEditorAlignmentsSexes.first,  ///< "善悪の性格を使用しますか ?"
  AlignMenu,     ///< the mixing switch and the two degrees
  SexQuestion,   ///< "性別を使用しますか  ?"
  SexMenu,       ///< the ability or the crisis-avoidance modifiers
  SexAbilities,  ///< the sexes' ability modifiers, until "0"
  SexCrisis,     ///< the sexes' crisis-avoidance modifiers, until "0"
  Left = 0,      ///< back to the system editor's menu
};
static_assert(sites::keepsTo(sites::kEditorAlignmentsSexes, AlignSexStep::AlignQuestion, AlignSexStep::SexCrisis),
              "the alignment and sex settings' steps keep to their site range");

// --- alignment_screens.cpp ---
AlignSexStep alignmentQuestion(Context& ctx);
AlignSexStep alignmentMenu(Context& ctx, const system::SystemState& state);

// --- sex_screens.cpp ---
AlignSexStep sexQuestion(Context& ctx);
AlignSexStep sexMenu(Context& ctx);
AlignSexStep sexAbilities(Context& ctx);
AlignSexStep sexCrisis(Context& ctx);

}  // namespace tarno::editor::classes_races
