/*
 * Builds and runs the three menus of the class editor, one for each page of the class table.
 * Functions that only build entries decide which items are offered, from the class and the
 * scenario's settings; the menu steps draw those entries, wait for an offered one and turn its key
 * into the next step. The entries are built anew on each run of a step, so a changed setting shows
 * when the menu comes back.
 */
#include "editor/classes_races/class_menus.hpp"

#include <optional>
#include <string>

#include "data/fields/classes_races.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/fields/rule_settings_extended.hpp"
#include "editor/classes_races/class_colours.hpp"
#include "editor/classes_races/class_steps.hpp"
#include "core/sjis.hpp"
#include "platform/platform.hpp"
#include "ui/screen_parts.hpp"
#include "ui/waits.hpp"

namespace tarno::editor::classes_races {
namespace cls = data::classes;
namespace settings = data::settings;
using namespace tarno::literals;

namespace {

constexpr int kRefusedLabelColour = 5;
constexpr int kOffColour = 2;

/// An entry of a menu in graphic text: its button, its click area, its key
/// at (keyX, y) and its word `wordAt` pixels further right.
ui::MenuEntry graphicItem(ui::ClickArea button, ui::ClickArea area, int keyX, int y, int wordAt, std::string word,
                          bool offered) {
  // Button and click area are passed apart because an area may be wider than what is drawn: on the
  // third page the first item's button spans x 12 to 236, its area 0 to 243.
  ui::MenuEntry e = boxEntry(button.left, button.top, button.right, button.bottom, area);
  e.label = std::move(word);
  e.colour = kLabelColour;
  e.refusedColour = kRefusedLabelColour;
  e.enabled = offered;
  // With keyX 2 and wordAt 16, the key stands at x 2 and the word at x 18.
  e.graphic = ui::GraphicLabel{keyX + wordAt, y, 1, keyX, y};
  return e;
}

/// The class's dispel modifier can be set: the scenario lets every holy
/// caster dispel, or only holy classes and this is one.
bool dispelOffered(const data::Tables& t, int c) {
  const int dispellers = settings::undeadDispellers(t);
  if (dispellers == settings::kDispelHolySpellPoints) return true;
  // Any setting other than these two refuses the item for every class.
  return dispellers == settings::kDispelHolyClasses && cls::hasSkill(t, c, cls::Skill::HolySpells);
}

/// The rows whose skills hold neither kind of spells.
bool withoutSpells(int c) { return c == 0 || c == 3 || c == 6; }

void printEditedName(platform::Screen& screen, const data::Tables& t, int questionColumn, int nameColumn, int c) {
  screen.setColour(kQuestionColour);
  ui::printAt(screen, questionColumn, 20, "どれを変更しますか ?"_sj);
  screen.setColour(kValueColour);
  ui::printAt(screen, nameColumn, 20, "(現在 "_sj + t.ClassNames(c) + " を変更中)"_sj);
}

/// Waits on a menu: "0" goes back (and "O", "o" when `oBacks`), a key whose
/// numeric value names an offered item chooses it, a click the offered item
/// holding it.
std::string waitForItem(Context& ctx, const std::vector<ui::MenuEntry>& entries, bool oBacks) {
  // The result is never empty: it is "0", a number written out, or the key of a clicked entry. The
  // callers rely on this when they read its first character.
  return ui::waitForMeaning(
      ctx,
      [&](const std::string& key) -> std::optional<std::string> {
        // Back is taken without looking at the entries, so each menu using this has to offer a way
        // back.
        if (key == "0" || (oBacks && (key == "O" || key == "o"))) return std::string("0");
        const int n = ui::keyValue(key);
        // A value of 0 is dropped, so that a key without a number does not match the back entry,
        // whose key is "0".
        if (n == 0) return std::nullopt;
        // The number is written out again for the search, so the entry is found by the key's value
        // and not by its spelling.
        const std::optional<std::size_t> at = ui::entryOfKey(entries, std::to_string(n));
        if (!at || !entries[*at].enabled) return std::nullopt;
        return std::to_string(n);
      },
      [&](ui::Click c) -> std::optional<std::string> {
        std::string item = itemAt(entries, c.x, c.y);
        if (item.empty()) return std::nullopt;
        return item;
      });
}

}  // namespace

ui::MenuEntry boxEntry(int left, int top, int right, int bottom, ui::ClickArea area) {
  ui::MenuEntry e;
  e.left = left;
  e.top = top;
  e.right = right;
  e.bottom = bottom;
  e.area = area;
  return e;
}

// For an unused class only the use item and the way back are offered. Sex and dispelling need
// their scenario setting as well as a class in use.
std::vector<ui::MenuEntry> menuOneEntries(const data::Tables& t, int c) {
  const bool used = cls::inUse(t, c);
  return {
      graphicItem({12, 379, 172, 404, "1"}, {12, 379, 172, 404, "1"}, 2, 383, 16, "使用不使用"_sj, true),
      graphicItem({188, 379, 332, 404, "2"}, {188, 379, 332, 404, "2"}, 178, 383, 16, "名称"_sj, used),
      graphicItem({348, 379, 476, 404, "3"}, {348, 379, 476, 404, "3"}, 338, 383, 16, "必要能力値"_sj, used),
      graphicItem({12, 406, 172, 431, "4"}, {12, 406, 172, 431, "4"}, 2, 410, 16, "レベルアップ基準値"_sj, used),
      graphicItem({188, 406, 332, 431, "5"}, {188, 406, 332, 431, "5"}, 178, 410, 16, "レベルアップ係数"_sj, used),
      graphicItem({348, 406, 476, 431, "6"}, {348, 406, 476, 431, "6"}, 338, 410, 16, "性別"_sj,
                  used && settings::sexesUsed(t)),
      graphicItem({492, 406, 636, 431, "7"}, {492, 406, 639, 431, "7"}, 482, 410, 16, "解呪成功率修正"_sj,
                  used && dispelOffered(t, c)),
      graphicItem({492, 379, 636, 404, "0"}, {492, 379, 639, 404, "0"}, 482, 383, 16, "クラス選択に戻る"_sj, true),
  };
}

std::vector<ui::MenuEntry> menuTwoEntries(const data::Tables& t, int c) {
  auto item = [](int left, int right, std::string_view key, int column, std::string label) {
    ui::MenuEntry e = boxEntry(left, 390, right, 420, {left, 390, right, 420, key});
    e.column = column;
    e.row = 22;
    e.label = std::move(label);
    e.colour = kValueColour;
    e.refusedColour = kOffColour;
    return e;
  };
  // The order matters: the lines below, and menuTwo as well, reach the spells at index 1 and the
  // alignments at index 2 by position.
  std::vector<ui::MenuEntry> entries{
      item(84, 188, "1", 9, "1     ＨＰ"_sj),
      item(212, 316, "2", 25, "2     呪文"_sj),
      item(340, 448, "3", 41, "3     性格"_sj),
      item(468, 572, "0", 57, "0     戻る"_sj),
  };
  // Refused is not the same as hidden: the spells item stays on the screen in its refused colour,
  // while the alignment item is left out when the scenario uses no alignments.
  entries[1].enabled = !withoutSpells(c);
  entries[2].hidden = !settings::alignmentUsed(t);
  return entries;
}

// What is offered here depends on the scenario's settings alone, so no class is passed. The click
// areas meet at x 243 and 244 and at 491 and 492, so a click between two buttons of a row still
// chooses one of them.
std::vector<ui::MenuEntry> menuThreeEntries(const data::Tables& t) {
  return {
      graphicItem({492, 379, 636, 431, "0"}, {492, 379, 636, 431, "0"}, 482, 396, 16, "クラス選択に戻る"_sj, true),
      graphicItem({12, 379, 236, 404, "1"}, {0, 379, 243, 404, "1"}, 2, 383, 24, "命中率"_sj,
                  settings::partyLevelHitRule(t) == 0),
      graphicItem({252, 379, 476, 404, "2"}, {244, 379, 491, 404, "2"}, 242, 383, 24, "攻撃回数"_sj, true),
      graphicItem({12, 406, 236, 431, "3"}, {0, 406, 243, 431, "3"}, 2, 410, 24, "罠"_sj, true),
      graphicItem({252, 406, 476, 431, "4"}, {244, 406, 491, 431, "4"}, 240, 410, 24, "危機回避判定"_sj,
                  settings::ownAvoidanceFactors(t)),
  };
}

// An empty string stands both for a click outside the areas and for one on a refused item, so
// callers cannot tell the two apart.
std::string itemAt(const std::vector<ui::MenuEntry>& entries, int x, int y) {
  const std::optional<std::size_t> at = ui::entryAt(entries, x, y);
  if (!at || !entries[*at].enabled) return "";
  return std::string(entries[*at].area.key);
}

ClassStep menuOne(Context& ctx, system::SystemState& state) {
  platform::Screen& screen = ctx.io.screen();
  clearPrompt(screen);
  // Set before tableView reads it, so that the edited class is marked in the table.
  state.chosenClassMark = 1;
  drawClassPage(ctx, tableView(state));
  printEditedName(screen, ctx.tables, 10, 40, state.editedClass);
  const std::vector<ui::MenuEntry> entries = menuOneEntries(ctx.tables, state.editedClass);
  ui::drawMenu(screen, entries);
  screen.setColour(kValueColour);
  const std::string item = waitForItem(ctx, entries, true);
  // One character is enough, since the entries' keys are all single digits.
  switch (item[0]) {
    case '1': return ClassStep::Use;
    case '2': return ClassStep::Name;
    case '3': return ClassStep::RequiredAbilities;
    case '4': return ClassStep::LevelBase;
    case '5': return ClassStep::LevelCoefficient;
    case '6': return ClassStep::Sex;
    case '7': return ClassStep::Dispel;
    default: return ClassStep::Choice;
  }
}

ClassStep menuTwo(Context& ctx, system::SystemState& state) {
  platform::Screen& screen = ctx.io.screen();
  clearPrompt(screen);
  state.chosenClassMark = 1;
  drawClassPage(ctx, tableView(state));
  printEditedName(screen, ctx.tables, 7, 34, state.editedClass);
  // Not const like the other menus' entries, because the spells entry is changed after drawing. It
  // has to be drawn while still refused, or it would appear in the colour of an offered item.
  std::vector<ui::MenuEntry> entries = menuTwoEntries(ctx.tables, state.editedClass);
  ui::drawMenu(screen, entries);
  screen.setColour(kValueColour);
  // Spells for a class without them are taken, only to show the menu again.
  entries[1].enabled = true;
  // O and o do not go back on this page, unlike on the other two.
  const std::string item = waitForItem(ctx, entries, false);
  switch (item[0]) {
    case '1': return ClassStep::Hp;
    // For row 3, for example, key 2 is accepted and the menu step simply runs again, while row 1
    // goes on to the spells.
    case '2': return withoutSpells(state.editedClass) ? ClassStep::Menu2 : ClassStep::Spells;
    case '3': return ClassStep::Alignments;
    default: return ClassStep::Choice;
  }
}

ClassStep menuThree(Context& ctx, system::SystemState& state) {
  platform::Screen& screen = ctx.io.screen();
  // The whole screen is cleared here, where the other two menus clear only the prompt, so the
  // table and the name line have to be drawn after it.
  screen.clear();
  state.chosenClassMark = 1;
  drawClassPage(ctx, tableView(state));
  printEditedName(screen, ctx.tables, 10, 40, state.editedClass);
  const std::vector<ui::MenuEntry> entries = menuThreeEntries(ctx.tables);
  ui::drawMenu(screen, entries);
  screen.setColour(kValueColour);
  const std::string item = waitForItem(ctx, entries, true);
  switch (item[0]) {
    case '1': return ClassStep::HitRate;
    case '2': return ClassStep::AttackCount;
    case '3': return ClassStep::ChestTraps;
    case '4': return ClassStep::SavingThrows;
    // Only "0" is left for this case, since waitForItem returns no refused item and no key without
    // an entry.
    default: return ClassStep::Choice;
  }
}

}  // namespace tarno::editor::classes_races
