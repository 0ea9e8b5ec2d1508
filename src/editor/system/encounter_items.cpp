// The encounter items of the difficulty (1) list: wandering and friendly
// monsters, negotiation, surprise with the sides' shares, the three
// surprise switches and a new character's gold.

#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "core/sjis.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/fields/rule_settings_extended.hpp"
#include "data/line_format.hpp"
#include "data/tables.hpp"
#include "editor/number_picker.hpp"
#include "editor/system/dialog_kit.hpp"
#include "editor/system/difficulty_items.hpp"
#include "editor/system/difficulty_list.hpp"
#include "platform/platform.hpp"
#include "ui/screen_parts.hpp"
#include "ui/waits.hpp"

namespace tarno::editor::system {
namespace {

using namespace tarno::literals;
namespace settings = data::settings;

constexpr int kQuestionColour = 7;
constexpr int kHintColour = 6;
/// Where the encounter rates are typed: the picker's "Input" line then
/// stands on the empty row below.
constexpr TypedCell kRateTyped{51, 7};

std::string number(double v) { return data::printedNumber(v); }

void question(platform::Screen& screen, int column, int row, const std::string& text) {
  screen.setColour(kQuestionColour);
  ui::printAt(screen, column, row, text);
}

void hint(platform::Screen& screen, int column, int row, const std::string& text) {
  screen.setColour(kHintColour);
  ui::printAt(screen, column, row, text);
}

/// Choice boxes across x 190-524, 54 pixels apart, with their texts at
/// column 22 every third row from row 7; the choice's number.
int chooseInBoxes(Context& ctx, const std::vector<std::string>& texts) {
  std::vector<ui::MenuEntry> boxes = choiceBoxes(190, 524, 120, 54, 30, static_cast<int>(texts.size()));
  for (std::size_t k = 0; k < boxes.size(); ++k) {
    boxes[k].column = 22;
    boxes[k].row = 7 + 3 * static_cast<int>(k);
    boxes[k].label = texts[k];
  }
  ui::drawMenu(ctx.io.screen(), boxes);
  return waitForChoiceBox(ctx, boxes);
}

/// The side-share boxes 0-9, 30 pixels apart, each chosen by its digit.
const std::vector<ui::MenuEntry>& shareBoxes() {
  static const std::vector<ui::MenuEntry> boxes = [] {
    static constexpr std::array<std::string_view, 10> kKeys{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
    std::vector<ui::MenuEntry> list;
    for (int i = 0; i < 10; ++i) {
      const int top = 100 + 30 * i;
      list.push_back({160, top, 450, top + 26, {160, top, 450, top + 26, kKeys[static_cast<std::size_t>(i)]}, 0, 0, ""});
    }
    return list;
  }();
  return boxes;
}

int partyShare(int index) { return 25 + 5 * index; }
int monsterShare(int index) { return 75 - 5 * index; }

/// The sides' shares of the surprises: ten boxes, a click on one or its
/// digit.
void chooseSurpriseShares(Context& ctx) {
  data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  screen.clear();
  question(screen, 18, 1, "奇襲を行う側の割合はどれにしますか ?"_sj);
  const int current = settings::partySurpriseShare(t);
  hint(screen, 27, 3, "現在は "_sj + number(partyShare(current)) + ":" + number(monsterShare(current)));
  ui::drawMenu(screen, shareBoxes());
  for (int i = 0; i < 10; ++i) {
    const auto text = [](int v) { return data::singleText(static_cast<float>(v)); };
    screen.graphicText(140, 104 + 30 * i,
                       text(i) + "    パーティ "_sj + text(partyShare(i)) + " : " + text(monsterShare(i)) + "  モンスター"_sj, 13);
  }
  const int box = ui::waitForMeaning(
      ctx,
      [](const std::string& key) {
        const std::optional<std::size_t> e = ui::entryOfKey(shareBoxes(), key);
        return e ? std::optional(static_cast<int>(*e)) : std::nullopt;
      },
      [](ui::Click c) {
        const std::optional<std::size_t> e = ui::entryAt(shareBoxes(), c.x, c.y);
        return e ? std::optional(static_cast<int>(*e)) : std::nullopt;
      });
  settings::setPartySurpriseShare(t, box);
}

}  // namespace

SystemStep editWandering(Context& ctx, const SystemState& state) {
  data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  screen.clear();
  question(screen, 19, 2, "ワンダリングモンスターの出現頻度は ?"_sj);
  hint(screen, 10, 4, "1 (頻度小)  -  100 (頻度大)       0 の場合はモンスターは出現しません"_sj);
  ui::printAt(screen, 14, 6, "100 の場合で　およそ２０％（地下１階）～５０％（地下３０階）です"_sj);
  const int current = settings::wanderingMonsters(t);
  ui::printAt(screen, 25, 9, current < 1 ? "現在は 0"_sj : "現在は "_sj + number(current) + "   　     １０を推奨"_sj);
  // Typed on row 2, beside the question, so that "Input" stands on the empty row 3.
  const int v = enterNumber(ctx, state, 0, 100, TypedCell{57, 2});
  if (v != settings::kNoWanderingMonsters) {
    settings::setWanderingMonsters(t, v);
    return SystemStep::Difficulty1;
  }
  screen.clear();
  question(screen, 33, 3, "どれにしますか ?"_sj);
  const int choice = chooseInBoxes(ctx, {"1    ワンダリングモンスターのみ出現しない"_sj, "2    マップ上で指定したモンスターのみ出現"_sj,
                                         "3    すべてのモンスターが出現しない"_sj});
  constexpr std::array<int, 3> kStored{settings::kNoWanderingMonsters, settings::kOnlyMapMonsters,
                                       settings::kNoMonstersOnTheWay};
  settings::setWanderingMonsters(t, kStored[static_cast<std::size_t>(choice - 1)]);
  return SystemStep::Difficulty1;
}

SystemStep editFriendly(Context& ctx, const SystemState& state) {
  data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  screen.clear();
  question(screen, 19, 3, "友好的モンスターの発生率は ?"_sj);
  const int choice = chooseInBoxes(ctx, {"1    基本値をモンスタータイプで補正する"_sj, "2    個々のモンスターごとに設定する"_sj});
  if (choice == 2) {
    settings::setFriendlyChance(t, settings::kFriendlyByMonster);
    return SystemStep::Difficulty1;
  }
  screen.clear();
  question(screen, 19, 7, "友好的モンスターの発生率の基本値は ?"_sj);
  const int current = settings::friendlyChance(t);
  constexpr int kRecommended = 50;
  const int shown = current == settings::kFriendlyByMonster ? kRecommended : current;
  hint(screen, 25, 9, "現在は "_sj + number(shown) + "%                 ５０％を推奨"_sj);
  // 99 is not offered: its stored form marks the rate set per monster.
  settings::setFriendlyChance(t, enterNumber(ctx, state, 0, 98, kRateTyped));
  return SystemStep::Difficulty1;
}

SystemStep editNegotiation(Context& ctx, const SystemState& state) {
  data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  screen.clear();
  question(screen, 19, 7, "モンスターとの交渉の成功率は ?"_sj);
  hint(screen, 25, 9, "現在は "_sj + number(settings::negotiationChance(t)) + "%");
  settings::setNegotiationChance(t, enterNumber(ctx, state, 0, 100, kRateTyped));
  return SystemStep::Difficulty1;
}

SystemStep editSurprise(Context& ctx, const SystemState& state) {
  data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  screen.clear();
  question(screen, 19, 7, "奇襲の発生率の基本値は ?"_sj);
  hint(screen, 23, 9, "現在は "_sj + number(settings::surpriseChance(t)) + "%          (０の場合は奇襲は発生しません)"_sj);
  const int rate = enterNumber(ctx, state, 0, 100, kRateTyped);
  settings::setSurpriseChance(t, rate);
  if (rate != 0) chooseSurpriseShares(ctx);
  return SystemStep::Difficulty1;
}

SystemStep flipSurpriseSwitch(Context& ctx, int chosen) {
  data::Tables& t = ctx.tables;
  // Each switch flips what the list shows (on only at exactly 1), so a
  // damaged value turns on rather than staying put.
  switch (chosen) {
    case item::kSurpriseSpells:
      settings::setSurpriseBlocksSpells(t, !surpriseSwitchShownOn(t, settings::kSurpriseSpellsCell));
      break;
    case item::kSurpriseItems:
      settings::setSurpriseBlocksItems(t, !surpriseSwitchShownOn(t, settings::kSurpriseItemsCell));
      break;
    case item::kSurpriseBreath:
      settings::setSurpriseBlocksBreath(t, !surpriseSwitchShownOn(t, settings::kSurpriseBreathCell));
      break;
    default: break;
  }
  return SystemStep::Difficulty1;
}

SystemStep editStartingGold(Context& ctx) {
  constexpr int kMostLeast = 250, kMostSpread = 99;
  constexpr int kPromptColumn = 20, kPromptRow = 11, kPromptWidth = 56;
  data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  int least = 0;
  for (;;) {
    screen.clear();
    hint(screen, 24, 14, "Input  0 - 250    現在は "_sj + number(settings::startingGoldLeast(t)));
    question(screen, 20, 10, "キャラクター作成時の所持金の"_sj);
    const double typed = std::floor(askNumber(ctx, kPromptColumn, kPromptRow, "最低額はいくらにしますか ?  "_sj));
    if (typed >= 0 && typed <= kMostLeast) {
      least = static_cast<int>(typed);
      break;
    }
  }
  int spread = 0;
  for (;;) {
    ui::blankText(screen, kPromptColumn, kPromptRow, kPromptWidth);
    hint(screen, 24, 14, "Input  0 - 99     現在は "_sj + number(settings::startingGoldSpread(t)));
    const double typed = std::floor(askNumber(ctx, kPromptColumn, kPromptRow, "範囲はどのくらいにしますか ?  "_sj));
    if (typed >= 0 && typed <= kMostSpread) {
      spread = static_cast<int>(typed);
      break;
    }
  }
  settings::setStartingGoldLeast(t, least);
  settings::setStartingGoldSpread(t, spread);
  return SystemStep::Difficulty1;
}

}  // namespace tarno::editor::system
