/*
 * Edits the spell settings of one class through a menu of numbered items drawn below the class
 * table. Each pass rebuilds the menu from the tables, waits for an offered item, clears the menu
 * band and lets the item ask its question, store the answer and print it in the class's table row.
 * Items 1 to 4 concern holy spells and 5 to 8 the same four settings for magic spells, so one
 * switch handles them in pairs. Back returns to the second class menu.
 */
#include "editor/classes_races/spell_items.hpp"

#include <array>
#include <optional>
#include <string>

#include "core/sjis.hpp"
#include "data/fields/classes_races.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/fields/rule_settings_extended.hpp"
#include "editor/classes_races/class_colours.hpp"
#include "editor/classes_races/class_menus.hpp"
#include "editor/classes_races/class_pickers.hpp"
#include "editor/classes_races/class_rules.hpp"
#include "editor/classes_races/class_steps.hpp"
#include "platform/platform.hpp"
#include "ui/screen_parts.hpp"
#include "ui/waits.hpp"

namespace tarno::editor::classes_races {
namespace cls = data::classes;
namespace settings = data::settings;
using namespace tarno::literals;

namespace {

constexpr int kRefusedLabelColour = 5;
constexpr int kFirstLevel = 1;
constexpr int kLastLevel = 9;

/// The rows whose skills hold magic spells but no holy ones, and holy but no magic.
bool magicOnly(int c) { return c == 2 || c == 5 || c == 9 || c == 12; }
// A row in neither list, such as 3, is offered both kinds. The two lists must not overlap, or a
// row would be offered neither.
bool holyOnly(int c) { return c == 1 || c == 4 || c == 8 || c == 11; }

// The first area gives only the drawn box, and its key is not used; the second, usually a little
// larger, is the one that takes clicks and names the item.
ui::MenuEntry spellEntry(ui::ClickArea button, ui::ClickArea area, int keyX, int y, int wordX, const char* word,
                         bool offered) {
  ui::MenuEntry e = boxEntry(button.left, button.top, button.right, button.bottom, area);
  e.label = sjis::fromUtf8(word);
  e.colour = kLabelColour;
  e.refusedColour = kRefusedLabelColour;
  e.enabled = offered;
  e.graphic = ui::GraphicLabel{wordX, y, 1, keyX, y};
  return e;
}

void question(platform::Screen& screen, const std::string& text) {
  clearPrompt(screen);
  screen.setColour(kQuestionColour);
  ui::printAt(screen, 4, 20, text);
}

// Prints on the class's own line of the table, so the change shows without the table being
// redrawn.
void echo(platform::Screen& screen, int column, int c, int v) {
  screen.setColour(kValueColour);
  ui::printAt(screen, column, classTextRow(c), std::to_string(v));
}

/// One item of the menu: its question, its picker, its write and its echo.
void runSpellItem(Context& ctx, int c, int item) {
  platform::Screen& screen = ctx.io.screen();
  data::Tables& t = ctx.tables;
  // Item 2 and item 6 thus run the same case, one with Holy and the other with Magic; only the
  // kind and the echo column differ.
  const cls::Spells spells = item <= 4 ? cls::Spells::Holy : cls::Spells::Magic;
  const bool holy = spells == cls::Spells::Holy;
  const std::string kind = holy ? "神聖"_sj : "魔法"_sj;
  switch (item) {
    case 1:
    case 5: {
      question(screen, kind + "呪文を覚え始めるキャラクターレベルは ?"_sj);
      const int v = pickDigit(ctx, kFirstLevel, kLastLevel);
      cls::setSpellStartLevel(t, c, spells, v);
      // Read back from the table rather than taken from v, so the line shows what is stored.
      echo(screen, holy ? 47 : 59, c, cls::spellStartLevel(t, c, spells));
      break;
    }
    case 2:
    case 6: {
      question(screen, holy ? "何レベルごとに次の段階の呪文を覚えていきますか ?  "_sj
                            : "何レベルごとに次の段階の呪文を覚えていきますか ?　"_sj);
      const int v = pickDigit(ctx, kFirstLevel, kLastLevel);
      cls::setSpellStageLevels(t, c, spells, v);
      echo(screen, holy ? 50 : 62, c, cls::spellStageLevels(t, c, spells));
      break;
    }
    case 3:
    case 7: {
      question(screen, "使用可能な"_sj + kind + "呪文の最高レベルは ?"_sj);
      // The upper bound comes from the rule settings, separately for each kind, so the digits
      // accepted here can be fewer than 1 to 9.
      const int top = holy ? settings::highestHolySpellLevel(t) : settings::highestMagicSpellLevel(t);
      const int v = pickDigit(ctx, kFirstLevel, top);
      echo(screen, holy ? 56 : 68, c, v);
      writeSpellLevelLimit(t, c, spells, v);
      break;
    }
    // Items 4 and 8. The school is picked while the arguments are evaluated, before the write, and
    // the tags are printed last so that they show the new rule. Item 0 would land here too, so the
    // caller has to deal with back first.
    default: {
      writeSchoolRule(t, c, spells, pickSchool(ctx));
      printSchoolTags(screen, t, c);
      break;
    }
  }
}

/// The band of the menu, cleared before an item and on the way back.
void clearMenuBand(platform::Screen& screen) { screen.filledBox(0, 344, 639, 431, 0); }

}  // namespace

// For class 2 items 1 to 4 are refused and 5 to 7 offered, with 8 depending on the schools
// setting. Refused items stay in the list, drawn in their own colour. The click areas cover y 344
// to 431 without gaps: the halves meet at x 324/325, and the bottom line is shared by item 4, item
// 8 and back.
std::vector<ui::MenuEntry> spellMenuEntries(const data::Tables& t, int c) {
  const bool holy = !magicOnly(c);
  const bool magic = !holyOnly(c);
  const bool schools = settings::spellSchoolsUsed(t);
  return {
      spellEntry({530, 415, 639, 431, "0"}, {530, 415, 639, 431, "0"}, 521, 416, 545, "戻る", true),
      spellEntry({9, 344, 318, 366, "1"}, {0, 344, 324, 367, "1"}, 0, 346, 12, "神聖呪文を覚え始めるキャラクターレベル", holy),
      spellEntry({9, 368, 318, 390, "2"}, {0, 368, 324, 391, "2"}, 0, 370, 12, "次の段階の神聖呪文を覚えるレベルの間隔", holy),
      spellEntry({9, 392, 318, 413, "3"}, {0, 392, 324, 414, "3"}, 0, 394, 16, "使用可能な神聖呪文の上限レベル", holy),
      spellEntry({9, 415, 238, 431, "4"}, {0, 415, 249, 431, "4"}, 0, 417, 16, "使用可能な神聖呪文の系統", holy && schools),
      spellEntry({330, 344, 639, 366, "5"}, {325, 344, 639, 367, "5"}, 321, 346, 333, "魔法呪文を覚え始めるキャラクターレベル", magic),
      spellEntry({330, 368, 639, 390, "6"}, {325, 368, 639, 391, "6"}, 321, 370, 333, "次の段階の魔法呪文を覚えるレベルの間隔", magic),
      spellEntry({330, 392, 639, 413, "7"}, {325, 392, 639, 414, "7"}, 321, 394, 337, "使用可能な魔法呪文の上限レベル", magic),
      spellEntry({265, 415, 495, 431, "8"}, {250, 415, 529, 431, "8"}, 255, 417, 271, "使用可能な魔法呪文の系統", magic && schools),
  };
}

ClassStep spellsItem(Context& ctx, system::SystemState& state) {
  platform::Screen& screen = ctx.io.screen();
  // Read once: the class being edited stays the same until the menu is left.
  const int c = state.editedClass;
  for (;;) {
    clearPrompt(screen);
    const std::vector<ui::MenuEntry> entries = spellMenuEntries(ctx.tables, c);
    ui::drawMenu(screen, entries);
    screen.setColour(kValueColour);
    const std::string item = ui::waitForMeaning(
        ctx,
        [&](const std::string& key) -> std::optional<std::string> {
          // A key that belongs to no entry, or to a refused one, gives no result and the wait goes
          // on.
          const std::optional<std::size_t> at = ui::entryOfKey(entries, key);
          if (!at || !entries[*at].enabled) return std::nullopt;
          // The entry's own key is returned, not the one pressed, so keys and clicks both arrive
          // below as an item number in text.
          return std::string(entries[*at].area.key);
        },
        [&](ui::Click click) -> std::optional<std::string> {
          std::string chosen = itemAt(entries, click.x, click.y);
          if (chosen.empty()) return std::nullopt;
          return chosen;
        });
    clearMenuBand(screen);
    // Must stay ahead of the number conversion, since runSpellItem has no case for 0.
    if (item == "0") return ClassStep::Menu2;
    runSpellItem(ctx, c, ui::keyValue(item));
  }
}

}  // namespace tarno::editor::classes_races
