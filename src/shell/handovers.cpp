#include "shell/handovers.hpp"

#include "data/parameter_block.hpp"
#include "data/tables.hpp"
#include "editor/frame.hpp"
#include "load/load_chain.hpp"

namespace tarno::shell {
namespace {

namespace pb = data::pb;

constexpr int kEditorCalled = 1;
constexpr int kTestPlay3d = 2;

Step afterLoad(load::Outcome outcome) {
  switch (outcome) {
    case load::Outcome::Ready: return Step::TownHub;
    case load::Outcome::DataMismatch: return Step::Restart;
    case load::Outcome::TransferRefused: return Step::CloseWait;
  }
  return Step::Restart;
}

}  // namespace

Step loadScenarioForPlay(Context& ctx, ShellState&) { return afterLoad(load::loadScenario(ctx)); }

Step enterScenarioEditor(Context& ctx, ShellState&) {
  data::Tables& t = ctx.tables;
  if (t.ParameterBlock(pb::kTestPlayState).value() > kEditorCalled) t.ParameterBlock(pb::kTestPlayState) = kEditorCalled;
  const editor::EditorOutcome outcome = editor::runEditor(ctx);
  if (t.ParameterBlock(pb::kTestPlayState).value() == kEditorCalled) t.ParameterBlock(pb::kTestPlayState) = kTestPlay3d;
  switch (outcome) {
    case editor::EditorOutcome::EndProgram: return Step::EndProgram;
    case editor::EditorOutcome::TopMenu: return Step::TopMenu;
    case editor::EditorOutcome::PlayFromFiles: return Step::LoadForPlay;
    case editor::EditorOutcome::TestPlay:
      if (t.ParameterBlock(pb::kTablesPrepared).value() == 0) return afterLoad(load::setUpForPlay(ctx));
      // A party on a floor resumes in the dungeon once the dungeon exists;
      // until then test play goes on in the town, as after the set-up.
      return Step::TownHub;
  }
  return Step::TopMenu;
}

}  // namespace tarno::shell
