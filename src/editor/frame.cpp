/*
 * Runs the scenario editor as a chain of steps, each returning the next, until one returns `Left`.
 * `runEditor` makes fresh work values and `driveEditor` feeds each step to `runStep`, which calls
 * the screen behind it. A run-time error thrown by a step goes to the error handler, whose answer
 * becomes the next step. The steps share the tables in the context and the one `EditorRun`. At the
 * end `outcomeOf` turns the end flag and the return code in the parameter block into the answer
 * for the shell.
 */
#include "editor/frame.hpp"

#include "core/flow.hpp"
#include "data/parameter_block.hpp"
#include "data/tables.hpp"
#include "editor/error_handler.hpp"
#include "editor/item/item_editor.hpp"
#include "editor/map/map_editor.hpp"
#include "editor/monster/monster_editor.hpp"
#include "editor/steps.hpp"
#include "editor/system/system_editor.hpp"
#include "platform/platform.hpp"

namespace tarno::editor {
namespace {

namespace pb = data::pb;


// The test-play state is asked first, so a return from a test play reaches the menu whatever the
// mode cell holds, and the files are not read over the tables in memory.
EditorStep entry(const data::Tables& t) {
  if (pb::test_play::returnFromTestPlay(t.ParameterBlock(pb::kTestPlayState))) return EditorStep::Menu;
  if (t.ParameterBlock(pb::kModeAndReturnCode).value() == pb::mode::kModify) return EditorStep::Opening;
  return EditorStep::SlotGrid;
}

// Turns the map editor's own result into a step of this driver. A missing floor first shows its
// message through `missingFloor`, which leads on to the question to create it.
EditorStep afterMapEditor(Context& ctx, map::MapOutcome outcome) {
  switch (outcome) {
    case map::MapOutcome::Menu: return EditorStep::Menu;
    case map::MapOutcome::FloorDone: return EditorStep::MapDone;
    case map::MapOutcome::MissingFloor: return missingFloor(ctx);
    case map::MapOutcome::ProgramEnd: break;
  }
  return EditorStep::ProgramEnd;
}

/// The item editor, entered on a cleared screen.
EditorStep itemEditor(Context& ctx) {
  ctx.io.screen().clear();
  item::editItems(ctx);
  return EditorStep::Menu;
}

// The switch has no default, so a compiler can warn when a new step lacks its case. Steps that
// return nothing themselves, such as the system editor, go back to the menu here.
EditorStep runStep(Context& ctx, EditorRun& run, const EditorServices& services, EditorStep step) {
  switch (step) {
    case EditorStep::Entry: return entry(ctx.tables);
    case EditorStep::Opening: return opening(ctx, run);
    case EditorStep::PinGate: return pinGate(ctx, run);
    case EditorStep::PostLoad: return postLoad(ctx, run);
    case EditorStep::BadData: return badData(ctx);
    case EditorStep::SlotGrid: return slotGrid(ctx, run);
    case EditorStep::NewType: return newType(ctx, run);
    case EditorStep::Generate: return generate(ctx, run, services.generate);
    case EditorStep::AfterGenerate: return afterGenerate(ctx);
    case EditorStep::Depth: return depthScreen(ctx, run);
    case EditorStep::NewBuild: return newBuild(ctx, run);
    case EditorStep::FirstSave: return firstSave(ctx);
    case EditorStep::FirstFloors: return firstFloors(ctx, run);
    case EditorStep::Menu: return mainMenu(ctx, run);
    case EditorStep::MapEditor:
      // This and the next case differ only in where the map editor starts. Both pass the same
      // `run`, so the floor held in `run.map` carries over from one step to the other.
      return afterMapEditor(ctx, map::runMapEditor(ctx, run, services, map::MapStep::FloorChoice));
    case EditorStep::MapModeChoice:
      return afterMapEditor(ctx, map::runMapEditor(ctx, run, services, map::MapStep::ModeChoice));
    case EditorStep::SystemEditor: system::edit(ctx); return EditorStep::Menu;
    case EditorStep::MonsterEditor:
      ctx.io.screen().clear();
      monster::editMonsters(ctx);
      return EditorStep::Menu;
    case EditorStep::ItemEditor: return itemEditor(ctx);
    case EditorStep::CharacterEditor: return rosterEditor(ctx);
    case EditorStep::PinChange: return pinChange(ctx);
    case EditorStep::PinChangeSave: return pinChangeSave(ctx);
    case EditorStep::TestPlay: return testPlayWithoutSaving(ctx);
    case EditorStep::EndSave: return endSave(ctx, run);
    case EditorStep::EndMenu: return endMenu(ctx);
    case EditorStep::MapDone: return mapDone(ctx);
    case EditorStep::MapCreate: return mapCreate(ctx);
    case EditorStep::MapCreateWrite: return mapCreateWrite(ctx, run);
    // The flag is what sets this end apart from other ways to `Left`; no return code is written
    // here.
    case EditorStep::ProgramEnd: run.programEnd = true; return EditorStep::Left;
    case EditorStep::Left: break;
  }
  return EditorStep::Left;
}

EditorOutcome outcomeOf(const EditorRun& run, const data::Tables& t) {
  // The flag must be tested before the code, because a program end leaves whatever the cell held
  // before.
  if (run.programEnd) return EditorOutcome::EndProgram;
  switch (static_cast<int>(t.ParameterBlock(pb::kModeAndReturnCode).value())) {
    case pb::editor_return::kPlayFromFiles: return EditorOutcome::PlayFromFiles;
    case pb::editor_return::kTestPlay: return EditorOutcome::TestPlay;
    // Code 4 and any value without a case of its own lead to the top menu.
    default: return EditorOutcome::TopMenu;
  }
}

}  // namespace

// `first` may be any step, but `run` must already hold what that step reads, for example
// `editFloor` for the map editor.
EditorOutcome driveEditor(Context& ctx, EditorRun& run, EditorStep first, const EditorServices& services) {
  EditorStep current = first;
  drive(
      first, EditorStep::Left,
      [&](EditorStep step) {
        // Noted before the step runs, so that after a throw `current` names the step that failed.
        // With a write-protected disk during `EndSave`, the handler gets `EndSave` and returns it
        // for the repeat.
        current = step;
        return runStep(ctx, run, services, step);
      },
      [&](const RuntimeError& error) -> std::optional<EditorStep> {
        return handleEditorError(ctx, run, error, current);
      });
  return outcomeOf(run, ctx.tables);
}

EditorOutcome runEditor(Context& ctx, const EditorServices& services) {
  EditorRun run;
  return driveEditor(ctx, run, EditorStep::Entry, services);
}

}  // namespace tarno::editor
