#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "core/sjis.hpp"
#include "data/parameter_block.hpp"
#include "data/tables.hpp"
#include "platform/platform.hpp"
#include "shell/party/panel.hpp"
#include "shell/party/slot_stats.hpp"
#include "shell/party/slots.hpp"
#include "shell/town_hub_parts.hpp"
#include "shell/town_music.hpp"

namespace tarno::shell::town {
namespace {

using namespace tarno::literals;

struct Entry {
  int column, row;
  int left, top, right, bottom;  ///< the outline; the fill is one pixel inside
};

constexpr std::array<Entry, 9> kEntries{{
    {2, 4, 30, 64, 300, 98},
    {2, 6, 30, 100, 300, 134},
    {2, 8, 30, 136, 300, 170},
    {2, 10, 30, 172, 300, 206},
    {2, 12, 30, 208, 300, 242},
    {39, 4, 326, 64, 626, 98},
    {39, 6, 326, 100, 626, 134},
    {39, 8, 326, 136, 626, 170},
    {39, 10, 326, 172, 626, 206},
}};

std::string entryText(const data::Tables& t, int entry) {
  switch (entry) {
    case 6: return "6   " + t.TermTable(14);
    case 7: return "7   地下"_sj + t.TermTable(22) + "に入る"_sj;
    case 8: return "8   " + t.TermTable(22) + "内でＳＡＶＥしたところから"_sj + t.TermTable(71);
    case 9: return "9   ＳＡＶＥしてプログラムを終了する"_sj;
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
    case 7: return !partyEmpty(t) && !partyInDungeon(t);
    case 8: return partyInDungeon(t);
    default: return entryOne && !partyEmpty(t);
  }
}

bool entryOneAvailable(const data::Tables& t) {
  return !firstRowEmpty(t) && !partyInDungeon(t) && fitAdventurerInTown(t);
}

void drawEntry(platform::Screen& screen, const data::Tables& t, int entry, bool available) {
  const Entry& e = kEntries[entry - 1];
  if (available) {
    screen.box(e.left, e.top, e.right, e.bottom, 15);
    screen.filledBox(e.left + 1, e.top + 1, e.right - 1, e.bottom - 1, 1);
  }
  screen.setColour(available ? 6 : 2);
  screen.locate(e.column, e.row);
  screen.print(entryText(t, entry));
}

/// The panel of the town: the party panel with each member's level where
/// the dungeon shows the condition, and the header over its columns.
void drawPanel(Context& ctx) {
  data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  party::markRegeneration(t);
  t.ParameterBlock(party::kPanelRowElement) = 15;
  party::drawPartyPanel(screen, t);
  screen.setColour(6);
  for (int j = 1; j <= party::memberCount(t); ++j) {
    screen.locate(69, 15 + j);
    screen.print(std::string(8, ' '));
    screen.locate(69, 15 + j);
    const int level = static_cast<int>(std::lround(t.CharacterTable(party::memberRow(t, j), 2).value())) % 1000;
    const std::string digits = std::to_string(level);
    screen.print(std::string(4 - std::min<std::size_t>(4, digits.size()), ' ') + digits);
  }
  screen.graphicText(104, 268,
                     "名前　　　　　　　　　"_sj + t.TermTable(24) + "　　　　"_sj + t.TermTable(38) + "　　　"_sj +
                         t.TermTable(25) + "　　　LEVEL"_sj,
                     6);
  if (t.SystemSettings(3) == 1) screen.graphicText(236, 268, "性格"_sj, 6);
}

}  // namespace

void drawTown(Context& ctx) {
  platform::Screen& screen = ctx.io.screen();
  screen.clear();
  screen.filledBox(0, 0, 639, 431, 10);
  const int maxParty = static_cast<int>(std::lround(ctx.tables.SystemSettings(30).value()));
  screen.box(64, 286, 600, 287 + 18 * maxParty, 13);
  startTownMusic(ctx);
  if (!partyEmpty(ctx.tables)) drawPanel(ctx);
  drawMenu(ctx);
}

void drawMenu(Context& ctx) {
  const data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  const std::string& name = t.TermTable(0);
  screen.setColour(5);
  screen.locate(std::max(0, 38 - static_cast<int>(name.size()) / 2), 0);
  screen.print(name);
  screen.setColour(7);
  screen.locate(31, 2);
  screen.print("どこへ行きますか ?"_sj);
  screen.setColour(6);

  const bool entryOne = entryOneAvailable(t);
  for (int entry = 1; entry <= 9; ++entry) drawEntry(screen, t, entry, drawnAvailable(t, entry, entryOne));
  screen.box(330, 211, 622, 239, 1);
  screen.graphicText(312, 216, "#   ＳＡＶＥしないで終了する"_sj, 1);
  if (t.ParameterBlock(data::pb::kTestPlayState) > 0) {
    screen.box(464, 33, 626, 57, 15);
    screen.filledBox(465, 34, 625, 56, 1);
    screen.setColour(6);
    screen.locate(56, 2);
    screen.print("B  シナリオ編集に戻る"_sj);
  }
  screen.graphicText(104, 246, "｢カーソルを合わせて Click Left Button｣  or  ｢Hit 0 - 9 Key｣"_sj, 13);
}

}  // namespace tarno::shell::town
