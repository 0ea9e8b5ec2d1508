// The prompt band and the right-hand panel: their clears and the legends of
// the two schools' effect kinds.

#include <string>

#include "core/sjis.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/line_format.hpp"
#include "editor/spell/effect_kinds.hpp"
#include "editor/spell/steps.hpp"
#include "platform/platform.hpp"
#include "ui/screen_parts.hpp"

namespace tarno::editor::spell {
namespace {

using namespace tarno::literals;
namespace settings = data::settings;

constexpr int kIdentifyKind = 13;  ///< holy: dimmed while monsters show their true names
constexpr int kNumberColumn = 78;
constexpr int kNameColumn = 50;
constexpr int kPanelColumn = 47;
constexpr int kPanelWidth = 33;

int highestLevelOf(const data::Tables& t, spell::School school) {
  return school == spell::School::Holy ? settings::highestHolySpellLevel(t) : settings::highestMagicSpellLevel(t);
}

}  // namespace

// Text rows 21 to 23 cover the same band as y 378 to 431, 18 pixels a row; text and graphics are
// cleared separately. Colour 6 is left set, and callers such as the spell move print their hint
// without choosing a colour.
void clearPrompt(Context& ctx) {
  platform::Screen& screen = ctx.io.screen();
  ui::eraseBox(screen, 0, 378, 639, 431);
  ui::blankRows(screen, 21, 23);
  screen.setColour(6);
}

// Clears columns 47 to 79 and stops at y 377, just above the prompt band, so a question there
// survives. The text colour is not set here, unlike in `clearPrompt`.
void clearPanel(Context& ctx) {
  platform::Screen& screen = ctx.io.screen();
  ui::blankRows(screen, 1, kRowsPerPage, kPanelColumn, kPanelWidth);
  ui::eraseBox(screen, 387, 18, 639, 377);
}

void drawLegend(Context& ctx, spell::School school) {
  const data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  const bool holy = school == spell::School::Holy;
  const bool identifyDimmed = holy && settings::monstersShowTrueNames(t);
  // The kind's number is also its text row, so a new kind takes the next row down and must not
  // reach the highest level's line.
  for (int kind = 1; kind <= kEffectKinds; ++kind) {
    const bool dim = identifyDimmed && kind == kIdentifyKind;
    screen.setColour(dim ? 2 : 7);
    ui::printAt(screen, kNumberColumn, kind, ui::rightAligned(kind, 2));
    screen.setColour(dim ? 2 : 6);
    ui::printAt(screen, kNameColumn, kind, effectKindName(school, kind));
  }
  printHighestLevel(ctx, highestLevelOf(t, school));
  // Needed because `printHighestLevel` leaves colour 7 behind.
  screen.setColour(6);
}

void printHighestLevel(Context& ctx, int level) {
  platform::Screen& screen = ctx.io.screen();
  screen.setColour(7);
  ui::printAt(screen, 57, kRowsPerPage, "最高"_sj + data::printedNumber(level) + "レベル"_sj);
}

}  // namespace tarno::editor::spell
