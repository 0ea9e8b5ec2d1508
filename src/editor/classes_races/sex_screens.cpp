/*
 * Asks whether sexes are used at all and, if so, offers the two pages of modifiers by sex. Each
 * function is one step that draws its screen, waits, and returns the step to take next, so none of
 * them calls another and the caller drives the sequence. The answers go into the shared tables at
 * once. Both modifier pages lead back to the menu, and the menu leads out.
 */
#include <array>
#include <string>

#include "core/sjis.hpp"
#include "data/fields/rule_settings.hpp"
#include "editor/classes_races/align_sex_steps.hpp"
#include "editor/classes_races/sex_page.hpp"
#include "editor/system/dialog_kit.hpp"
#include "platform/platform.hpp"
#include "ui/menu.hpp"
#include "ui/yes_no.hpp"

namespace tarno::editor::classes_races {
using namespace tarno::literals;

namespace {

namespace settings = data::settings;

constexpr int kLabelColour = 13;

/// A box of the sex choice, x 180-500, with its 2 × 2 label (key and word
/// as one text) from x 160; its click area is the caller's.
ui::MenuEntry choiceBox(int top, std::string_view key, const char* label) {
  // A box at top 160 ends at y 236 and has its text at y 180. The label already contains the key,
  // so the separate key text is switched off.
  constexpr int kLeft = 180;
  constexpr int kRight = 500;
  constexpr int kHeight = 76;
  return ui::MenuEntry{.left = kLeft,
                       .top = top,
                       .right = kRight,
                       .bottom = top + kHeight,
                       .area = {kLeft, top, kRight, top + kHeight, key},
                       .label = sjis::fromUtf8(label),
                       .colour = kLabelColour,
                       .graphic = ui::GraphicLabel{.x = 160, .y = top + 20, .magnification = 2, .keyX = 0, .keyY = 0,
                                                   .keyShown = false}};
}

/// The back box first; the two others share the band y 160-316, split at
/// 237/238.
std::array<ui::MenuEntry, 3> sexChoiceEntries() {
  // The positions matter below: index 1 is the upper box and index 2 the middle one, while the
  // back box at index 0 is drawn lowest.
  std::array<ui::MenuEntry, 3> entries{choiceBox(320, "0", "0 戻る"), choiceBox(160, "1", "1 能力値修正"),
                                       choiceBox(240, "2", "2 危機回避判定値修正")};
  // The boxes end at y 236 and start again at 240. Moving the area edges to 237 and 238 closes
  // that gap, so a click between them still chooses one.
  entries[1].area.bottom = 237;
  entries[2].area.top = 238;
  return entries;
}

}  // namespace

AlignSexStep sexQuestion(Context& ctx) {
  platform::Screen& screen = ctx.io.screen();
  data::Tables& t = ctx.tables;
  screen.clear();
  system::printQuestion(screen, 27, 6, "性別を使用しますか  ?"_sj);
  system::printHint(screen, 33, 16, "現在  "_sj + (settings::sexesUsed(t) ? "Yes" : "No"));
  ui::drawYesNo(screen, ui::kLargeYesNo);
  const std::array<ui::MenuEntry, 2> buttons = ui::yesNoButtons(ui::kLargeYesNo);
  const bool yes = ui::waitForYesNo(ctx, buttons).yes;
  // Stored before the step is chosen, for either answer. "No" leaves at once and does not touch
  // the modifiers here.
  settings::setSexesUsed(t, yes);
  return yes ? AlignSexStep::SexMenu : AlignSexStep::Left;
}

AlignSexStep sexMenu(Context& ctx) {
  platform::Screen& screen = ctx.io.screen();
  screen.clear();
  system::printQuestion(screen, 27, 6, "どちらを変更しますか  ?"_sj);
  const std::array<ui::MenuEntry, 3> entries = sexChoiceEntries();
  ui::drawMenu(screen, entries);
  const std::string key = ui::waitForEntryKey(ctx, entries);
  if (key == "1") return AlignSexStep::SexAbilities;
  if (key == "2") return AlignSexStep::SexCrisis;
  // The remaining entry is "0", the way back.
  return AlignSexStep::Left;
}

// Returns only after the page's own back button, however many values were changed meanwhile.
AlignSexStep sexAbilities(Context& ctx) {
  runSexPage(ctx, kAbilityPage);
  return AlignSexStep::SexMenu;
}

AlignSexStep sexCrisis(Context& ctx) {
  runSexPage(ctx, kCrisisPage);
  return AlignSexStep::SexMenu;
}

}  // namespace tarno::editor::classes_races
