/*
 * Shows a menu of read-only views and runs the one chosen, until the way back is taken. The menu
 * is built once from a table of choices, and that one list serves both the drawing and the waiting
 * for input, so the buttons and their click areas stay in step. Each view hands control back as a
 * step, which brings the menu up again.
 */
#include "editor/treasure/inspector.hpp"

#include <array>
#include <string>
#include <vector>

#include "core/flow.hpp"
#include "core/sjis.hpp"
#include "platform/platform.hpp"
#include "ui/screen_parts.hpp"

namespace tarno::editor::treasure {
namespace {

using namespace tarno::literals;

constexpr int kButtonLeft = 180;
constexpr int kButtonRight = 530;
constexpr int kButtonHeight = 56;
constexpr int kLabelX = 160;
constexpr int kLabelDrop = 10;
constexpr int kLabelColour = 13;

struct Choice {
  int top;
  // The bands of neighbouring choices meet without overlapping, so a click between two buttons
  // still picks one: y 117 belongs to the first and y 118 to the second.
  int clickTop, clickBottom;  ///< the band of y its clicks take
  const char* key;
  const char* label;
};

/// The four views, whose clicks take the whole band down to the next button,
/// and the way back, whose clicks take its button and the pixels below it.
constexpr std::array<Choice, 5> kChoices{{
    {50, 50, 117, "1", "1 命中率（キャラクター）"},
    {130, 118, 197, "2", "2 命中率（モンスター）"},
    {210, 198, 277, "3", "3 必要経験値"},
    {290, 278, 346, "4", "4 罠判別・解除成功率"},
    {370, 370, 426, "0", "0 戻る"},
}};

std::vector<ui::MenuEntry> makeMenu() {
  std::vector<ui::MenuEntry> entries;
  for (const Choice& c : kChoices) {
    // The first four numbers are the button as drawn, the inner group is the area that takes
    // clicks. The second button is drawn at y 130-186 but answers on y 118-197.
    ui::MenuEntry e{kButtonLeft, c.top, kButtonRight, c.top + kButtonHeight,
                    {kButtonLeft, c.clickTop, kButtonRight, c.clickBottom, c.key}, 0, 0, sjis::fromUtf8(c.label)};
    e.colour = kLabelColour;
    e.graphic = ui::GraphicLabel{.x = kLabelX, .y = c.top + kLabelDrop, .magnification = 2, .keyX = 0, .keyY = 0,
                                 .keyShown = false};
    entries.push_back(std::move(e));
  }
  return entries;
}

InspectorStep menu(Context& ctx) {
  platform::Screen& screen = ctx.io.screen();
  screen.clear();
  screen.setColour(7);
  ui::printAt(screen, 27, 1, "どのデータを見ますか  ?"_sj);
  ui::drawMenu(screen, inspectorMenu());
  // The keys compared below must match those in kChoices; a key without a line of its own here
  // would leave the inspector, as "0" does.
  const std::string key = ui::waitForEntryKey(ctx, inspectorMenu());
  if (key == "1") return InspectorStep::CharacterHits;
  if (key == "2") return InspectorStep::MonsterHits;
  if (key == "3") return InspectorStep::Experience;
  if (key == "4") return InspectorStep::TrapRates;
  return InspectorStep::Left;
}

InspectorStep runStep(Context& ctx, InspectorStep step) {
  switch (step) {
    case InspectorStep::Menu: return menu(ctx);
    case InspectorStep::CharacterHits: return showCharacterHits(ctx);
    case InspectorStep::MonsterHits: return showMonsterHits(ctx);
    case InspectorStep::Experience: return showExperience(ctx);
    case InspectorStep::TrapRates: return showTrapRates(ctx);
    case InspectorStep::Left: break;
  }
  return InspectorStep::Left;
}

}  // namespace

std::span<const ui::MenuEntry> inspectorMenu() {
  // Static storage keeps the entries alive after the return, so the span handed out stays valid
  // for its callers.
  static const std::vector<ui::MenuEntry> entries = makeMenu();
  return entries;
}

void inspectSettings(Context& ctx, system::SystemState&) {
  drive(InspectorStep::Menu, InspectorStep::Left, [&](InspectorStep step) {
    return atSite(static_cast<int>(step), [&] { return runStep(ctx, step); });
  });
}

}  // namespace tarno::editor::treasure
