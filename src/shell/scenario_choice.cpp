#include "data/parameter_block.hpp"
#include "platform/keys.hpp"
#include "shell/scenario_choice.hpp"

#include <array>
#include <optional>
#include <string>

#include "core/sjis.hpp"
#include "data/line_format.hpp"
#include "data/slots.hpp"
#include "data/tables.hpp"
#include "platform/platform.hpp"
#include "ui/title.hpp"
#include "ui/waits.hpp"

namespace tarno::shell {
namespace {

using namespace tarno::literals;
namespace pb = data::pb;

constexpr int kGridColumns = 9;
constexpr int kFirstLetterSlot = 9;
constexpr int kPlay = 1;

/// The key that stands for a slot: its name, Enter for the nameless slot.
std::string keyOfSlot(int slot) {
  return slot == data::kNamelessSlot ? std::string(1, platform::keycode::kEnter) : data::slotCharacter(slot);
}

/// The back button, then one area per slot: across, exactly the box; down,
/// the rows share out the 4-pixel gaps between them.
const std::array<ui::ClickArea, data::kSlotCount + 1>& clickAreas() {
  static const std::array<std::string, data::kSlotCount> keys = [] {
    std::array<std::string, data::kSlotCount> k;
    for (int slot = 0; slot < data::kSlotCount; ++slot) k[slot] = keyOfSlot(slot);
    return k;
  }();
  static const std::array<ui::ClickArea, data::kSlotCount + 1> areas = [] {
    constexpr int kRowTop[] = {200, 252, 306, 360};
    constexpr int kRowBottom[] = {251, 305, 359, 411};
    std::array<ui::ClickArea, data::kSlotCount + 1> a{};
    a[0] = {483, 152, 602, 191, "0"};
    for (int slot = 0; slot < data::kSlotCount; ++slot) {
      const int c = slot % kGridColumns;
      const int r = slot / kGridColumns;
      a[slot + 1] = {64 * c + 35, kRowTop[r], 64 * c + 90, kRowBottom[r], keys[slot]};
    }
    return a;
  }();
  return areas;
}

/// The slot a key chooses: Enter the nameless slot, a letter of either case
/// slots 9-34, a digit 1-9 slots 0-8.
std::optional<int> slotOfKey(const std::string& key) {
  if (key.size() != 1) return std::nullopt;
  const char k = key[0];
  if (k == platform::keycode::kEnter) return data::kNamelessSlot;
  if (k >= 'a' && k <= 'z') return kFirstLetterSlot + (k - 'a');
  if (k >= 'A' && k <= 'Z') return kFirstLetterSlot + (k - 'A');
  if (k >= '1' && k <= '9') return k - '1';
  return std::nullopt;
}

void drawSlot(platform::Screen& screen, const data::Tables& tables, int slot) {
  const int c = slot % kGridColumns;
  const int r = slot / kGridColumns;
  const int x = 64 * c + 35;
  const int y = 54 * r + 200;
  const int format = static_cast<int>(tables.SlotFormats(slot));
  const bool present = format != 0;
  if (present) {
    screen.box(x, y, x + 55, y + 49, 15);
    screen.filledBox(x + 1, y + 1, x + 54, y + 48, 1);
  } else {
    screen.box(x, y, x + 55, y + 49, 4);
  }
  const std::string name = data::slotCharacter(slot);
  if (!name.empty()) screen.graphicText(x + 12, y + 7, name, present ? 13 : 4, 4, 2);
  if (present) {
    // The format digit in the box's lower right corner.
    screen.locate(8 * c + 9, 3 * r + 13);
    screen.print(data::singleLine(static_cast<float>(format)));
  }
}

void draw(platform::Screen& screen, const data::Tables& tables, bool play) {
  screen.clear();
  screen.filledBox(0, 0, 639, 431, play ? 10 : 6);
  ui::drawTitle(screen);
  // The digits keep one readable colour whatever an earlier screen left.
  screen.setColour(7);
  for (int slot = 0; slot < data::kSlotCount; ++slot) drawSlot(screen, tables, slot);
  screen.box(483, 151, 602, 191, 15);
  screen.filledBox(484, 152, 601, 190, 1);
  screen.setColour(6);
  screen.locate(59, 9);
  screen.print("0　　戻　る"_sj);
  if (!play) {
    screen.locate(8, 23);
    screen.print("（サンプルシナリオ 1 , 2 , 3 , W , X のうち変更できるのは 3 だけです）"_sj);
  }
  screen.locate(0, 8);
  screen.print("右下の数字の意味は"_sj);
  screen.locate(0, 9);
  screen.print("1　Ver.7未満のプログラムで作成したシナリオ"_sj);
  screen.locate(0, 10);
  screen.print("2　Ver.7以降のプログラムで作成したシナリオ"_sj);
  screen.setColour(7);
  screen.locate(30, 7);
  screen.print(play ? "プレイ"_sj : "変更"_sj);
  screen.print("するシナリオは ?"_sj);
}

}  // namespace

Step scenarioChoice(Context& ctx, ShellState& state) {
  data::Tables& tables = ctx.tables;
  const bool play = tables.ParameterBlock(pb::kModeAndReturnCode).value() == kPlay;
  draw(ctx.io.screen(), tables, play);
  for (;;) {
    const std::string key = ui::waitForKeyOrArea(ctx, clickAreas());
    if (key == "0") return Step::TopMenu;
    const std::optional<int> slot = slotOfKey(key);
    if (!slot || tables.SlotFormats(*slot).value() == 0) continue;
    tables.ParameterBlock(pb::kScenarioFormat) = tables.SlotFormats(*slot);
    state.chosenSlot = *slot;
    tables.FilePrefix(1) = data::slotCharacter(*slot);
    tables.FilePrefix(2) = tables.FilePrefix(1);
    return play ? Step::LoadForPlay : Step::Editor;
  }
}

}  // namespace tarno::shell
