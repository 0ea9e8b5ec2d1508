/// The race editor's screens, each a step that returns the step to go on
/// at: the race-use question, the race choice, the item menu and its items.
/// Every item goes back to the item menu of the same race.
#pragma once

#include <optional>

#include "core/context.hpp"
#include "core/site_ranges.hpp"
#include "editor/system/system_state.hpp"

namespace tarno::editor::classes_races {

enum class RaceStep {
  Question = sites::kEditorRaces.first,  ///< "種族を使用しますか ?"
  Choice,                                ///< "どの種族を変更しますか ?"
  Menu,                                  ///< the items of the race being edited
  Use,
  Name,
  Bases,
  LifeSpan,
  DarkVision,
  CarryingPower,
  SavingThrows,
  Left = 0,  ///< back to the system editor's menu
};
static_assert(sites::keepsTo(sites::kEditorRaces, RaceStep::Question, RaceStep::SavingThrows),
              "the race editor's steps keep to their site range");

/// The race table on rows 0-18: headings, and every race's values; with
/// the mark set, the other races' names in colour 1.
void drawRaceTable(Context& ctx, const system::SystemState& state);

/// The race choice's row a click falls on: 0-7 a race, 8 back.
std::optional<int> raceRowAt(int x, int y);
/// The item 1-7 of the item menu whose area holds a click, 0 the way back.
std::optional<int> raceItemAt(int x, int y);

// --- race_frame.cpp ---
RaceStep raceQuestion(Context& ctx);
RaceStep raceChoice(Context& ctx, system::SystemState& state);
RaceStep raceMenu(Context& ctx, system::SystemState& state);
RaceStep raceUse(Context& ctx, system::SystemState& state);
RaceStep raceName(Context& ctx, const system::SystemState& state);

// --- race_bases.cpp ---
RaceStep raceBases(Context& ctx, system::SystemState& state);

// --- race_items.cpp ---
RaceStep raceLifeSpan(Context& ctx, const system::SystemState& state);
RaceStep raceDarkVision(Context& ctx, const system::SystemState& state);
RaceStep raceCarryingPower(Context& ctx, const system::SystemState& state);
/// The values the dark vision (up to 2) and carrying power (up to 4)
/// buttons give for a click's x.
std::optional<int> visionAt(int x, int y);
std::optional<int> carryingAt(int x, int y);

// --- saving_throws.cpp ---
RaceStep raceSavingThrowsItem(Context& ctx, system::SystemState& state);

}  // namespace tarno::editor::classes_races
