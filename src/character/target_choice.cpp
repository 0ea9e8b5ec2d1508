/*
 * Draws a member menu over the party panel, waits for a key or a click, and turns the answer into
 * a roster row. The same entry list is drawn and later hit-tested, so an entry's index has a
 * meaning: 0 is back, and m is the member at place m. Both input paths reduce to one number, where
 * zero or less means back. aimedRow asks only when the aim is Chosen, and its empty result means
 * the choice went back, which differs from row 0.
 */
#include "character/target_choice.hpp"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "core/sjis.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/fields/terms.hpp"
#include "data/parameter_block.hpp"
#include "platform/platform.hpp"
#include "party/panel.hpp"
#include "party/slots.hpp"
#include "ui/screen_parts.hpp"
#include "ui/waits.hpp"

namespace tarno::character {
namespace {

using namespace tarno::literals;
namespace pb = data::pb;

constexpr int kTargetPanelRow = 14;
constexpr int kMostMembers = 8;
constexpr std::array<std::string_view, kMostMembers + 1> kKeys{"0", "1", "2", "3", "4", "5", "6", "7", "8"};

/// What the wait gives: back by key or by click (they erase differently), or a place.
constexpr int kBackByKey = 0;
// Negative, so it can't be mistaken for a place, which starts at 1.
constexpr int kBackByClick = -1;

}  // namespace

std::vector<ui::MenuEntry> targetMenu(int members) {
  std::vector<ui::MenuEntry> entries{{.left = 450, .top = 226, .right = 539, .bottom = 260,
                                      .area = {450, 226, 539, 260, "0"}, .column = 55, .row = 13,
                                      .label = "0    戻る"_sj, .colour = 6}};
  // The cap keeps kKeys[m] inside its nine entries. Member 1's button spans 270 to 287 and member
  // 2's 288 to 305, so neighbours never overlap.
  for (int m = 1; m <= std::min(members, kMostMembers); ++m) {
    // The click band reaches two pixels left and right of the button.
    entries.push_back({.left = 92, .top = 252 + 18 * m, .right = 228, .bottom = 269 + 18 * m,
                       .area = {90, 252 + 18 * m, 230, 269 + 18 * m, kKeys[m]}, .label = {}});
  }
  return entries;
}

std::optional<int> chooseSpellTarget(Context& ctx) {
  data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  const int members = party::memberCount(t);
  ui::blankRows(screen, 12, 22, 0, 80);
  ui::blankText(screen, 0, 23, 70);
  screen.setColour(7);
  ui::printAt(screen, 23, 13, t.TermTable(data::terms::kSpell) + "の対象はだれにしますか ?"_sj);
  const std::vector<ui::MenuEntry> entries = targetMenu(members);
  ui::drawMenu(screen, entries);
  // Set before the panel is drawn; the numbers below count from the same row.
  t.ParameterBlock(pb::kPanelRow) = kTargetPanelRow;
  party::drawPartyPanel(screen, t);
  screen.setColour(6);
  // The numbers go up to the largest party, beside empty rows too.
  for (int k = 1; k <= data::settings::maxPartySize(t); ++k) {
    ui::printAt(screen, 9, kTargetPanelRow + k, std::string(k < 10 ? " " : "").append(std::to_string(k)));
  }
  const int chosen = ui::waitForMeaning(
      ctx,
      [members](const std::string& key) -> std::optional<int> {
        if (key == "0") return kBackByKey;
        const int m = ui::numberOfKey(key);
        // With four members, "4" gives 4 while "5" gives nothing; the length test keeps longer key
        // names out.
        if (key.size() == 1 && key[0] >= '1' && key[0] <= '9' && m <= members) return m;
        return std::nullopt;
      },
      [&entries](ui::Click c) -> std::optional<int> {
        const std::optional<std::size_t> at = ui::entryAt(entries, c.x, c.y);
        if (!at) return std::nullopt;
        // Back is entry 0, so the other indexes already equal the places.
        return *at == 0 ? kBackByClick : static_cast<int>(*at);
      });
  if (chosen <= 0) {
    if (chosen == kBackByClick) {
      screen.filledBox(90, 226, 539, 430, 0);
    } else {
      screen.filledBox(72, 226, 540, 430, 0);
    }
    ui::blankRows(screen, 12, 22, 0, 80);
    return std::nullopt;
  }
  ui::blankText(screen, 10, 13, 65);
  screen.filledBox(92, 226, 542, 430, 0);
  return chosen;
}

std::optional<int> aimedRow(Context& ctx, Aim aim, int casterRow) {
  switch (aim) {
    case Aim::Chosen: {
      const std::optional<int> place = chooseSpellTarget(ctx);
      if (!place) return std::nullopt;
      // The place counts within the party, while callers need the roster row.
      return party::memberRow(ctx.tables, *place);
    }
    case Aim::Caster: return casterRow;
    case Aim::Nobody:
    case Aim::Miracle: break;
  }
  return 0;
}

}  // namespace tarno::character
