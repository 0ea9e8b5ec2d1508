/*
 * Runs the loader, the dungeon walk and the scenario editor for the shell, and turns the outcome
 * each reports into the shell's next step. The tables in the context carry the state from one to
 * the next.
 */
#include "shell/handovers.hpp"

#include "data/fields/party.hpp"
#include "data/parameter_block.hpp"
#include "data/tables.hpp"
#include "editor/frame.hpp"
#include "load/load_chain.hpp"

namespace tarno::shell {
namespace {

namespace pb = data::pb;


// Shared by the full load and the editor's test play, so that both treat a refused or mismatched
// scenario alike.
Step afterLoad(load::Outcome outcome) {
  switch (outcome) {
    case load::Outcome::Ready: return Step::TownHub;
    case load::Outcome::ReadyInDungeon: return Step::DungeonResume;
    case load::Outcome::DataMismatch: return Step::Restart;
    case load::Outcome::TransferRefused: return Step::CloseWait;
  }
  return Step::Restart;
}

}  // namespace

Step loadScenarioForPlay(Context& ctx, ShellState&) { return afterLoad(load::loadScenario(ctx)); }

Step enterDungeon(Context& ctx, dungeon::Entry entry, const dungeon::Handovers& walkHandovers) {
  switch (dungeon::runWalk(ctx, entry, walkHandovers)) {
    case dungeon::Outcome::Town: return Step::TownHub;
    case dungeon::Outcome::TownEmpty: return Step::TownEmpty;
    case dungeon::Outcome::Editor: return Step::Editor;
    case dungeon::Outcome::End: return Step::EndProgram;
    // Skips the screen clearing that EndProgram does before the run ends.
    case dungeon::Outcome::EndNow: return Step::Ended;
    case dungeon::Outcome::Title: return Step::Restart;
  }
  return Step::TownHub;
}

Step enterScenarioEditor(Context& ctx, ShellState&, const editor::EditorServices& services) {
  data::Tables& t = ctx.tables;
  // Set before the editor starts, and only during a test play, so an ordinary editor visit leaves
  // the state alone.
  if (pb::test_play::inTestPlay(t.ParameterBlock(pb::kTestPlayState)))
    t.ParameterBlock(pb::kTestPlayState) = pb::test_play::kEditorRunning;
  const editor::EditorOutcome outcome = editor::runEditor(ctx, services);
  // Only a state still at kEditorRunning is moved on; a value set while the editor ran is kept.
  if (t.ParameterBlock(pb::kTestPlayState) == pb::test_play::kEditorRunning)
    t.ParameterBlock(pb::kTestPlayState) = pb::test_play::k3d;
  switch (outcome) {
    case editor::EditorOutcome::EndProgram: return Step::EndProgram;
    case editor::EditorOutcome::TopMenu: return Step::TopMenu;
    case editor::EditorOutcome::PlayFromFiles: return Step::LoadForPlay;
    case editor::EditorOutcome::TestPlay:
      // Zero means the tables still need setting up, and that can fail like a load, so its outcome
      // takes the same mapping.
      if (t.ParameterBlock(pb::kTablesPrepared).value() == 0) return afterLoad(load::setUpForPlay(ctx));
      // Tables already set up: a party on a floor resumes in the dungeon.
      return data::party::floor(t) > 0 ? Step::DungeonResume : Step::TownHub;
  }
  return Step::TopMenu;
}

}  // namespace tarno::shell
