#include "battle/command_menu.hpp"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/sjis.hpp"
#include "data/fields/adventurers.hpp"
#include "data/fields/battle_arrays.hpp"
#include "data/fields/classes_races.hpp"
#include "data/fields/items.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/fields/rule_settings_extended.hpp"
#include "data/fields/settings_cells.hpp"
#include "data/fields/terms.hpp"
#include "data/parameter_block.hpp"
#include "platform/platform.hpp"
#include "party/carrying.hpp"
#include "party/slots.hpp"
#include "ui/menu.hpp"
#include "ui/screen_parts.hpp"
#include "ui/waits.hpp"

namespace tarno::battle {
namespace {

using namespace tarno::literals;
namespace ba = data::battle;
namespace adv = data::adventurers;
namespace pb = data::pb;
namespace terms = data::terms;
namespace rules = data::settings;

constexpr int kNoEscapeBase = 6;  // the stored form of an escape base rate of 0 %
constexpr int kUsable = 6, kRefused = 2, kInvisible = 0, kEscapeRefused = 1;
constexpr int kHidden = 2;

constexpr int kMessageTimeEntry = 8;
/// The keys the entries stand for: commands 1-7 and the message time by
/// their numbers, then back one, start over and the win.
constexpr std::array<std::string_view, 9> kCommandKeys{"", "1", "2", "3", "4", "5", "6", "7", "8"};
constexpr std::string_view kBackOneKey = "9", kStartOverKey = "0", kWinKey = "e";
/// The buttons' width and height; a click counts up to 3 pixels short of
/// the right edge.
constexpr int kButtonWidth = 107, kButtonHeight = 30, kClickWidth = 104;

int memberRowOf(const data::Tables& t, int slot) { return party::memberRow(t, slot); }
bool frontMember(const data::Tables& t, int slot) { return slot <= data::settings::directAttackers(t); }
bool hidesInRear(const data::Tables& t, int slot) {
  return !frontMember(t, slot) && ba::slotValue(t, slot - 1, ba::slot::kGuardState) > 0;
}

bool holdsLongReach(const data::Tables& t, int slot) {
  const int weapon = ba::slotValue(t, slot - 1, ba::slot::kWeapon);
  return data::settings::weaponRangeUsed(t) && weapon > 0 && data::items::hasLongReach(t, weapon);
}

/// The change of weapon looks no further when the first slot is empty.
bool firstSlotHolds(const data::Tables& t, int row) { return t.CharacterTable(row, adv::field::kFirstItemSlot) > 0; }

bool usable(const data::Tables& t, const BattleState& state, int slot, int command) {
  const int row = memberRowOf(t, slot);
  const int cls = adv::classRow(t, row);
  const bool holyPoints = t.CharacterCounters(row, adv::counter::kHolyPointsMax).value() > 0;
  const bool magicPoints = t.CharacterCounters(row, adv::counter::kMagicPointsMax).value() > 0;
  switch (command) {
    case command::kFight:
      return ba::slotValue(t, slot - 1, ba::slot::kGuardState) == kHidden || frontMember(t, slot) || holdsLongReach(t, slot);
    case command::kSpell:
      return (holyPoints || magicPoints) && !(data::settings::surpriseBlocksSpells(t) && state.surprise == Surprise::kByParty);
    case command::kTurning:
      if (rules::undeadDispellers(t) == rules::kDispelHolyClasses)
        return data::classes::hasSkill(t, cls, data::classes::Skill::HolySpells);
      return rules::undeadDispellers(t) == rules::kDispelHolySpellPoints && holyPoints;
    case command::kItem:
      // Any carried item counts, also one behind a slot a broken item left empty.
      return party::carriedCount(t, row) > 0 && !(data::settings::surpriseBlocksItems(t) && state.surprise != Surprise::kNone);
    case command::kEscape: return rules::cells::from(t, rules::kWeightSurpriseEscapeCell, 2) != kNoEscapeBase;
    case command::kChangeWeapon: {
      if (!firstSlotHolds(t, row)) return false;
      for (int s = 1; s <= data::settings::itemSlots(t); ++s) {
        const int item = adv::itemNumber(t, row, s);
        if (item > 0 && data::items::kind(t, item) == data::items::kWeapon) return true;
      }
      return false;
    }
    default: return true;
  }
}

data::Text label(const data::Tables& t, int slot, int command) {
  switch (command) {
    case command::kFight: return "1 "_sj + terms::term(t, terms::kDirectAttack);
    case command::kSpell: return "2 "_sj + terms::term(t, terms::kSpell) + "を唱える"_sj;
    case command::kTurning: return "3 "_sj + terms::term(t, terms::kDispel) + "を行う"_sj;
    case command::kItem: return "4 "_sj + terms::term(t, terms::kItem) + "使用"_sj;
    case command::kGuard: return "5 "_sj + terms::term(t, hidesInRear(t, slot) ? terms::kHide : terms::kGuard);
    case command::kEscape: return "6 逃走を試みる (R)"_sj;
    case command::kChangeWeapon: return "7 武器の交換　 (C)"_sj;
    default: return "8 表示時間変更 (V)"_sj;
  }
}

int refusedColour(const data::Tables& t, int command) {
  if (command == command::kEscape) return kEscapeRefused;
  if (command == command::kTurning && rules::undeadDispellers(t) == rules::kDispelNobody) return kInvisible;
  return kRefused;
}

/// Where entry k (1-8) stands: two columns of four, top down; the first four
/// carry their key apart from the label.
ui::MenuEntry commandEntry(const data::Tables& t, int slot, int k, bool offered) {
  static constexpr std::array<std::string_view, 6> kKeyTexts{"", "(F)", "(S)", "(T)", "(U)", "(G)"};
  static const std::array<std::vector<std::string_view>, 9> kOtherKeys{{
      {}, {"f", "F"}, {"s", "S"}, {"d", "D", "t", "T"}, {"u", "U"}, {"p", "P", "g", "G"}, {"r", "R"}, {"c", "C"},
      {"v", "V"}}};
  const int left = k <= 4 ? 180 : 340;
  const int top = 138 + 36 * ((k - 1) % 4);
  const int column = k <= 4 ? 21 : 41;
  const int row = 8 + 2 * ((k - 1) % 4);
  std::optional<ui::GridKey> key;
  if (k < static_cast<int>(kKeyTexts.size())) {
    key = ui::GridKey{.column = column + 15, .row = row, .text = std::string(kKeyTexts[k]), .inLabelColour = true};
  }
  return ui::MenuEntry{.left = left, .top = top, .right = left + kButtonWidth, .bottom = top + kButtonHeight,
                       .area = {left, top, left + kClickWidth, top + kButtonHeight, kCommandKeys[k]},
                       .column = column, .row = row, .label = label(t, slot, k), .colour = kUsable,
                       .enabled = offered, .refusedColour = refusedColour(t, k), .gridKey = std::move(key),
                       .otherKeys = kOtherKeys[k]};
}

/// The menu for the member in `slot`, as it is drawn and hit-tested: the
/// eight entries, back one and start over (taking their clicks, for the
/// answer to ignore, where they are not offered), and the test-play win.
std::vector<ui::MenuEntry> commandMenu(const data::Tables& t, const BattleState& state, int slot) {
  std::vector<ui::MenuEntry> menu;
  for (int k = 1; k <= kMessageTimeEntry; ++k) menu.push_back(commandEntry(t, slot, k, usable(t, state, slot, k)));
  menu.push_back(ui::MenuEntry{.left = 500, .top = 246, .right = 607, .bottom = 276,
                               .area = {500, 246, 639, 276, kBackOneKey}, .column = 61, .row = 14,
                               .label = "9 ひとり戻る   (B)"_sj, .undrawn = slot < 2, .otherKeys = {"b", "B"}});
  menu.push_back(ui::MenuEntry{.left = 20, .top = 246, .right = 127, .bottom = 276,
                               .area = {20, 246, 127, 276, kStartOverKey}, .column = 1, .row = 14,
                               .label = "0 最初に戻る   (O)"_sj, .undrawn = slot < 3, .otherKeys = {"o", "O"}});
  // The win's label stands one character a row down its tall button.
  static constexpr std::array<std::string_view, 7> kWinLabel{"E", "敵", "を", "全", "部", "倒", "す"};
  for (std::size_t n = 0; n < kWinLabel.size(); ++n) {
    menu.push_back(ui::MenuEntry{.left = 12, .top = 306, .right = 36, .bottom = 415,
                                 .area = {12, 306, 36, 415, kWinKey}, .column = 2, .row = 16 + static_cast<int>(n),
                                 .label = sjis::fromUtf8(kWinLabel[n]), .hidden = !inTestPlay(t), .framed = n == 0,
                                 .otherKeys = {"E"}});
  }
  return menu;
}

/// What choosing the entry of `key` answers; nothing for back one and start
/// over where they are not offered.
std::optional<MenuAnswer> entryAnswer(std::string_view key, int slot) {
  if (key == kBackOneKey) return slot >= 2 ? std::optional(MenuAnswer{MenuAnswer::Kind::kBackOne}) : std::nullopt;
  if (key == kStartOverKey) return slot >= 3 ? std::optional(MenuAnswer{MenuAnswer::Kind::kStartOver}) : std::nullopt;
  if (key == kWinKey) return MenuAnswer{MenuAnswer::Kind::kCommand, command::kWin};
  const int k = static_cast<int>(std::find(kCommandKeys.begin(), kCommandKeys.end(), key) - kCommandKeys.begin());
  if (k == kMessageTimeEntry) return MenuAnswer{MenuAnswer::Kind::kMessageTime};
  return MenuAnswer{MenuAnswer::Kind::kCommand, k};
}

/// The answer a click gives: its entry's, or the default command off the entries.
std::optional<MenuAnswer> clickAnswer(const data::Tables& t, std::span<const ui::MenuEntry> menu, int slot, ui::Click c) {
  const std::string_view key = ui::keyAt(menu, c.x, c.y);
  if (key.empty()) return MenuAnswer{MenuAnswer::Kind::kDefaultByClick, defaultCommand(t, slot)};
  return entryAnswer(key, slot);
}

/// The answer a key gives: the entry it chooses, or the default command for
/// a key that chooses none (the win's outside test play).
std::optional<MenuAnswer> keyAnswer(const data::Tables& t, std::span<const ui::MenuEntry> menu, int slot,
                                    std::string_view key) {
  const std::string_view entry = ui::entryKeyOf(menu, key);
  if (entry.empty()) return MenuAnswer{MenuAnswer::Kind::kDefaultByKey, defaultCommand(t, slot)};
  return entryAnswer(entry, slot);
}

}  // namespace

bool inTestPlay(const data::Tables& t) { return pb::test_play::inTestPlay(t.ParameterBlock(pb::kTestPlayState)); }

int defaultCommand(const data::Tables& t, int slot) {
  return frontMember(t, slot) || holdsLongReach(t, slot) ? command::kFight : command::kGuard;
}

bool commandUsable(const data::Tables& t, int command) {
  if (command < command::kFight || command > command::kChangeWeapon) return true;
  return t.ParameterBlock(pb::kFirstCommandFlag + command - 1) == 1;
}

void drawCommandMenu(Context& ctx, const BattleState& state, int slot) {
  data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  screen.setColour(7);
  ui::printAt(screen, 23, 6, t.CharacterNames(memberRowOf(t, slot)) + " は どうしますか ?"_sj);
  const std::vector<ui::MenuEntry> menu = commandMenu(t, state, slot);
  for (int k = command::kFight; k <= command::kChangeWeapon; ++k) {
    t.ParameterBlock(pb::kFirstCommandFlag + k - 1) = menu[k - 1].enabled ? 1 : 0;
  }
  ui::drawMenu(screen, menu);
}

MenuAnswer readCommandMenu(Context& ctx, const BattleState& state, int slot) {
  const data::Tables& t = ctx.tables;
  const std::vector<ui::MenuEntry> menu = commandMenu(t, state, slot);
  return ui::waitForMeaning(
      ctx, [&](const std::string& key) { return keyAnswer(t, menu, slot, key); },
      [&](ui::Click c) { return clickAnswer(t, menu, slot, c); });
}

}  // namespace tarno::battle
