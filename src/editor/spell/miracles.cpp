// The miracle kind of either school: the mode, then the miracle, the range
// or the pool on the miracle list, and the pool's count. Each answer is
// stored the moment it is accepted; nothing leaves the chain before its last
// answer, and every end leaves the last click's y at 0.

#include "editor/spell/miracles.hpp"

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/sjis.hpp"
#include "data/fields/miracles.hpp"
#include "data/fields/rule_settings_extended.hpp"
#include "data/fields/spells.hpp"
#include "data/line_format.hpp"
#include "data/parameter_block.hpp"
#include "editor/item/miracle_list.hpp"
#include "editor/spell/steps.hpp"
#include "platform/platform.hpp"
#include "ui/screen_parts.hpp"

namespace tarno::editor::spell {
namespace {

using namespace tarno::literals;
namespace spells = data::spells;
namespace mir = data::miracles;

constexpr int kModeParameter = 1, kFirstParameter = 2, kSecondParameter = 3;
constexpr int kPromptColumn = 19, kPromptRow = 21;
constexpr int kModeTop = 399, kModeBottom = 429;
constexpr int kFewestOffered = 2, kMostOffered = 5;

struct ModeButton {
  int left, right;  ///< the outline's x
  int areaLeft, areaRight;  ///< the x a click counts on: the gaps between buttons are split
  std::string_view key;
};
constexpr std::array<ModeButton, 3> kModeButtons{{
    {24, 200, 24, 215, "1"},
    {232, 408, 216, 424, "2"},
    {440, 616, 425, 616, "3"},
}};

constexpr std::array<std::string_view, kMostOffered + 1> kCountKeys{"", "", "2", "3", "4", "5"};

void prompt(Context& ctx, int column, int row, std::string_view text) {
  platform::Screen& screen = ctx.io.screen();
  screen.setColour(7);
  ui::printAt(screen, column, row, text);
}

/// The list screen: the buttons, then the list over them, all miracles
/// offered.
std::vector<ui::MenuEntry> showMiracleList(Context& ctx) {
  platform::Screen& screen = ctx.io.screen();
  screen.clear();
  std::vector<ui::MenuEntry> list = miracleListMenu(ctx.tables);
  ui::drawMenu(screen, list);
  item::drawMiracleList(ctx, true);
  return list;
}

/// A miracle by its key ("0" gives 0) or by a click on its row; refuses
/// nothing else.
int pickMiracle(Context& ctx, const std::vector<ui::MenuEntry>& list) {
  return ui::waitForMeaning(
      ctx, [](const std::string& key) { return item::miracleOfKey(key); },
      [&](ui::Click c) -> std::optional<int> {
        const std::optional<std::size_t> row = ui::entryAt(list, c.x, c.y);
        if (!row) return std::nullopt;
        return static_cast<int>(*row) + 1;
      });
}

SpellStep finish(Context& ctx) {
  ctx.tables.ParameterBlock(data::pb::kClickY) = 0;
  return SpellStep::List;
}

int askMode(Context& ctx) {
  platform::Screen& screen = ctx.io.screen();
  screen.clear();
  item::drawMiracleList(ctx, true);
  const std::vector<ui::MenuEntry> modes = miracleModeMenu();
  const std::array<ui::MenuCaption, 1> caption{miracleModeCaption()};
  ui::drawMenu(screen, modes, caption);
  prompt(ctx, kPromptColumn, kPromptRow, "奇跡の起き方はどれにしますか ?"_sj);
  return ui::keyValue(ui::waitForEntryKey(ctx, modes));
}

SpellStep fixedMiracle(Context& ctx, const SpellEditorState& state) {
  data::Tables& t = ctx.tables;
  const std::vector<ui::MenuEntry> list = showMiracleList(ctx);
  prompt(ctx, kPromptColumn, kPromptRow, "奇跡の種類はどれにしますか ?"_sj);
  int miracle = 0;
  do {
    miracle = pickMiracle(ctx, list);
  } while (miracle == 0 || miracleRefusedByBranches(t, miracle));
  spells::setParameter(t, state.current, kFirstParameter, miracle);
  spells::setParameter(t, state.current, kSecondParameter, 0);
  return finish(ctx);
}

/// The first miracle of a range: the list is drawn anew after a refusal.
std::vector<ui::MenuEntry> askRangeStart(Context& ctx, const SpellEditorState& state) {
  data::Tables& t = ctx.tables;
  for (;;) {
    std::vector<ui::MenuEntry> list = showMiracleList(ctx);
    prompt(ctx, kPromptColumn, kPromptRow, "選択範囲は何番目の奇跡からですか ?"_sj);
    const int miracle = pickMiracle(ctx, list);
    if (miracle == 0 || miracle == mir::kCasterLost || miracleRefusedByBranches(t, miracle)) continue;
    spells::setParameter(t, state.current, kFirstParameter, miracle);
    return list;
  }
}

/// The count of the pool 1 to `poolEnd` (3 or more) that the caster is
/// offered.
SpellStep askCount(Context& ctx, const SpellEditorState& state, int poolEnd) {
  platform::Screen& screen = ctx.io.screen();
  screen.clear();
  const std::vector<ui::MenuEntry> counts = miracleCountMenu(poolEnd);
  ui::drawMenu(screen, counts);
  prompt(ctx, 23, 17, "いくつの中から選択できますか ?"_sj);
  int count = 0;
  do {
    count = ui::keyValue(ui::waitForEntryKey(ctx, counts));
  } while (count > poolEnd);
  spells::setParameter(ctx.tables, state.current, kSecondParameter, count);
  return finish(ctx);
}

/// The last miracle of a range (mode 2) or of the pool (mode 3), asked again
/// over the list as it stands after a refusal and after a range in which no
/// miracle may happen.
SpellStep askLast(Context& ctx, const SpellEditorState& state, int mode, const std::vector<ui::MenuEntry>& list) {
  data::Tables& t = ctx.tables;
  const bool range = mode == spells::kRandomMiracle;
  for (;;) {
    prompt(ctx, kPromptColumn, kPromptRow, "何番目の奇跡までの中からですか ?　　"_sj);
    const int miracle = pickMiracle(ctx, list);
    if (miracle <= 1 || miracleRefusedByBranches(t, miracle)) continue;
    if (range) {
      const int first = spells::parameter(t, state.current, kFirstParameter);
      if (miracle <= first) continue;
      spells::setParameter(t, state.current, kSecondParameter, miracle);
      if (rangeHoldsUsableMiracle(t, first, miracle)) return finish(ctx);
      continue;
    }
    spells::setParameter(t, state.current, kFirstParameter, miracle);
    if (miracle == kFewestOffered) {
      spells::setParameter(t, state.current, kSecondParameter, kFewestOffered);
      return finish(ctx);
    }
    return askCount(ctx, state, miracle);
  }
}

}  // namespace

std::vector<ui::MenuEntry> miracleModeMenu() {
  std::vector<ui::MenuEntry> entries;
  for (const ModeButton& b : kModeButtons) {
    entries.push_back({.left = b.left,
                       .top = kModeTop,
                       .right = b.right,
                       .bottom = kModeBottom,
                       .area = {b.areaLeft, kModeTop, b.areaRight, platform::kSurfaceHeight - 1, b.key},
                       .label = {}});
  }
  return entries;
}

ui::MenuCaption miracleModeCaption() {
  return {.x = 8, .y = 405, .text = "1  決まった１つが起こる   2  ランダムに起こる       3  １つを選択できる"_sj, .colour = 13};
}

std::vector<ui::MenuEntry> miracleListMenu(const data::Tables& t) {
  std::vector<ui::MenuEntry> entries;
  for (int miracle = 1; miracle <= mir::kCount; ++miracle) {
    const platform::Rect button = item::miracleButton(miracle);
    const bool group = miracle >= mir::kFirstClassGroup && miracle <= mir::kLastClassGroup;
    entries.push_back({.left = button.left,
                       .top = button.top,
                       .right = button.right,
                       .bottom = button.bottom,
                       .area = item::miracleRow(miracle),
                       .label = {},
                       .enabled = group ? !data::settings::spellSchoolsUsed(t) : mir::available(t, miracle)});
  }
  return entries;
}

bool miracleRefusedByBranches(const data::Tables& t, int miracle) {
  return miracle >= mir::kFirstClass && miracle <= mir::kLastClassGroup && data::settings::spellSchoolsUsed(t);
}

bool rangeHoldsUsableMiracle(const data::Tables& t, int first, int last) {
  for (int miracle = first; miracle <= last; ++miracle)
    if (mir::available(t, miracle)) return true;
  return false;
}

std::vector<ui::MenuEntry> miracleCountMenu(int poolEnd) {
  std::vector<ui::MenuEntry> entries;
  for (int n = kFewestOffered; n <= kMostOffered; ++n) {
    const int left = 72 * n + 8, right = 72 * n + 72;
    entries.push_back({.left = left,
                       .top = 160,
                       .right = right,
                       .bottom = 224,
                       .area = {left, 160, right, 224, kCountKeys.at(static_cast<std::size_t>(n))},
                       .label = data::singleText(static_cast<float>(n)),
                       .colour = 13,
                       .graphic = ui::GraphicLabel{.x = 72 * n - 8, .y = 174, .magnification = 4, .keyX = 0, .keyY = 0,
                                                   .keyShown = false, .downMagnification = 2},
                       .undrawn = n > poolEnd});
  }
  return entries;
}

SpellStep miracleParameters(Context& ctx, SpellEditorState& state) {
  const int mode = askMode(ctx);
  spells::setParameter(ctx.tables, state.current, kModeParameter, mode);
  if (mode == spells::kFixedMiracle) return fixedMiracle(ctx, state);
  if (mode == spells::kRandomMiracle) return askLast(ctx, state, mode, askRangeStart(ctx, state));
  return askLast(ctx, state, mode, showMiracleList(ctx));
}

}  // namespace tarno::editor::spell
