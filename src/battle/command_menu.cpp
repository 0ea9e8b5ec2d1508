#include "battle/command_menu.hpp"

#include <array>
#include <optional>
#include <string>
#include <string_view>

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
#include "shell/party/carrying.hpp"
#include "shell/party/slots.hpp"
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

/// Where an entry stands: its button, its label and the pixels a click on it may hit.
struct Entry {
  int command;
  int x1, y1, x2, y2;
  int column, row;
  int keyColumn;  ///< where "(F)" and the like stand; 0 when the label holds the key
  const char* key;
  ui::ClickArea area;
};

constexpr int kMessageTimeEntry = 8;
constexpr std::array<Entry, 8> kEntries{{
    {command::kFight, 180, 138, 287, 168, 21, 8, 36, "(F)", {180, 138, 284, 168, ""}},
    {command::kSpell, 180, 174, 287, 204, 21, 10, 36, "(S)", {180, 174, 284, 204, ""}},
    {command::kTurning, 180, 210, 287, 240, 21, 12, 36, "(T)", {180, 210, 284, 240, ""}},
    {command::kItem, 180, 246, 287, 276, 21, 14, 36, "(U)", {180, 246, 284, 276, ""}},
    {command::kGuard, 340, 138, 447, 168, 41, 8, 56, "(G)", {340, 138, 444, 168, ""}},
    {command::kEscape, 340, 174, 447, 204, 41, 10, 0, "", {340, 174, 444, 204, ""}},
    {command::kChangeWeapon, 340, 210, 447, 240, 41, 12, 0, "", {340, 210, 444, 240, ""}},
    {kMessageTimeEntry, 340, 246, 447, 276, 41, 14, 0, "", {340, 246, 444, 276, ""}},
}};
constexpr ui::ClickArea kWinArea{12, 306, 36, 415, ""};
constexpr ui::ClickArea kStartOverArea{20, 246, 127, 276, ""};
constexpr ui::ClickArea kBackOneArea{500, 246, 639, 276, ""};
constexpr int kLeftOfEntries = 180, kRightOfEntries = 444;

int memberRowOf(const data::Tables& t, int slot) { return shell::party::memberRow(t, slot); }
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
      return shell::party::carriedCount(t, row) > 0 && !(data::settings::surpriseBlocksItems(t) && state.surprise != Surprise::kNone);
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

void drawEntry(platform::Screen& screen, const Entry& e, const data::Text& text, int colour, bool button) {
  if (button) ui::drawButton(screen, e.x1, e.y1, e.x2, e.y2);
  screen.setColour(colour);
  ui::printAt(screen, e.column, e.row, text);
  if (e.keyColumn > 0) ui::printAt(screen, e.keyColumn, e.row, e.key);
}

int refusedColour(const data::Tables& t, int command) {
  if (command == command::kEscape) return kEscapeRefused;
  if (command == command::kTurning && rules::undeadDispellers(t) == rules::kDispelNobody) return kInvisible;
  return kRefused;
}

MenuAnswer commandAnswer(int command) {
  if (command == kMessageTimeEntry) return {MenuAnswer::Kind::kMessageTime};
  return {MenuAnswer::Kind::kCommand, command};
}

/// The answer a click at (x, y) gives; nothing when the click is ignored.
std::optional<MenuAnswer> clickAnswer(const data::Tables& t, int slot, int x, int y) {
  if (inTestPlay(t) && kWinArea.holds(x, y)) return MenuAnswer{MenuAnswer::Kind::kCommand, command::kWin};
  if (kStartOverArea.holds(x, y)) return slot >= 3 ? std::optional(MenuAnswer{MenuAnswer::Kind::kStartOver}) : std::nullopt;
  if (kBackOneArea.holds(x, y)) return slot >= 2 ? std::optional(MenuAnswer{MenuAnswer::Kind::kBackOne}) : std::nullopt;
  const MenuAnswer byDefault{MenuAnswer::Kind::kDefaultByClick, defaultCommand(t, slot)};
  if (x > kRightOfEntries || x < kLeftOfEntries) return byDefault;
  for (const Entry& e : kEntries)
    if (e.area.holds(x, y)) return commandAnswer(e.command);
  return byDefault;
}

/// The answer a key gives; nothing when the key is ignored.
std::optional<MenuAnswer> keyAnswer(const data::Tables& t, int slot, std::string_view key) {
  struct Keys {
    std::string_view keys;
    int command;
  };
  static constexpr std::array<Keys, 8> kKeys{{
      {"1fF", command::kFight},
      {"5pPgG", command::kGuard},
      {"2sS", command::kSpell},
      {"4uU", command::kItem},
      {"3dDtT", command::kTurning},
      {"6rR", command::kEscape},
      {"7cC", command::kChangeWeapon},
      {"8vV", kMessageTimeEntry},
  }};
  if (key.size() == 1) {
    for (const Keys& k : kKeys)
      if (k.keys.find(key[0]) != std::string_view::npos) return commandAnswer(k.command);
    if (key == "0" || key == "o" || key == "O") return slot >= 3 ? std::optional(MenuAnswer{MenuAnswer::Kind::kStartOver}) : std::nullopt;
    if ((key == "e" || key == "E") && inTestPlay(t)) return MenuAnswer{MenuAnswer::Kind::kCommand, command::kWin};
    if (key == "b" || key == "B" || key == "9") return slot >= 2 ? std::optional(MenuAnswer{MenuAnswer::Kind::kBackOne}) : std::nullopt;
  }
  return MenuAnswer{MenuAnswer::Kind::kDefaultByKey, defaultCommand(t, slot)};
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
  for (const Entry& e : kEntries) {
    const bool ok = usable(t, state, slot, e.command);
    if (e.command != kMessageTimeEntry) t.ParameterBlock(pb::kFirstCommandFlag + e.command - 1) = ok ? 1 : 0;
    drawEntry(screen, e, label(t, slot, e.command), ok ? kUsable : refusedColour(t, e.command), ok);
  }
  screen.setColour(kUsable);
  if (slot >= 2) {
    ui::drawButton(screen, 500, 246, 607, 276);
    ui::printAt(screen, 61, 14, "9 ひとり戻る   (B)"_sj);
  }
  if (slot >= 3) {
    ui::drawButton(screen, 20, 246, 127, 276);
    ui::printAt(screen, 1, 14, "0 最初に戻る   (O)"_sj);
  }
  if (inTestPlay(t)) {
    ui::drawButton(screen, kWinArea.left, kWinArea.top, kWinArea.right, kWinArea.bottom);
    static constexpr std::array<std::string_view, 7> kWinLabel{"E", "敵", "を", "全", "部", "倒", "す"};
    for (std::size_t k = 0; k < kWinLabel.size(); ++k) ui::printAt(screen, 2, 16 + static_cast<int>(k), sjis::fromUtf8(kWinLabel[k]));
  }
}

MenuAnswer readCommandMenu(Context& ctx, int slot) {
  data::Tables& t = ctx.tables;
  for (;;) {
    const ui::Input input = ui::waitForInput(ctx);
    const std::optional<MenuAnswer> answer =
        input.clicked ? clickAnswer(t, slot, num::whole(t.ParameterBlock(pb::kClickX)), num::whole(t.ParameterBlock(pb::kClickY)))
                      : keyAnswer(t, slot, input.key);
    if (answer) return *answer;
  }
}

}  // namespace tarno::battle
