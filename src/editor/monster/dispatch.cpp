// The dispatch: the screen each field's editor starts on, then the editor.
// Fields whose editors are still to come show their sheet word and come
// back to the edit screen.

#include "core/sjis.hpp"
#include "editor/monster/edit_screen.hpp"
#include "editor/monster/fields.hpp"
#include "editor/monster/sheet.hpp"
#include "platform/platform.hpp"
#include "ui/not_built.hpp"

namespace tarno::editor::monster {
namespace {

constexpr int kCompanionField = 32;

}  // namespace

MonsterStep editField(Context& ctx, MonsterState& state, const ScreenChoice& chosen) {
  const Field& it = field(chosen.field);
  if (!it.kept) {
    ctx.io.screen().clear();
    drawSheet(ctx, state.current, PictureShow::Without);
  }
  if (chosen.field == kCompanionField) return editCompanion(ctx, state, chosen.mode);
  ui::showNotBuilt(ctx, sjis::fromUtf8(it.label));
  return MonsterStep::Screen;
}

}  // namespace tarno::editor::monster
