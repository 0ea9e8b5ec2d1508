// The guild's menu: drawn anew from the roster's first and last rows on
// every pass, its entries described once, and the free-row search.

#include <array>
#include <string>
#include <vector>

#include "core/sjis.hpp"
#include "data/fields/adventurers.hpp"
#include "data/fields/terms.hpp"
#include "data/tables.hpp"
#include "platform/platform.hpp"
#include "training/train_steps.hpp"
#include "ui/menu.hpp"
#include "ui/screen_parts.hpp"

namespace tarno::training {
namespace {

using namespace tarno::literals;
namespace adv = data::adventurers;
namespace terms = data::terms;

constexpr int kFirstRow = 0;
constexpr int kLastRow = 19;
constexpr int kLabelColour = 13;
constexpr int kProvisionalColour = 12;
constexpr int kFrameColour = 3;
constexpr int kPanelColour = 0;
constexpr int kProvisionalOutlineColour = 1;
constexpr int kLabelX = 168;
constexpr int kTitleCentre = 308;
constexpr int kTitleY = 10;
constexpr int kFullMessageMs = 500;

/// One main entry: its key, the top and bottom of its button, and its label
/// after the key's digit and three blanks.
struct MainEntry {
  const char* key;
  int top, bottom;
};
constexpr std::array<MainEntry, 7> kMainEntries{{
    {"1", 56, 106},
    {"2", 109, 159},
    {"3", 162, 212},
    {"4", 215, 265},
    {"5", 268, 318},
    {"6", 321, 371},
    {"0", 374, 423},  // one pixel shorter than the others
}};

bool rosterEmpty(const data::Tables& t) { return adv::isFree(t, kFirstRow); }
bool rosterFull(const data::Tables& t) { return !adv::isFree(t, kLastRow); }

/// An entry's label without its digit.
std::string labelText(const data::Tables& t, const std::string& key) {
  const std::string& adventurer = t.TermTable(terms::kAdventurer);
  if (key == "1") return adventurer + "を新規に作成する"_sj;
  if (key == "2") return "既成の"_sj + adventurer + "を操作する"_sj;
  if (key == "3") return t.TermTable(terms::kLevel) + "アップに必要な"_sj + t.TermTable(terms::kExperience) + "を見る"_sj;
  if (key == "4") return "既成の"_sj + adventurer + "をすべて削除する"_sj;
  if (key == "5") return "ゲームを最初から新規に始める"_sj;
  if (key == "6") return "シナリオの基本設定データを見る"_sj;
  return t.TermTable(terms::kTown) + "に戻る"_sj;
}

bool offered(const data::Tables& t, const std::string& key) {
  if (key == "1") return !rosterFull(t);
  if (key == "2" || key == "4") return !rosterEmpty(t);
  return true;
}

/// The menu's entries in the order a click is tested: entry 7 first (its
/// area is taken even while it is not drawn), then 1-6 and 0. Every label
/// is graphic text holding its own digit and keeps its colour when refused.
std::vector<ui::MenuEntry> menuEntries(const data::Tables& t) {
  std::vector<ui::MenuEntry> entries;
  entries.push_back({.left = 514, .top = 57, .right = 622, .bottom = 105,
                     .area = {514, 56, 622, 106, "7"},
                     .label = "7   暫定命名"_sj,
                     .colour = kProvisionalColour,
                     .graphic = ui::GraphicLabel{.x = 502, .y = 72, .magnification = 1, .keyX = 0, .keyY = 0,
                                                 .keyShown = false},
                     .undrawn = rosterFull(t),
                     .outlineColour = kProvisionalOutlineColour});
  for (const MainEntry& m : kMainEntries) {
    const std::string key = m.key;
    entries.push_back({.left = 180, .top = m.top, .right = 492, .bottom = m.bottom,
                       .area = {180, m.top, 492, m.bottom, m.key},
                       .label = key + "   " + labelText(t, key),
                       .colour = kLabelColour,
                       .enabled = offered(t, key),
                       .graphic = ui::GraphicLabel{.x = kLabelX, .y = m.top + 16, .magnification = 1, .keyX = 0,
                                                   .keyY = 0, .keyShown = false},
                       .refusedColour = kLabelColour});
  }
  return entries;
}

/// Entries 1 and 7: the first free row, or the full roster's message.
TrainStep searchFreeRow(Train& tr, int choice) {
  data::Tables& t = tr.ctx.tables;
  for (int row = kFirstRow; row <= kLastRow; ++row) {
    if (adv::isFree(t, row)) {
      tr.s.trainChoice = choice;
      tr.s.newRow = row;
      return TrainStep::NewRecord;
    }
  }
  platform::Screen& screen = tr.ctx.io.screen();
  screen.setColour(3);
  ui::printAt(screen, 30, 4, "これ以上つくれません"_sj);
  tr.ctx.io.sleep(kFullMessageMs);
  ui::blankText(screen, 30, 4, 30);
  return TrainStep::MenuWait;
}

}  // namespace

TrainStep showMenu(Train& tr) {
  const data::Tables& t = tr.ctx.tables;
  platform::Screen& screen = tr.ctx.io.screen();
  screen.clear();
  screen.filledBox(0, 0, 639, 431, kFrameColour);
  screen.filledBox(15, 8, 624, 424, kPanelColour);
  const std::string& title = t.TermTable(terms::kTrainingGrounds);
  screen.graphicText(kTitleCentre - 8 * (static_cast<int>(title.size()) / 2), kTitleY, title, kLabelColour);
  ui::drawMenu(screen, menuEntries(t));
  return TrainStep::MenuWait;
}

TrainStep menuWait(Train& tr) {
  const data::Tables& t = tr.ctx.tables;
  platform::Screen& screen = tr.ctx.io.screen();
  screen.setColour(7);
  ui::printAt(screen, 30, 2, "どれにしますか ?"_sj);
  const std::string key = ui::waitForEntry(tr.ctx, menuEntries(t));
  if (key == "1") return searchFreeRow(tr, 1);
  if (key == "7") return searchFreeRow(tr, 7);
  if (key == "0") return TrainStep::Finished;
  if ((key == "2" || key == "4") && rosterEmpty(t)) return TrainStep::MenuWait;
  if (key == "2") return TrainStep::RosterList;
  if (key == "4") return TrainStep::AskDeleteAll;
  if (key == "5") return TrainStep::AskStartAnew;
  if (key == "3") {
    tr.s.experiencePage = 0;
    return TrainStep::ExperiencePage;
  }
  if (key == "6") return TrainStep::RulesGeneral;
  return TrainStep::MenuWait;
}

TrainStep abandonCreation(Train& tr) {
  adv::freeRow(tr.ctx.tables, tr.s.newRow);
  return TrainStep::Menu;
}

}  // namespace tarno::training
