// The monster editor's driver: its steps run one after another until the
// author leaves; every field editor and menu action comes back to the edit
// screen, which is drawn again from nothing.

#include "editor/monster/monster_editor.hpp"

#include "core/flow.hpp"
#include "editor/monster/edit_screen.hpp"
#include "editor/monster/slots.hpp"

namespace tarno::editor::monster {
namespace {

MonsterStep runStep(Context& ctx, MonsterState& state, ScreenChoice& chosen, MonsterStep step) {
  switch (step) {
    case MonsterStep::Select: return selectMonster(ctx, state);
    case MonsterStep::Screen: return editScreen(ctx, state, chosen);
    case MonsterStep::Field: return editField(ctx, state, chosen);
    case MonsterStep::Slots: return editSlots(ctx, state);
    case MonsterStep::Exit: break;
  }
  return MonsterStep::Exit;
}

}  // namespace

void editMonsters(Context& ctx) {
  MonsterState state;
  // The choice the edit screen hands to the field's editor.
  ScreenChoice chosen{Action::Leave};
  drive(MonsterStep::Select, MonsterStep::Exit, [&](MonsterStep step) {
    return atSite(static_cast<int>(step), [&] { return runStep(ctx, state, chosen, step); });
  });
}

}  // namespace tarno::editor::monster
