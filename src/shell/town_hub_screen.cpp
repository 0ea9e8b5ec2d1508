/*
 * Draws the town's menu of nine numbered entries and reads the choice made by key or click.
 * drawTown paints the whole screen and ends in drawMenu; readEntry draws nothing and waits for an
 * answer. Both sides build their list afresh through menuEntries, so the drawn buttons and the
 * clickable areas share one geometry. Two choices stand outside the nine: "#", which is drawn and
 * given its area separately, and "B", which is appended in test play. readEntry does not check
 * whether an entry is drawn as available, so its caller has to.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/sjis.hpp"
#include "data/fields/adventurers.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/fields/terms.hpp"
#include "data/parameter_block.hpp"
#include "data/tables.hpp"
#include "platform/platform.hpp"
#include "party/panel.hpp"
#include "party/slot_stats.hpp"
#include "party/slots.hpp"
#include "shell/town_hub_parts.hpp"
#include "ui/menu.hpp"
#include "ui/music.hpp"
#include "ui/screen_parts.hpp"
#include "ui/waits.hpp"

namespace tarno::shell::hub {
namespace {

using namespace tarno::literals;
namespace pb = data::pb;
namespace terms = data::terms;

constexpr int kEntries = 9;
constexpr int kRowPitch = 36;
// Index 0 is a filler, so that an entry number picks its own key.
constexpr std::array<std::string_view, kEntries + 1> kKeys{"", "1", "2", "3", "4", "5", "6", "7", "8", "9"};

bool testPlay(const data::Tables& t) { return pb::test_play::inTestPlay(t.ParameterBlock(pb::kTestPlayState)); }

std::string entryText(const data::Tables& t, int entry) {
  switch (entry) {
    case 6: return "6   " + t.TermTable(terms::kTrainingGrounds);
    case 7: return "7   地下"_sj + t.TermTable(terms::kMaze) + "に入る"_sj;
    case 8: return "8   " + t.TermTable(terms::kMaze) + "内でＳＡＶＥしたところから"_sj + t.TermTable(terms::kResume);
    case 9: return "9   ＳＡＶＥしてプログラムを終了する"_sj;
    // The entry number itself is the row of TermTable here, so the names of entries 1 to 5 have to
    // stay in rows 1 to 5.
    default: return std::to_string(entry) + "   " + t.TermTable(entry);
  }
}

/// How the entries look; entries 2-5 look like entry 1 but are accepted by
/// their own rule (see `refused`).
bool drawnAvailable(const data::Tables& t, int entry, bool entryOne) {
  switch (entry) {
    case 1: return entryOne;
    case 6:
    case 9: return true;
    // Entries 7 and 8 are never lit together: 7 needs a party outside the dungeon, 8 one inside
    // it.
    case 7: return !partyEmpty(t) && !partyInDungeon(t);
    case 8: return partyInDungeon(t);
    // Entries 2 to 5 also need a party with someone in it, which entry 1 does not.
    default: return entryOne && !partyEmpty(t);
  }
}

bool entryOneAvailable(const data::Tables& t) {
  return !firstRowEmpty(t) && !partyInDungeon(t) && fitAdventurerInTown(t);
}

/// Entries 1-5 in the left column, 6-9 in the right; a click may hit a
/// button's whole row band out to the middle (x 312 | 313), but not the
/// gaps between the rows. In test play, "B" leads back to the editor.
std::vector<ui::MenuEntry> menuEntries(const data::Tables& t) {
  const bool entryOne = entryOneAvailable(t);
  std::vector<ui::MenuEntry> entries;
  for (int entry = 1; entry <= kEntries; ++entry) {
    const bool left = entry <= 5;
    // Entry 7 gets band 1, level with entry 2: top 64 + 36 = 100, bottom 134, text row 4 + 2 = 6.
    const int band = (entry - 1) % 5;
    const int top = 64 + kRowPitch * band;
    const int bottom = 98 + kRowPitch * band;
    entries.push_back({left ? 30 : 326, top, left ? 300 : 626, bottom,
                       {left ? 30 : 313, top, left ? 312 : 626, bottom, kKeys[entry]}, left ? 2 : 39, 4 + 2 * band,
                       entryText(t, entry), 6, drawnAvailable(t, entry, entryOne)});
  }
  // This entry has to stay last, because drawMenu splits the list after the ninth one.
  if (testPlay(t)) {
    entries.push_back({464, 33, 626, 57, {464, 33, 626, 57, "B"}, 56, 2, "B  シナリオ編集に戻る"_sj});
  }
  return entries;
}

/// "#" is no button: the row band beside entry 5 stands for it.
constexpr ui::ClickArea kEndWithoutSavingArea{313, 208, 626, 242, "#"};

// Outside test play "b" is not special and goes on to keyValue like other keys.
int entryOfKey(const data::Tables& t, const std::string& key) {
  if (testPlay(t) && (key == "b" || key == "B")) return kBackToEditor;
  if (key == "#") return kEndWithoutSaving;
  return ui::keyValue(key);
}

/// The panel of the town: the party panel with each member's level where
/// the dungeon shows the condition, and the header over its columns.
void drawPanel(Context& ctx) {
  data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  party::markRegeneration(t);
  // The same 15 as in the locate calls below, which put member j on row 15 + j; change them
  // together.
  t.ParameterBlock(data::pb::kPanelRow) = 15;
  party::drawPartyPanel(screen, t);
  screen.setColour(6);
  for (int j = 1; j <= party::memberCount(t); ++j) {
    screen.locate(69, 15 + j);
    screen.print(std::string(8, ' '));
    screen.locate(69, 15 + j);
    // Only the low three digits are the level: a cell of 2013 shows 13.
    const int level = static_cast<int>(std::lround(t.CharacterTable(party::memberRow(t, j), data::adventurers::field::kPlaceAndLevel).value())) % 1000;
    const std::string digits = std::to_string(level);
    // Right-aligns the number in four columns, so 13 gets two blanks. The min keeps the unsigned
    // subtraction from wrapping on a longer text.
    screen.print(std::string(4 - std::min<std::size_t>(4, digits.size()), ' ') + digits);
  }
  screen.graphicText(104, 268,
                     "名前　　　　　　　　　"_sj + t.TermTable(terms::kClass) + "　　　　"_sj + t.TermTable(terms::kArmourClass) + "　　　"_sj +
                         t.TermTable(terms::kHitPoints) + "　　　LEVEL"_sj,
                     6);
  if (t.SystemSettings(data::settings::kAlignmentCell) == 1) screen.graphicText(236, 268, "性格"_sj, 6);
}

}  // namespace

void drawTown(Context& ctx) {
  platform::Screen& screen = ctx.io.screen();
  screen.clear();
  screen.filledBox(0, 0, 639, 431, 10);
  // The frame is sized for the largest party allowed, not for the members present: a limit of 6
  // puts its lower edge at 287 + 108 = 395.
  const int maxParty = static_cast<int>(std::lround(ctx.tables.SystemSettings(data::settings::kMaxPartySizeCell).value()));
  screen.box(64, 286, 600, 287 + 18 * maxParty, 13);
  ui::startTownMusic(ctx);
  if (!partyEmpty(ctx.tables)) drawPanel(ctx);
  drawMenu(ctx);
}

void drawMenu(Context& ctx) {
  const data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  const std::string& name = t.TermTable(terms::kScenarioName);
  screen.setColour(5);
  // Centres the name on column 38, one column per byte: 20 bytes start at column 28. The max keeps
  // a name of more than 77 bytes from starting left of the screen.
  screen.locate(std::max(0, 38 - static_cast<int>(name.size()) / 2), 0);
  screen.print(name);
  screen.setColour(7);
  screen.locate(31, 2);
  screen.print("どこへ行きますか ?"_sj);
  screen.setColour(6);

  // The spans below point into this vector, so it has to outlive them.
  const std::vector<ui::MenuEntry> entries = menuEntries(t);
  const std::span<const ui::MenuEntry> all(entries);
  ui::drawMenu(screen, all.first(kEntries));
  screen.box(330, 211, 622, 239, 1);
  screen.graphicText(312, 216, "#   ＳＡＶＥしないで終了する"_sj, 1);
  ui::drawMenu(screen, all.subspan(kEntries));
  screen.graphicText(104, 246, "｢カーソルを合わせて Click Left Button｣  or  ｢Hit 0 - 9 Key｣"_sj, 13);
}

int readEntry(Context& ctx) {
  const data::Tables& t = ctx.tables;
  std::vector<ui::ClickArea> areas = ui::menuAreas(menuEntries(t));
  areas.push_back(kEndWithoutSavingArea);
  for (;;) {
    // A result of 0 stands for no entry and starts the wait again.
    const int entry = entryOfKey(t, ui::waitForKeyOrArea(ctx, areas));
    if (entry != 0) return entry;
  }
}

}  // namespace tarno::shell::hub
