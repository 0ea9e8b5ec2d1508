/*
 * Runs the map editor as a chain of steps, in which the function behind a step returns the step to
 * run next, until Left ends the chain. runMapEditor gives drive the step runner and the error
 * handler, notes each step as it starts, and turns the last one into the caller's outcome.
 */
#include "editor/map/map_editor.hpp"

#include "core/flow.hpp"
#include "editor/map/steps.hpp"

namespace tarno::editor::map {
namespace {

MapStep runStep(Context& ctx, EditorRun& run, const EditorServices& services, MapStep step) {
  MapState& state = run.map;
  switch (step) {
    case MapStep::FloorChoice: return floorChoice(ctx, state);
    case MapStep::CreateEveryFloor: return createEveryFloor(ctx, services);
    case MapStep::LoadFloor: return loadFloor(ctx, state);
    case MapStep::ModeChoice: return modeChoice(ctx, state, true);
    case MapStep::ModePanel: return modeChoice(ctx, state, false);
    case MapStep::WallMode: return wallMode(ctx, state);
    case MapStep::RoomMode: return roomMode(ctx, state);
    case MapStep::EventMode: return eventMode(ctx, state);
    case MapStep::FloorProps: return floorProps(ctx, state);
    case MapStep::FloorWrite: return floorWrite(ctx, state);
    case MapStep::ScenarioWrite: return scenarioWrite(ctx);
    // These do no work: they run as steps so that runMapEditor can note which one came last before
    // they all merge into Left.
    case MapStep::LeaveToMenu:
    case MapStep::LeaveFloorDone:
    case MapStep::LeaveMissingFloor:
    case MapStep::LeaveProgramEnd:
    case MapStep::Left: return MapStep::Left;
    // A new MapStep value without a case of its own lands here silently.
    default: return eventStep(ctx, state, step);
  }
}

MapOutcome outcomeOf(MapStep last) {
  switch (last) {
    case MapStep::LeaveToMenu: return MapOutcome::Menu;
    case MapStep::LeaveFloorDone: return MapOutcome::FloorDone;
    case MapStep::LeaveMissingFloor: return MapOutcome::MissingFloor;
    default: return MapOutcome::ProgramEnd;
  }
}

}  // namespace

MapStep resumeAfter(Context& ctx, EditorRun& run, const RuntimeError& error, MapStep failed) {
  // Repeat starts the failed step again from its beginning; any other answer leaves by way of
  // LeaveProgramEnd, which outcomeOf turns into ProgramEnd.
  return reportEditorError(ctx, run, error) == Recovery::Repeat ? failed : MapStep::LeaveProgramEnd;
}

MapOutcome runMapEditor(Context& ctx, EditorRun& run, const EditorServices& services, MapStep first) {
  MapStep current = first;
  MapStep last = MapStep::LeaveProgramEnd;
  drive(
      first, MapStep::Left,
      [&](MapStep step) {
        current = step;
        last = step;
        return runStep(ctx, run, services, step);
      },
      [&](const RuntimeError& error) -> std::optional<MapStep> { return resumeAfter(ctx, run, error, current); });
  return outcomeOf(last);
}

}  // namespace tarno::editor::map
