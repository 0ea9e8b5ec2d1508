// The edit screen: drawn from nothing each time, then one wait whose key or
// click is decoded through the screen's entry list and passed through the
// gate.

#include "editor/monster/edit_screen.hpp"

#include <array>
#include <cctype>
#include <string>

#include "core/sjis.hpp"
#include "editor/monster/fields.hpp"
#include "editor/monster/sheet.hpp"
#include "platform/platform.hpp"
#include "ui/screen_parts.hpp"
#include "ui/waits.hpp"

namespace tarno::editor::monster {
namespace {

using namespace tarno::literals;

// Pixels in a text row: row 23 covers y 414 to 431.
constexpr int kRowHeight = 18;
constexpr int kLeftBoxLeft = 10;
constexpr int kLeftBoxRight = 118;
constexpr int kRightBoxLeft = 330;
constexpr int kRightBoxRight = 438;
constexpr int kPictureBoxRight = 514;
// Also the index of field 1's entry in the combined list, so it must equal the number of boxes
// `menuEntries` returns.
constexpr int kMenuEntries = 5;

/// The menu's entries in the order they are drawn, with the action of each.
constexpr std::array<Action, kMenuEntries> kMenuActions{Action::Leave, Action::Next, Action::Select,
                                                        Action::Previous, Action::Slots};

// The order must match `kMenuActions`, since an entry's index picks its action: the keys run 0, 1,
// 3, 2, 4. In the two lower rows the left box's text names both boxes, so the right one has an
// empty label.
std::vector<ui::MenuEntry> menuEntries() {
  return {
      {170, 0, 308, 17, {0, 0, 308, 17, "0"}, 20, 0, "0 ＭＥＮＵに戻る"_sj},
      {10, 18, 148, 35, {10, 18, 148, 35, "1"}, 0, 1, "1 次のモンスターへ  3 モンスターの選択"_sj},
      {170, 18, 308, 35, {170, 18, 308, 35, "3"}, 0, 1, ""},
      {10, 36, 148, 53, {10, 36, 148, 53, "2"}, 0, 2, "2 前のモンスターへ  4 データのコピー等"_sj},
      {170, 36, 308, 53, {170, 36, 308, 53, "4"}, 0, 2, ""},
  };
}

/// The lower-case twins of the letter keys, for `otherKeys`.
const std::array<std::string, kFields>& lowerKeys() {
  static const auto keys = [] {
    std::array<std::string, kFields> lower;
    for (std::size_t i = 0; i < kFields; ++i) {
      const std::string_view key = fieldTable()[i].key;
      // Only the first character counts, as each key in the table is one character long. The cast
      // to unsigned char is needed because `std::tolower` is undefined for negative values.
      lower[i] = std::string(1, static_cast<char>(std::tolower(static_cast<unsigned char>(key[0]))));
    }
    return lower;
  }();
  return keys;
}

// The box and its click area are the same rectangle, worked out from the field's row and column.
// Field 1 on row 3 at the left gives x 10-118, y 54-71; field 45 on row 23 gives x 330-514, y
// 414-431.
ui::MenuEntry fieldEntry(int f) {
  const Field& it = field(f);
  const std::size_t i = static_cast<std::size_t>(f - 1);
  const int top = kRowHeight * it.row;
  const int bottom = top + kRowHeight - 1;
  const bool picture = f == kTruePictureField || f == kUnidentifiedPictureField;
  const int left = it.column == Column::Left ? kLeftBoxLeft : kRightBoxLeft;
  const int right = it.column == Column::Left ? kLeftBoxRight : picture ? kPictureBoxRight : kRightBoxRight;
  ui::MenuEntry entry{left, top, right, bottom, {left, top, right, bottom, it.key}, 0, 0, ""};
  // Digits and symbols have no lower-case twin, so only letters get a second key.
  if (lowerKeys()[i] != it.key) entry.otherKeys = {lowerKeys()[i]};
  return entry;
}

/// Every entry as drawn when every field is offered: what the decoding reads.
const std::vector<ui::MenuEntry>& layout() {
  // Built on the first call and shared afterwards. It depends on no monster or setting, so it
  // never goes stale; whether a field is offered is marked on copies.
  static const auto entries = [] {
    std::vector<ui::MenuEntry> all = menuEntries();
    for (int f = 1; f <= kFields; ++f) all.push_back(fieldEntry(f));
    return all;
  }();
  return entries;
}

// Entries 0-4 are menu actions and carry field 0. The rest are fields: entry 5 is field 1 and
// entry 49 is field 45.
ScreenChoice choiceOfEntry(std::size_t entry, KeyMode mode) {
  if (entry < kMenuEntries) return {kMenuActions[entry], 0, mode};
  return {Action::Field, static_cast<int>(entry - kMenuEntries) + 1, mode};
}

void drawScreen(Context& ctx, int monster) {
  platform::Screen& screen = ctx.io.screen();
  screen.clear();
  screen.setColour(7);
  // Monsters are counted from 0 inside and from 1 on the screen.
  ui::printAt(screen, 0, 0, "Monster No " + ui::rightAligned(monster + 1, 3));
  const std::vector<ui::MenuEntry> entries = screenEntries(ctx.tables, monster);
  // The menu's texts stand over the sheet's rows, so the sheet goes first.
  ui::drawMenu(screen, std::span(entries).subspan(kMenuEntries));
  drawSheet(ctx, monster, PictureShow::With);
  ui::drawMenu(screen, std::span(entries).first(kMenuEntries));
}

}  // namespace

std::vector<ui::MenuEntry> screenEntries(const data::Tables& t, int monster) {
  std::vector<ui::MenuEntry> entries = layout();
  // Refused fields are marked, not removed: dropping one would shift the later entries away from
  // their field numbers.
  for (int f = 1; f <= kFields; ++f) entries[kMenuEntries + static_cast<std::size_t>(f - 1)].undrawn = !offered(t, monster, f);
  return entries;
}

// Decoding knows nothing of the current monster, so a refused field is still returned here;
// `editScreen` turns it away.
std::optional<ScreenChoice> choiceOfKey(std::string_view key) {
  const auto entry = ui::entryOfKey(layout(), key);
  if (!entry) return std::nullopt;
  return choiceOfEntry(*entry, KeyMode::Key);
}

// Uses the same list as the keys and differs only in the mode, which later lets some editors open
// a grid instead of a typed question.
std::optional<ScreenChoice> choiceAt(int x, int y) {
  const auto entry = ui::entryAt(layout(), x, y);
  if (!entry) return std::nullopt;
  return choiceOfEntry(*entry, KeyMode::Click);
}

MonsterStep editScreen(Context& ctx, MonsterState& state, ScreenChoice& chosen) {
  drawScreen(ctx, state.current);
  for (;;) {
    chosen = ui::waitForMeaning(
        ctx, [](const std::string& key) { return choiceOfKey(key); }, [](ui::Click c) { return choiceAt(c.x, c.y); });
    // Menu actions pass at once, and the short circuit keeps their field 0 away from `offered`. A
    // refused field goes round to another wait without a redraw.
    if (chosen.action != Action::Field || offered(ctx.tables, state.current, chosen.field)) break;
  }
  switch (chosen.action) {
    case Action::Leave: return MonsterStep::Exit;
    // The current monster changes before returning, so the next call of `editScreen` draws the new
    // one.
    case Action::Next: state.current = nextMonster(state.current); return MonsterStep::Screen;
    case Action::Previous: state.current = previousMonster(state.current); return MonsterStep::Screen;
    case Action::Select: return MonsterStep::Select;
    case Action::Slots: return MonsterStep::Slots;
    case Action::Field: break;
  }
  return MonsterStep::Field;
}

}  // namespace tarno::editor::monster
