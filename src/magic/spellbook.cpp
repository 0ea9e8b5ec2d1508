/*
 * Asks a caster for a school, draws that school's spells as a grid of labelled entries, and turns
 * a position in the list into a spell that can be cast. The drawing and the casting test both walk
 * spellbookList and use the same checks for known, within the class and payable, so a change to
 * one check shows in both. The counts of spells in use must stand in the parameter block before a
 * list is drawn.
 */
#include "magic/spellbook.hpp"

#include <array>
#include <vector>

#include "core/numbers.hpp"
#include "core/sjis.hpp"
#include "data/fields/adventurers.hpp"
#include "data/fields/classes_races.hpp"
#include "data/fields/spells.hpp"
#include "data/fields/terms.hpp"
#include "data/parameter_block.hpp"
#include "platform/platform.hpp"
#include "ui/menu.hpp"
#include "ui/screen_parts.hpp"
#include "ui/waits.hpp"

namespace tarno::magic {
namespace {

using namespace tarno::literals;
namespace adv = data::adventurers;
namespace classes = data::classes;
namespace sp = data::spells;
namespace pb = data::pb;
namespace terms = data::terms;

constexpr int kEntriesPerColumn = 8;
constexpr int kBackChoice = 2;
constexpr int kLowQuestionAbove = 300;  ///< a question below this y stands 12 pixels higher
constexpr int kRaisedBy = 12;
constexpr int kQuestionX = 184;
constexpr int kBandLeft = 170, kBandRight = 594;
constexpr int kHolyBelow = 305, kBackAbove = 460;
constexpr int kClearLeft = 158;
constexpr int kRowHeight = 18, kCellWidth = 8;

int pointsLeftPool(School school) {
  return school == School::Holy ? adv::counter::kHolyPointsLeft : adv::counter::kMagicPointsLeft;
}

School schoolOf(int spell) { return spell > kSpellsPerSchool ? School::Magic : School::Holy; }

// A limit of 0 or less sets no bound. With limit 5, a level 5 spell passes and a level 6 spell is
// beyond the class.
bool beyondClass(const data::Tables& t, int row, int spell) {
  const int limit = classes::spellLevelLimit(t, adv::classRow(t, row), schoolOf(spell));
  return limit > 0 && sp::level(t, spell) > limit;
}

int inUseCount(const data::Tables& t, School school) {
  return num::whole(t.ParameterBlock(school == School::Holy ? pb::kHolySpellsInUse : pb::kMagicSpellsInUse));
}

struct Colours {
  int number, name, label;
};
Colours coloursOf(EntryState state) {
  switch (state) {
    case EntryState::NotLearnt: return {1, 3, 1};
    case EntryState::BeyondClass: return {4, 3, 1};
    case EntryState::NoPoints: return {4, 5, 2};
    case EntryState::Castable: break;
  }
  return {4, 13, 6};
}

std::string twoColumns(int v) {
  std::string s = std::to_string(v);
  return s.size() < 2 ? " " + s : s;
}

void drawList(Context& ctx, int row, School school, int firstRow, const std::vector<int>& listed) {
  data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  // The stored count only picks the cell size; how many entries are drawn follows from `listed`.
  const ListCells cells = listCells(inUseCount(t, school));
  const bool points = adv::spellPointsAreTotals(t);
  for (int i = 0; i < int(listed.size()); ++i) {
    const int spell = listed[std::size_t(i)];
    const EntryState state = entryState(t, row, spell);
    const Colours colours = coloursOf(state);
    // Entries run down a column before the next begins. With pitch 24 and firstRow 10, i = 9 gives
    // x0 = 9 / 8 * 24 = 24 and ri = 1 + 10 - 1 = 10; the division must come first to drop the
    // remainder.
    const int x0 = i / kEntriesPerColumn * cells.pitch;
    const int ri = i % kEntriesPerColumn + firstRow - 1;
    screen.setColour(colours.number);
    ui::printAt(screen, x0 + cells.width + 2, ri, twoColumns(points ? sp::pointCost(t, spell) : sp::level(t, spell)));
    if (state == EntryState::Castable) {
      ui::drawButton(screen, kCellWidth * x0 + 10, kRowHeight * ri, kCellWidth * x0 + kCellWidth * cells.width + 15,
                     kRowHeight * ri + 16);
    }
    // Written after the button, which would otherwise cover it, and cut so that a long name stays
    // out of the number's columns.
    screen.graphicText(kCellWidth * x0 + 14, kRowHeight * ri,
                       sjis::cutToBytes(t.SpellNames(spell), std::size_t(cells.width)), colours.name);
    screen.setColour(colours.label);
    ui::printAt(screen, x0, ri, entryLabel(i + 1));
  }
}

/// The question's three buttons; their click areas fill the band between
/// them, split at x 305 and 460.
std::vector<ui::MenuEntry> schoolButtons(const data::Tables& t, int y) {
  // A button is 116 pixels wide, but the areas run on without a gap: 170-304, 305-460 and 461-594.
  // The key given here is the text that the question's loop compares.
  const auto button = [y](int left, int areaLeft, int areaRight, const char* key, std::string label, int keyX, int labelX) {
    return ui::MenuEntry{.left = left, .top = y + 24, .right = left + 116, .bottom = y + 52,
                         .area = {areaLeft, y + 24, areaRight, y + 52, key}, .label = std::move(label), .colour = 13,
                         .graphic = ui::GraphicLabel{.x = labelX, .y = y + 29, .magnification = 1, .keyX = keyX,
                                                     .keyY = y + 29}};
  };
  return {button(170, kBandLeft, kHolyBelow - 1, "1", t.TermTable(terms::kHolySchool), 158, 196),
          button(324, kHolyBelow, kBackAbove, "2", t.TermTable(terms::kMagicSchool), 312, 350),
          button(478, kBackAbove + 1, kBandRight, "0", "戻る"_sj, 466, 504)};
}

}  // namespace

bool canPay(const data::Tables& t, int row, int spell) {
  const int pool = pointsLeftPool(schoolOf(spell));
  if (adv::spellPointsAreTotals(t)) return adv::spellPointTotal(t, row, pool) >= sp::pointCost(t, spell);
  const int level = sp::level(t, spell);
  // The level is checked before the lookup, so a spell outside levels 1 to 9 is refused without
  // reading a count.
  return level >= 1 && level <= kHighestSpellLevel && adv::spellLevelPoints(t, row, pool, level) != 0;
}

// The first reason that applies wins: a spell neither learnt nor open to the class shows as
// NotLearnt.
EntryState entryState(const data::Tables& t, int row, int spell) {
  if (!adv::knowsSpell(t, row, spell)) return EntryState::NotLearnt;
  if (beyondClass(t, row, spell)) return EntryState::BeyondClass;
  return canPay(t, row, spell) ? EntryState::Castable : EntryState::NoPoints;
}

// A column holds 8 entries, so each size keeps the grid within 80 text columns: 40 spells take 5
// columns of 16, 32 take 4 of 20, and 24 take 3 of 24.
ListCells listCells(int inUse) {
  if (inUse > 32) return {12, 16};
  if (inUse > 24) return {16, 20};
  return {18, 24};
}

// Number 10 gives "A", 35 "Z" and 36 "+"; a number outside 1 to 40 gives an empty label.
// entryOfKey reverses this, so both sign lists must keep the same order.
std::string entryLabel(int n) {
  static constexpr std::array<char, 5> kSigns{'+', '-', '*', '/', '='};
  if (n >= 1 && n <= 9) return std::string(1, char('0' + n));
  if (n >= 10 && n <= 35) return std::string(1, char('A' + n - 10));
  if (n >= 36 && n <= 40) return std::string(1, kSigns[std::size_t(n - 36)]);
  return "";
}

// "c" and "C" both give 12; "/" is found at index 3 and gives 39.
int entryOfKey(std::string_view key) {
  if (key.size() != 1) return 0;
  const char c = key[0];
  if (c >= '1' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'Z') return c - 'A' + 10;
  if (c >= 'a' && c <= 'z') return c - 'a' + 10;
  static constexpr std::string_view kSigns = "+-*/=";
  const std::size_t at = kSigns.find(c);
  return at == std::string_view::npos ? 0 : 36 + int(at);
}

std::optional<SpellbookList> chooseSchoolAndList(Context& ctx, int row, SpellbookPlace place) {
  data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  const int y = place.questionY;
  // With y 154 the question's text stands at 142, with y 379 it stays at 379; the buttons do not
  // move.
  const int raised = y > kLowQuestionAbove ? 0 : kRaisedBy;
  const bool holyPoints = t.CharacterCounters(row, adv::counter::kHolyPointsMax).value() != 0;
  const bool magicPoints = t.CharacterCounters(row, adv::counter::kMagicPointsMax).value() != 0;
  std::optional<School> settled;
  if (!holyPoints) settled = School::Magic;
  else if (!magicPoints) settled = School::Holy;
  const std::vector<ui::MenuEntry> buttons = schoolButtons(t, y);
  if (!settled) {
    screen.graphicText(kQuestionX, y - raised, "どちらの"_sj + t.TermTable(terms::kSpell) + "を唱えますか ?"_sj, 15);
    ui::drawMenu(screen, buttons);
  }
  // Taken before the loop, because `settled` is filled in there and then no longer tells whether
  // the question was drawn.
  const bool asked = !settled;
  for (;;) {
    if (!settled) {
      const std::string key = ui::waitForKeyOrArea(ctx, ui::menuAreas(buttons));
      if (key == "0") {
        t.ParameterBlock(pb::kSchoolQuestionY) = kBackChoice;
        t.ParameterBlock(pb::kListFirstRow) = 0;
        return std::nullopt;
      }
      if (key != "1" && key != "2") continue;
      settled = key == "1" ? School::Holy : School::Magic;
    }
    ui::blankRows(screen, place.firstRow - 2, place.firstRow + 6);
    // The box starts at x 158, where the leftmost key label stands, and reaches up to the raised
    // text only if the question was asked.
    screen.filledBox(kClearLeft, y - (asked ? raised : 0), kBandRight, y + 52, 0);
    if (inUseCount(t, *settled) != 0) break;
    settled.reset();
  }
  const std::vector<int> listed = spellbookList(t, *settled);
  drawList(ctx, row, *settled, place.firstRow, listed);
  screen.setColour(6);
  t.ParameterBlock(pb::kSchoolQuestionY) = *settled == School::Holy ? 0 : 1;
  t.ParameterBlock(pb::kListFirstRow) = int(listed.size());
  return SpellbookList{*settled, int(listed.size())};
}

// Counts through the list to the n-th spell within the class's limit: if it holds 5, 9 and 12 and
// 9 is beyond the class, n = 2 gives 12. An n below 1 or past the end leaves `chosen` at 0, which
// is tested before any lookup uses it.
int castableSpell(const data::Tables& t, int row, School school, int n) {
  int counted = 0;
  int chosen = 0;
  for (const int spell : spellbookList(t, school)) {
    if (beyondClass(t, row, spell)) continue;
    if (++counted == n) {
      chosen = spell;
      break;
    }
  }
  if (chosen == 0 || !adv::knowsSpell(t, row, chosen) || !canPay(t, row, chosen)) return 0;
  if (sp::costCode(t, chosen) % 2 == 1) {
    const int cls = adv::classRow(t, row);
    // With start level 1 and 2 levels per stage, a level 3 spell gives 1 + (3 - 1) * 2 = 5: a
    // caster of level 4 gets 0, one of level 5 may cast.
    const int learningLevel = classes::spellStartLevel(t, cls, school) +
                              (sp::level(t, chosen) - 1) * classes::spellStageLevels(t, cls, school);
    if (adv::level(t, row) < learningLevel) return 0;
  }
  return chosen;
}

}  // namespace tarno::magic
