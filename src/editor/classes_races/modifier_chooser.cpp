/*
 * Offers the eight abilities and a way back as a menu, and draws the column of scores at the left
 * of an ability's modifier table. One list of entries serves both the drawing and the click test,
 * so a box and its click area stay together. The choice goes into `state.currentAbility`, which
 * must be set before the head is drawn, since the head finds the ability's name and its listed
 * scores by it.
 */
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/sjis.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/line_format.hpp"
#include "editor/classes_races/ability_rules.hpp"
#include "editor/classes_races/ability_steps.hpp"
#include "editor/classes_races/class_colours.hpp"
#include "platform/platform.hpp"
#include "ui/menu.hpp"
#include "ui/screen_parts.hpp"
#include "ui/waits.hpp"

namespace tarno::editor::classes_races {
namespace settings = data::settings;
using namespace tarno::literals;

namespace {

constexpr int kPlaces = 9;  ///< abilities 1-8, then the way back
constexpr int kOffLabelColour = 5;
constexpr int kScoreColour = 15;
constexpr int kAboveNormalColour = 11;
constexpr int kHalf = 10;

int placeTop(int i) { return 36 * i + 24; }

}  // namespace

std::vector<ui::MenuEntry> chooserEntries(const data::Tables& t) {
  static constexpr std::array<std::string_view, kPlaces> kKeys{"1", "2", "3", "4", "5", "6", "7", "8", "0"};
  std::vector<ui::MenuEntry> entries;
  for (int i = 0; i < kPlaces; ++i) {
    const int top = placeTop(i);
    const bool back = i == kPlaces - 1;
    ui::MenuEntry e{};
    e.left = 216;
    e.top = top;
    e.right = 366;
    e.bottom = top + 34;
    // Each place takes the click from its box's top to its bottom; the one
    // pixel between two boxes is nobody's.
    e.area = {216, top, 366, top + 34, kKeys[static_cast<std::size_t>(i)]};
    e.label = back ? "戻る"_sj : t.AbilityNames(i) + "度"_sj;
    e.colour = 13;
    e.refusedColour = kOffLabelColour;
    // The way back is tested first, so the settings are asked about abilities 1-8 and not about a
    // ninth.
    e.enabled = back || settings::abilityUsed(t, i + 1);
    e.graphic = ui::GraphicLabel{224, top + 8, 1, 192, top + 8, true, 0, back ? " 0" : data::singleText(i + 1.0F)};
    entries.push_back(e);
  }
  return entries;
}

AbilityStep modifierChooser(Context& ctx, system::SystemState& state) {
  platform::Screen& screen = ctx.io.screen();
  const data::Tables& t = ctx.tables;
  screen.clear();
  screen.setColour(kQuestionColour);
  ui::printAt(screen, 19, 21, "どの能力値の各種補正を変更しますか ?"_sj);
  const std::vector<ui::MenuEntry> entries = chooserEntries(t);
  ui::drawMenu(screen, entries);
  screen.setColour(kValueColour);
  ui::printAt(screen, 19, 23, "いずれの値も±５以下推奨　　（命中率は±１０以下推奨）"_sj);
  for (;;) {
    const int choice = ui::waitForMeaning(
        ctx,
        [](const std::string& key) -> std::optional<int> {
          // The way back is matched as text and other keys must come to 1-8, so a different key
          // that evaluates to 0 does not leave the menu.
          if (key == "0") return 0;
          const int n = ui::keyValue(key);
          if (n >= 1 && n <= data::kAbilityCount) return n;
          return std::nullopt;
        },
        [&](ui::Click c) -> std::optional<int> {
          const std::optional<std::size_t> at = ui::entryAt(entries, c.x, c.y);
          if (!at) return std::nullopt;
          return ui::keyValue(std::string(entries[*at].area.key));
        });
    if (choice == 0) return AbilityStep::Settings;
    // An unused ability still has its box, but choosing it only starts the wait again.
    if (!settings::abilityUsed(t, choice)) continue;
    state.currentAbility = choice;
    return AbilityStep::TableScreen;
  }
}

ListedScores drawModifierHead(Context& ctx, system::SystemState& state) {
  platform::Screen& screen = ctx.io.screen();
  const ListedScores listed = listedScores(ctx.tables, state.currentAbility);
  // The caller gets the same figures as the return value; the copies in the state are renewed at
  // each drawing.
  state.topScore = listed.top;
  state.normalLimit = listed.normalLimit;
  state.rowCount = listed.rows;
  screen.clear();
  for (int d = 0; d < kHalf; ++d) {
    const int score = listed.upper[static_cast<std::size_t>(d)];
    // A zero marks a position without a score, and its row stays blank.
    if (score == 0) continue;
    screen.graphicText(score >= kHalf ? 12 : 20, 20 * d + 23, data::singleText(static_cast<float>(score)),
                       score > listed.normalLimit ? kAboveNormalColour : kScoreColour);
  }
  for (int d = 0; d < kHalf; ++d) {
    // The lower half runs from 10 at y 223 down to 1 at y 403, whatever is listed above it.
    const int score = kHalf - d;
    screen.graphicText(20, 20 * d + 223, score == kHalf ? "10" : data::singleText(static_cast<float>(score)),
                       kScoreColour);
  }
  screen.setColour(kQuestionColour);
  // The current ability counts from 1, the names from 0.
  ui::printAt(screen, 1, 0, ctx.tables.AbilityNames(state.currentAbility - 1) + "度"_sj);
  return listed;
}

}  // namespace tarno::editor::classes_races
