// Fountains: what entering one does to an adventurer, and which way, how
// far or to what it changes them. Each answer is stored as it is given.

#include <array>
#include <span>
#include <string>
#include <vector>

#include "core/sjis.hpp"
#include "data/fields/classes_races.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/fields/rule_settings_extended.hpp"
#include "data/tables.hpp"
#include "editor/map/event_dialogs.hpp"
#include "editor/map/grid.hpp"
#include "platform/platform.hpp"
#include "ui/menu.hpp"
#include "ui/screen_parts.hpp"

namespace tarno::editor::map {
namespace {

using namespace tarno::literals;
namespace floor = data::floor;

/// The effects, as the effect menu's entries number them.
constexpr int kLastAbility = 8;
constexpr int kClassChange = 9, kAgeChange = 10, kAlignmentChange = 11, kHpRestored = 12, kMpRestored = 13,
              kConditionChange = 14;
constexpr int kEffects = 14;
constexpr int kFirstEffectRow = 6;
constexpr int kRandomResult = 2;
constexpr int kAlignments = 3, kConditions = 6;

/// A row of the panel's text grid as a button: x 392 to `right`, the row's
/// pixels, the label in colour 6 while offered and 2 without a button
/// otherwise. The click area stays whether or not it is offered.
ui::MenuEntry rowEntry(int row, int right, std::string_view key, std::string label, bool offered) {
  const int top = 18 * row;
  ui::MenuEntry e{392, top, right, top + 17, {392, top, right, top + 17, key}, 47, row, std::move(label)};
  e.enabled = offered;
  return e;
}

int classesInUse(const data::Tables& t) {
  int n = 0;
  for (int c = 0; c < data::kClassCount; ++c) n += data::classes::inUse(t, c) ? 1 : 0;
  return n;
}

/// Whether the effect menu offers `effect`.
bool effectOffered(const data::Tables& t, int effect) {
  if (effect >= 1 && effect <= kLastAbility) return data::settings::abilityUsed(t, effect);
  switch (effect) {
    case kClassChange: return !data::settings::spellSchoolsUsed(t) && classesInUse(t) >= 2;
    case kAgeChange: return !data::settings::ageNotUsed(t);
    case kAlignmentChange: return data::settings::alignmentUsed(t);
    default: return true;
  }
}

std::string effectLabel(const data::Tables& t, int effect) {
  if (effect <= kLastAbility) {
    return std::string(buttonKey(effect)) + "  " + t.AbilityNames(effect - 1) + "度が変化する"_sj;
  }
  static constexpr std::array<const char*, kEffects - kLastAbility> kOthers{
      "9  クラスが変化する", "A  年齢が変化する", "B  性格が変化する",
      "C  ＨＰが回復する",   "D  ＭＰが回復する", "E  状態が変化する"};
  return sjis::fromUtf8(kOthers[std::size_t(effect - kLastAbility - 1)]);
}

/// The effect menu: the effect chosen, 1-14, by its key or a click on its
/// row, offered or not; a choice not offered waits again.
int chooseEffect(Context& ctx, const MapState& state) {
  platform::Screen& screen = ctx.io.screen();
  const data::Tables& t = ctx.tables;
  std::vector<ui::MenuEntry> entries;
  for (int effect = 1; effect <= kEffects; ++effect) {
    entries.push_back(rowEntry(kFirstEffectRow + effect - 1, 536, buttonKey(effect), effectLabel(t, effect),
                               effectOffered(t, effect)));
  }
  showPanelQuestion(ctx, state, 7, {{47, 3, "泉に入ると何が起きますか ?"_sj}}, entries);
  if (data::settings::spellSchoolsUsed(t)) {
    screen.setColour(6);
    ui::printAt(screen, 49, 22, "呪文に系統がある場合は"_sj);
    ui::printAt(screen, 47, 23, "クラスは変更できません"_sj);
  }
  for (;;) {
    const int effect = buttonValue(ui::waitForEntry(ctx, entries));
    if (effect >= 1 && effect <= kEffects && effectOffered(t, effect)) return effect;
  }
}

/// Up, down or either way at random.
int chooseDirection(Context& ctx, const MapState& state) {
  static constexpr std::array<const char*, 3> kLabels{"1  常に増加する", "2  常に減少する", "3  ランダムに変化する"};
  const std::vector<ui::MenuEntry> entries = buttonColumn({392, 102, 552, 47, 6}, kLabels);
  return askPanelQuestion(ctx, state, 6, {{47, 3, "どのように変化しますか ?"_sj}}, entries);
}

/// Amount n's button (1-10), three to a row; the tenth is clicked only.
ui::MenuEntry amountEntry(int n) {
  static constexpr std::array<std::string_view, 11> kKeys{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
  const int c = (n - 1) % 3, r = (n - 1) / 3;
  const int left = 393 + 80 * c, top = 125 + 60 * r;
  return {left, top, left + 55, top + 55, {left, top, left + 55, top + 55, kKeys[std::size_t(n)]}, 0, 0,
          signedNumber(n), 13, true,
          ui::GraphicLabel{.x = (n == 10 ? 391 : 399) + 80 * c, .y = 137 + 60 * r, .magnification = 2, .keyX = 0,
                           .keyY = 0, .keyShown = false}};
}

/// How far: 1-9 by key or click, 10 by click only, 0 by the key "0".
int chooseAmount(Context& ctx, const MapState& state) {
  constexpr int kMostAmount = 10;
  std::vector<ui::MenuEntry> entries;
  for (int n = 1; n <= kMostAmount; ++n) entries.push_back(amountEntry(n));
  showPanelQuestion(ctx, state, 6, {{47, 3, "いくつ変化しますか ?"_sj}}, entries);
  for (;;) {
    const std::string key = ui::waitForEntry(ctx, entries);
    if (key == "10") return kMostAmount;
    if (key.size() == 1 && key[0] >= '0' && key[0] <= '9') return key[0] - '0';
  }
}

/// Fixed (1) or random (2).
int chooseFixedOrRandom(Context& ctx, const MapState& state) {
  static const auto entries = buttonPair(392, 552, 47, 134, "1  決まった変化をする"_sj, "2  ランダムに変化する"_sj);
  return askPanelQuestion(ctx, state, 6, {{47, 3, "どのように変化しますか ?"_sj}}, entries, PanelOrder::ButtonsFirst);
}

/// The fixed alignment (1 good, 2 neutral, 3 evil) or condition (1-6).
int chooseFixedState(Context& ctx, const MapState& state, int effect) {
  static constexpr std::array<const char*, kAlignments> kAlignmentLabels{"1  善になる", "2  中立になる",
                                                                         "3  悪になる"};
  static constexpr std::array<const char*, kConditions> kConditionLabels{
      "1  正常になる", "2  麻痺する", "3  毒をうける", "4  石化する", "5  死亡する", "6  霊魂になる"};
  const std::vector<ui::MenuEntry> entries =
      effect == kAlignmentChange ? buttonColumn({392, 102, 488, 47, 6}, kAlignmentLabels)
                                   : buttonColumn({392, 102, 488, 47, 6}, kConditionLabels);
  return askPanelQuestion(ctx, state, 6, {{45, 3, "どう変化しますか ?"_sj}}, entries, PanelOrder::ButtonsFirst);
}

/// The fixed class: its row 0-14, among the classes in use.
int chooseClass(Context& ctx, const MapState& state) {
  platform::Screen& screen = ctx.io.screen();
  const data::Tables& t = ctx.tables;
  panelClear(ctx, state);
  std::vector<ui::MenuEntry> entries;
  for (int c = 0; c < data::kClassCount; ++c) {
    entries.push_back(rowEntry(6 + c, 552, buttonKey(c + 1), std::string(buttonKey(c + 1)) + "  " + t.ClassNames(c),
                               data::classes::inUse(t, c)));
  }
  ui::drawMenu(screen, entries);
  screen.setColour(7);
  ui::printAt(screen, 47, 3, "どのクラスに変化しますか ?"_sj);
  for (;;) {
    const int c = buttonValue(ui::waitForEntry(ctx, entries)) - 1;
    if (c >= 0 && c < data::kClassCount && data::classes::inUse(t, c)) return c;
  }
}

/// Screens 4 and then 5 or 6: the result fixed or random, and which.
void fixedOrRandom(Context& ctx, MapState& state, int effect) {
  const int how = chooseFixedOrRandom(ctx, state);
  setParameter(ctx, state, 2, how);
  if (how == kRandomResult) {
    setParameter(ctx, state, 3, 0);
    return;
  }
  setParameter(ctx, state, 3, effect == kClassChange ? chooseClass(ctx, state) : chooseFixedState(ctx, state, effect));
}

}  // namespace

MapStep fountainDialog(Context& ctx, MapState& state) {
  const int effect = chooseEffect(ctx, state);
  placeEvent(ctx, state, floor::kFountain, effect);
  switch (effect) {
    case kHpRestored:
    case kMpRestored: clearExtras(ctx, state); break;
    case kClassChange:
    case kAlignmentChange:
    case kConditionChange:
      setParameter(ctx, state, 1, 0);
      fixedOrRandom(ctx, state, effect);
      break;
    default:
      setParameter(ctx, state, 2, chooseDirection(ctx, state));
      setParameter(ctx, state, 3, 0);
      setParameter(ctx, state, 1, chooseAmount(ctx, state));
      break;
  }
  panelClear(ctx, state);
  ctx.io.screen().setColour(7);
  return MapStep::EventReturn;
}

}  // namespace tarno::editor::map
