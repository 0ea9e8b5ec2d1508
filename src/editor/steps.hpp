/// The editor's steps, each a screen or a piece of work that returns the
/// step to continue at (see frame.hpp).
#pragma once

#include "core/context.hpp"
#include "editor/frame.hpp"

namespace tarno::editor {

// --- a new scenario (new_scenario_steps.cpp) ---
/// "作成するシナリオは ?": the 35 named slots, used ones and those not
/// available refused; "0" or "戻る" leaves with code 4.
EditorStep slotGrid(Context& ctx, EditorRun& run);
/// The type of the new scenario; there is no way back.
EditorStep newType(Context& ctx, EditorRun& run);
/// The generator's run for the type chosen, then the slot is recorded.
EditorStep generate(Context& ctx, EditorRun& run, const ScenarioGenerator& generator);
/// "どちらにしますか ?" after the generator: play it (code 1), or modify it.
EditorStep afterGenerate(Context& ctx);
/// "迷宮は地下何階までですか ?" for a scenario made by hand.
EditorStep depthScreen(Context& ctx, EditorRun& run);
/// The PIN (asked again until it can be held) and the default tables.
EditorStep newBuild(Context& ctx, EditorRun& run);
/// The new scenario's system and user files.
EditorStep firstSave(Context& ctx);
/// One empty floor file per floor, from `run.nextFloor` on; then the slot
/// is recorded and the main menu opens.
EditorStep firstFloors(Context& ctx, EditorRun& run);

// --- the opening of an existing scenario (opening.cpp) ---
/// The slot's system and user files read under the loading box; a missing
/// file leads to a new scenario in the same slot, on start-up tables.
EditorStep opening(Context& ctx, EditorRun& run);
/// "暗証番号は ?  " when the scenario has a PIN: one attempt; a wrong answer
/// puts the tables back to their start-up contents and leaves with code 4.
EditorStep pinGate(Context& ctx, EditorRun& run);
/// The scramble taken off; on to the main menu when the files belong
/// together.
EditorStep postLoad(Context& ctx, EditorRun& run);
/// "  ＤＡＴＡが違います  " for a second, then the slot grid.
EditorStep badData(Context& ctx);

// --- the PIN change (pin_change.cpp) ---
/// The notice and "暗証番号は ?  ", asked again until the answer can be
/// held; the PIN goes into the tables.
EditorStep pinChange(Context& ctx);
/// The system and user files written with the new PIN; then the main menu.
EditorStep pinChangeSave(Context& ctx);

// --- the main menu and what it leads to (main_menu.cpp) ---
EditorStep mainMenu(Context& ctx, EditorRun& run);
/// The test play without saving: code 99.
EditorStep testPlayWithoutSaving(Context& ctx);
/// "どうしますか ?" after a floor: another floor, or the main menu.
EditorStep mapDone(Context& ctx);

// --- the roster (roster.cpp) ---
/// "誰を変更しますか ?": the character editor for a registered row, the
/// party's position, or "0" back to the main menu.
EditorStep rosterEditor(Context& ctx);

// --- the end of editing (end_menu.cpp) ---
EditorStep endSave(Context& ctx, EditorRun& run);
EditorStep endMenu(Context& ctx);

// --- a floor that has no file (map_create.cpp) ---
EditorStep mapCreate(Context& ctx);
EditorStep mapCreateWrite(Context& ctx, EditorRun& run);

}  // namespace tarno::editor
