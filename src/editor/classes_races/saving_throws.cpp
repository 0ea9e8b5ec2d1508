/*
 * Edits the saving throw modifiers of a class or a race with one shared loop: pick a kind, pick a
 * value from 0 to 9, store it, and show the kinds again until the way back is taken. What differs
 * between the two sides, such as the row edited, the reading and storing, the table and the
 * labels, comes from a SavingThrowTwin, so the loop never asks which side it serves. Kinds count
 * from 1 on screen and in the twins' calls, while the data functions count from 0.
 */
#include "editor/classes_races/saving_throws.hpp"

#include <vector>

#include "core/sjis.hpp"
#include "data/fields/classes_races.hpp"
#include "data/line_format.hpp"
#include "editor/classes_races/class_colours.hpp"
#include "editor/classes_races/class_steps.hpp"
#include "editor/classes_races/class_table.hpp"
#include "editor/classes_races/race_steps.hpp"
#include "platform/platform.hpp"
#include "ui/screen_parts.hpp"
#include "ui/waits.hpp"

namespace tarno::editor::classes_races {
namespace cls = data::classes;
namespace races = data::races;
using namespace tarno::literals;

namespace {

constexpr int kSpellKind = 5;
constexpr int kBandTop = 379;
constexpr int kBandBottom = 404;
constexpr int kBackFrom = 531;
constexpr int kButtonPitch = 104;
constexpr int kTextX = 8;
constexpr int kTextY = 383;

bool isBlankAt(std::string_view text, std::size_t pos) {
  // `pos` must be inside the text and at the start of a character. Besides the plain space, the
  // two-byte full-width space counts as blank.
  return text[pos] == ' ' || text.substr(pos, 2) == "\x81\x40";
}

/// Graphic text with its blanks left out: each run of ink at its own place,
/// as the whole line would put it.
void drawInkRuns(platform::Screen& screen, int x, int y, std::string_view text, int colour) {
  std::size_t pos = 0;
  while (pos < text.size()) {
    if (isBlankAt(text, pos)) {
      // Advances by whole characters, so a run cannot start or end inside a two-byte one.
      pos += sjis::charLength(text, pos);
      continue;
    }
    const std::size_t start = pos;
    while (pos < text.size() && !isBlankAt(text, pos)) pos += sjis::charLength(text, pos);
    // The byte offset serves as the column, as a full-width character has two bytes and is two
    // columns wide. In the button line the first word starts at byte 4 and is drawn at x 8 + 8 * 4
    // = 40.
    screen.graphicText(x + 8 * static_cast<int>(start), y, text.substr(start, pos - start), colour);
  }
}

/// The two cells share one layout: kinds 1-4 a digit each, kind 5 the
/// whole part above 10^4.
template <auto kSetDigit, auto kSetSpellPart>
void storeInto(data::Tables& t, int row, int kind, int v) {
  // Kind 5 has a setter of its own because its part is not a single digit; kinds 1-4 go to digit
  // indices 0-3.
  if (kind == kSpellKind) {
    kSetSpellPart(t, row, v);
  } else {
    kSetDigit(t, row, kind - 1, v);
  }
}

// Reading needs no such split: `shown` passes kind - 1 for all five kinds, so kind 5 is read as
// index 4.
const SavingThrowTwin kClassTwin{
    .row = [](const system::SystemState& s) { return s.editedClass; },
    .shown = [](const data::Tables& t, int c, int kind) { return cls::avoidanceModifier(t, c, kind - 1); },
    .store =
        [](data::Tables& t, int c, int kind, int v) {
          storeInto<cls::setAvoidanceModifier, cls::setSpellAvoidanceModifier>(t, c, kind, v);
        },
    .drawTable =
        [](Context& ctx, system::SystemState& s) {
          s.chosenClassMark = 1;
          drawClassPage(ctx, tableView(s));
        },
    // Beside the prompt the longest names would not fit: the row above it,
    // still inside the cleared prompt area.
    .name = [](const data::Tables& t, int c) {
      return PlacedText{40, 19, "(現在 "_sj + t.ClassNames(c) + " を変更中)"_sj, kValueColour};
    },
    .buttons = "1   異常　   2   魔力　   3   変化　   4   烈風　   5   呪文　   0    戻る",
};

const SavingThrowTwin kRaceTwin{
    .row = [](const system::SystemState& s) { return s.editedRace; },
    .shown = [](const data::Tables& t, int r, int kind) { return races::avoidanceModifier(t, r, kind - 1); },
    .store =
        [](data::Tables& t, int r, int kind, int v) {
          storeInto<races::setAvoidanceModifier, races::setSpellAvoidanceModifier>(t, r, kind, v);
        },
    .drawTable =
        [](Context& ctx, system::SystemState& s) {
          // With the mark set, drawRaceTable puts the other races' names in colour 1 and the
          // edited one stands out. It stays set until raceChoice or raceUse clears it.
          s.chosenClassMark = 1;
          drawRaceTable(ctx, s);
        },
    .name = [](const data::Tables& t, int r) { return PlacedText{5, 20, t.RaceNames(r), kValueColour}; },
    .buttons = "1   異常　   2   魔力　   3   変化　   4   烈風     5   呪文　   0    戻る",
};

/// The kind menu drawn over the redrawn table; returns the kind chosen, 0 back.
int kindMenu(Context& ctx, system::SystemState& state, const SavingThrowTwin& twin) {
  platform::Screen& screen = ctx.io.screen();
  clearPrompt(screen);
  // The table comes before the prompt, name and buttons, since drawing the race table clears the
  // screen.
  twin.drawTable(ctx, state);
  screen.setColour(kQuestionColour);
  ui::printAt(screen, 17, 20, "どの危機回避判定修正値を変更しますか ?"_sj);
  const PlacedText name = twin.name(ctx.tables, twin.row(state));
  screen.setColour(name.colour);
  ui::printAt(screen, name.column, name.row, name.text);
  for (int k = 0; k <= kSavingThrowKinds; ++k) {
    // Six buttons for five kinds, the last being the way back: k 0 spans x 24-104 and k 5 spans x
    // 544-624.
    ui::drawButton(screen, kButtonPitch * k + 24, kBandTop, kButtonPitch * k + kButtonPitch, kBandBottom);
  }
  drawInkRuns(screen, kTextX, kTextY, sjis::fromUtf8(twin.buttons), kLabelColour);
  screen.setColour(kValueColour);
  return ui::waitForMeaning(ctx, savingThrowKindOfKey, [](ui::Click c) { return savingThrowKindAt(c.x, c.y); });
}

// The callbacks hold `twin` by reference, so it must outlive the returned screen; the two twins
// are constants of this namespace and do. `kind` is copied.
ValueScreen valueScreen(const SavingThrowTwin& twin, int kind) {
  std::vector<PlacedText> texts{{4, 6, "危機回避判定の"_sj, kQuestionColour}, {4, 8, "修正値は？"_sj, kQuestionColour}};
  const std::vector<PlacedText> labels =
      everyOtherRow(31, 3, {"０", "１", "２", "３", "４", "５", "６", "７", "８", "９"}, kValueColour);
  texts.insert(texts.end(), labels.begin(), labels.end());
  return ValueScreen{
      .count = 10,
      .texts = std::move(texts),
      .now =
          [&twin, kind](const data::Tables& t, int row) {
            // Reads the table when called, so the number shown is the stored one and not one fixed
            // when the screen was built.
            return std::vector<PlacedText>{
                {32, 23, "現在は"_sj + data::printedNumber(twin.shown(t, row, kind)), kValueColour}};
          },
      .byKey = valueUpTo(9),
      .store = [&twin, kind](data::Tables& t, int row, int v) { twin.store(t, row, kind, v); }};
}

}  // namespace

const SavingThrowTwin& classSavingThrows() { return kClassTwin; }
const SavingThrowTwin& raceSavingThrows() { return kRaceTwin; }

std::optional<int> savingThrowKindAt(int x, int y) {
  if (y < kBandTop || y > kBandBottom) return std::nullopt;
  // The way back has no right-hand limit and begins a little before its button, which is drawn
  // from x 544.
  if (x >= kBackFrom) return 0;
  for (int i = 0; i < kSavingThrowKinds; ++i) {
    // Kind 1 takes x 25-104 and kind 2 x 129-208; clicks between buttons give nothing.
    if (x >= kButtonPitch * i + 25 && x <= kButtonPitch * i + kButtonPitch) return i + 1;
  }
  return std::nullopt;
}

std::optional<int> savingThrowKindOfKey(const std::string& key) {
  // One character from "0" to "5"; an empty or longer key name gives nothing.
  if (key.size() != 1 || key[0] < '0' || key[0] > '0' + kSavingThrowKinds) return std::nullopt;
  return key[0] - '0';
}

void runSavingThrows(Context& ctx, system::SystemState& state, const SavingThrowTwin& twin) {
  platform::Screen& screen = ctx.io.screen();
  for (;;) {
    // The table is drawn again on each turn, which is how a value just stored becomes visible.
    const int kind = kindMenu(ctx, state, twin);
    if (kind == 0) return;
    runValueScreen(ctx, twin.row(state), valueScreen(twin, kind));
    // Removes what the value screen left behind. The two blanked texts are its question lines,
    // seven and five full-width characters, hence 14 and 10 columns.
    screen.filledBox(232, 49, 480, 403, 0);
    ui::blankText(screen, 4, 6, 14);
    ui::blankText(screen, 4, 8, 10);
  }
}

ClassStep classSavingThrowsItem(Context& ctx, system::SystemState& state) {
  runSavingThrows(ctx, state, classSavingThrows());
  return ClassStep::Menu3;
}

RaceStep raceSavingThrowsItem(Context& ctx, system::SystemState& state) {
  runSavingThrows(ctx, state, raceSavingThrows());
  // raceMenu does not draw the table itself; it works over the one kindMenu drew last, which
  // already has the new values.
  return RaceStep::Menu;
}

}  // namespace tarno::editor::classes_races
