// The special attacks that a monster may resist too: paralysis,
// petrification and critical hits, each attack and resistance set together
// on four boxes whose click areas are the two halves of the band.

#include <array>

#include "core/sjis.hpp"
#include "data/fields/monsters.hpp"
#include "editor/monster/field_editors.hpp"
#include "platform/platform.hpp"
#include "ui/menu.hpp"
#include "ui/screen_parts.hpp"
#include "ui/waits.hpp"

namespace tarno::editor::monster {
namespace {

using namespace tarno::literals;
namespace mon = data::monsters;

// The outlines leave a gap from x 277 to 331, which the click areas share out: a click up to 300
// belongs to the left box, from 301 to the right one. The position in this list, counted from 1,
// is the number specialChoice reads, so the order must not change alone.
const std::vector<ui::MenuEntry>& specialBoxes() {
  static const std::vector<ui::MenuEntry> entries{
      {92, 396, 276, 413, {92, 396, 300, 413, "1"}, 0, 0, ""},
      {332, 396, 516, 413, {301, 396, 516, 413, "2"}, 0, 0, ""},
      {92, 414, 276, 431, {92, 414, 300, 431, "3"}, 0, 0, ""},
      {332, 414, 516, 431, {301, 414, 516, 431, "4"}, 0, 0, ""},
  };
  return entries;
}

/// The four boxes with their labels, over the sheet's rows 21-23.
void drawSpecialBoxes(platform::Screen& screen) {
  ui::blankRows(screen, 21, 23);
  screen.setColour(6);
  // Text rows are 18 pixels high, so y 378-431 is rows 21-23. The fill has to come before the menu
  // and the labels, or it would paint over them.
  screen.filledBox(0, 378, 639, 431, 0);
  ui::drawMenu(screen, specialBoxes());
  ui::printAt(screen, 10, 22, "1 特殊攻撃 YES  耐性 Yes      2 特殊攻撃 YES  耐性 No"_sj);
  ui::printAt(screen, 10, 23, "3 特殊攻撃 No   耐性 Yes      4 特殊攻撃 No   耐性 No"_sj);
}

struct Member {
  const char* question;
  void (*setAttack)(data::Tables&, int, bool);
  void (*setResistance)(data::Tables&, int, bool);
};

// The value of `special` is the index, so the rows must stand in the order of that enumeration. A
// value beyond the third makes `at` throw.
const Member& member(Special special) {
  static const std::array<Member, 3> kMembers{{
      {"モンスターの麻痺属性はどれにしますか ?", mon::setParalyses, mon::setResistsParalysis},
      {"モンスターの石化属性はどれにしますか ?", mon::setPetrifies, mon::setResistsPetrification},
      {"モンスターのクリティカル属性はどれにしますか ?", mon::setHitsCritically, mon::setResistsCriticalHits},
  }};
  return kMembers.at(static_cast<std::size_t>(special));
}

}  // namespace

// Choices 1 and 2 set the attack, 1 and 3 the resistance: 3 gives no attack but a resistance, as
// its label says.
SpecialChoice specialChoice(int c) { return {c < 3, c % 2 == 1}; }

void editSpecial(Context& ctx, int monster, Special special) {
  platform::Screen& screen = ctx.io.screen();
  const Member& m = member(special);
  drawSpecialBoxes(screen);
  screen.setColour(7);
  ui::printAt(screen, 11, 21, sjis::fromUtf8(m.question));
  const std::vector<ui::MenuEntry>& boxes = specialBoxes();
  const std::size_t place = ui::waitForMeaning(
      ctx, [&](const std::string& key) { return ui::entryOfKey(boxes, key); },
      [&](ui::Click c) { return ui::entryAt(boxes, c.x, c.y); });
  // The wait ends only on one of the boxes, so no way out keeps the old values, and both flags are
  // written.
  const SpecialChoice choice = specialChoice(static_cast<int>(place) + 1);
  m.setAttack(ctx.tables, monster, choice.attack);
  m.setResistance(ctx.tables, monster, choice.resistance);
}

}  // namespace tarno::editor::monster
