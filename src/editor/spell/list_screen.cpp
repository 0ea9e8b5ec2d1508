// The list screen: its header, the rows of the page, and the list's prompt
// with its three buttons and the choice of a spell.

#include <cmath>
#include <span>
#include <string>
#include <vector>

#include "core/sjis.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/fields/rule_settings_extended.hpp"
#include "editor/spell/spell_menus.hpp"
#include "editor/spell/steps.hpp"
#include "platform/platform.hpp"
#include "ui/screen_parts.hpp"
#include "ui/waits.hpp"

namespace tarno::editor::spell {
namespace {

using namespace tarno::literals;
namespace settings = data::settings;

constexpr int kRowWidth = 43;  ///< columns 0-42: a row's label, name and numbers
// A pixel x, not a text column: names are drawn as graphics, five pixels in from the grid's left
// edge at 13.
constexpr int kNameX = 18;

void printHeader(Context& ctx) {
  const data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  screen.setColour(6);
  ui::printAt(screen, 6, 0, "名称　     LEVEL 効果          習得"_sj);
  screen.setColour(7);
  ui::printAt(screen, 41, 0, "記憶"_sj);
  screen.setColour(6);
  ui::printAt(screen, 45, 0, "制限"_sj);
  const bool schools = settings::spellSchoolsUsed(t);
  // The next two headings have no column of their own and follow the cursor after "制限", so nothing
  // may be printed in between. Without schools "ＭＰ" moves into their place and takes colour 7, so
  // that neighbouring headings still differ in colour.
  if (schools) {
    screen.setColour(7);
    screen.print("系統"_sj);
  }
  if (settings::spellSystem(t) == settings::kSpellPoints) {
    screen.setColour(schools ? 6 : 7);
    screen.print("ＭＰ"_sj);
  }
  screen.setColour(7);
  ui::printAt(screen, 59, 0, "呪文の効果"_sj);
}

/// The fields one after the other, each right-aligned in its places.
std::string fieldsText(const std::vector<NumberField>& fields) {
  std::string text;
  for (const NumberField& f : fields) {
    // Values are rounded to whole numbers, halves away from zero. A 7 with two blanks before it
    // and three places becomes four blanks and the digit.
    text += std::string(f.blanksBefore, ' ') + ui::fixedWidth(std::llround(f.value), f.places, ui::Overflow::SignAndDigits);
  }
  return text;
}

/// The name column's grid of twenty cells, drawn while the list waits for a
/// choice.
void drawGrid(platform::Screen& screen) {
  screen.box(13, 18, 165, 377, 15);
  // The fill must come before the dividing lines, which it would cover. Each divider is a box two
  // pixels high between two rows: k = 2 draws y 35 and 36.
  screen.filledBox(14, 19, 164, 376, 1);
  for (int k = 2; k <= kRowsPerPage; ++k) screen.box(13, 18 * k - 1, 165, 18 * k, 15);
}

void drawRows(Context& ctx, const SpellEditorState& state) {
  const data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  // The grid goes first because its fill would cover the names. It is left out while the menu is
  // shown, when no spell is being chosen.
  if (!state.menuShown) drawGrid(screen);
  for (int spell = state.page.first; spell <= state.page.last; ++spell) {
    const SpellRow row = spellRow(t, spell);
    const int r = rowOf(spell);
    // Label and numbers share this text colour; the name has its own, and both differ for a spell
    // not in use.
    screen.setColour(row.inUse ? 6 : 2);
    ui::printAt(screen, 0, r, row.label);
    screen.graphicText(kNameX, 18 * r, t.SpellNames(spell), row.inUse ? 13 : 5);
    for (const RowPrint& p : row.prints) ui::printAt(screen, p.column, r, fieldsText(p.fields));
  }
}

}  // namespace

// Rebuilds everything but the rows, which the Page step adds next. Turning the page can therefore
// skip this step and keep header and legend.
SpellStep showList(Context& ctx, SpellEditorState& state) {
  ctx.io.screen().clear();
  printHeader(ctx);
  clearPanel(ctx);
  drawLegend(ctx, state.school);
  return SpellStep::Page;
}

SpellStep showPage(Context& ctx, SpellEditorState& state) {
  // Printing covers only the places it writes to, so without this the former page's numbers could
  // show through. Row 0 with the header is spared.
  ui::blankRows(ctx.io.screen(), 1, kRowsPerPage, 0, kRowWidth);
  drawRows(ctx, state);
  return state.menuShown ? SpellStep::Menu : SpellStep::Prompt;
}

// Drawn rows and state.page must agree here, since keys and clicks are translated into spells by
// the page.
SpellStep listPrompt(Context& ctx, SpellEditorState& state) {
  platform::Screen& screen = ctx.io.screen();
  clearPrompt(ctx);
  const std::vector<ui::MenuEntry> buttons = listButtons();
  const ui::MenuCaption caption = listCaption();
  ui::drawMenu(screen, buttons, std::span(&caption, 1));
  screen.setColour(7);
  ui::printAt(screen, 4, 21, "どの呪文を変更しますか ?"_sj);
  const ListChoice choice = ui::waitForMeaning(
      ctx, [&](const std::string& key) { return listChoiceOfKey(key, state.page); },
      [&](ui::Click c) { return listChoiceOfClick(c.x, c.y, state.page); });
  switch (choice.action) {
    case ListAction::TogglePage:
      // Goes to Page rather than back to the prompt, because the rows have to be drawn anew for
      // the other page.
      state.page = toggledPage(state.school, state.page);
      return SpellStep::Page;
    case ListAction::HighestLevel: return SpellStep::MaxLevel;
    case ListAction::Leave: return SpellStep::Left;
    case ListAction::ChooseSpell: break;
  }
  // Set before the menu opens, as the field editors all work on state.current.
  state.current = choice.spell;
  return SpellStep::Menu;
}

}  // namespace tarno::editor::spell
