// The end of a floor's editing: the floor-1 rule, the floor's own settings,
// and the save of the floor (and of the scenario when its entry rules
// changed).

#include <array>
#include <span>
#include <string>
#include <vector>

#include "core/numbers.hpp"
#include "core/sjis.hpp"
#include "data/editor_parameter_block.hpp"
#include "data/fields/encounters.hpp"
#include "data/fields/file_prefix.hpp"
#include "data/fields/floor.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/files/scenario_files.hpp"
#include "data/line_format.hpp"
#include "data/parameter_block.hpp"
#include "data/tables.hpp"
#include "editor/map/grid.hpp"
#include "editor/map/steps.hpp"
#include "editor/slot_record.hpp"
#include "platform/platform.hpp"
#include "ui/menu.hpp"
#include "ui/screen_parts.hpp"

namespace tarno::editor::map {
namespace {

using namespace tarno::literals;
namespace floor = data::floor;
namespace settings = data::floor::settings;
namespace epb = data::epb;
namespace pb = data::pb;

/// The floor-1 prompt's words change every 5000 polls; its count starts
/// over past 30000.
constexpr int kPromptPolls = 5000;
// 30000 / 5000 is 6, an even phase like that of 0, so starting over does not change the words.
constexpr int kPromptCountEnd = 30000;
/// The entry rules the system file keeps in its first block, compared at a
/// save: floors 1-15.
constexpr int kComparedRuleRows = 15;

// Stairs placed only in the second setting do not count, which is why the refusal's text names the
// first.
bool hasUpStairs(const data::Tables& t) {
  for (int x = 0; x < kGridSide; ++x) {
    for (int y = 0; y < kGridSide; ++y) {
      if (floor::eventCode(t, x, y, floor::kFirstSetting) == floor::kUpStairs) return true;
    }
  }
  return false;
}

/// Waits for a key or a click while "Click Left Button" and "   Hit Any Key"
/// take turns on row 17; the key is not looked at.
void floorOneWait(Context& ctx) {
  data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  // Cleared before click events are turned on, so a click left from earlier cannot end the wait at
  // once.
  t.ParameterBlock(pb::kClickFlag) = 0;
  screen.setColour(6);
  ctx.io.clickEvent(true);
  int counter = 0;
  // -1 matches neither phase, so the first pass always prints.
  int shown = -1;
  int passed = 1;
  for (;;) {
    const std::string key = ctx.io.inkey();
    if (t.ParameterBlock(pb::kClickFlag).value() != 0) return;
    if (!key.empty()) break;
    // Each poll that passed counts, so the words change as often as when
    // every poll woke the program.
    for (; passed > 0; --passed) counter = counter + 1 > kPromptCountEnd ? 0 : counter + 1;
    // On the first pass the counter becomes 1, phase 0, and the wait below is 4999 polls. If all
    // of them pass, the counter reaches 5000 and the phase turns to 1.
    const int phase = counter / kPromptPolls % 2;
    if (phase != shown) {
      // Both texts are 17 characters long, so each fully covers the other.
      ui::printAt(screen, 31, 17, phase == 0 ? "Click Left Button" : "   Hit Any Key   ");
      shown = phase;
    }
    // One wait up to the next change of words, which input ends early.
    passed = ctx.io.idle(kPromptPolls - counter % kPromptPolls);
  }
  ctx.io.clickEvent(false);
}

// Nothing is saved on this way. The screen was cleared for the message, and `eventMode` draws
// marks, rulers and panel but does not call `gridDraw`, so the grid is put back here first.
MapStep floorOneRefusal(Context& ctx, MapState& state) {
  platform::Screen& screen = ctx.io.screen();
  screen.clear();
  ui::printAt(screen, 19, 11, "地下１階では必ず登り階段を設定して下さい"_sj);
  ui::printAt(screen, 21, 13, "（「設定１」のほうで設定して下さい）"_sj);
  floorOneWait(ctx);
  screen.clear();
  gridDraw(ctx, state);
  state.editMode = kEventMode;
  return MapStep::EventMode;
}

// --- the settings screen ---

const std::array<ui::MenuEntry, 3>& choiceEntries() {
  // The keys share one list with the setting buttons in `floorProps`, so no two of them may be
  // equal there: these use 0 to 2, the settings 3 to 6.
  static const std::array<ui::MenuEntry, 3> entries{{
      {164, 283, 428, 310, {164, 283, 428, 310, "1"}, 19, 16, "1   この階のデータをＳＡＶＥする"_sj},
      {164, 337, 428, 364, {164, 337, 428, 364, "2"}, 19, 19, "2   ＳＡＶＥしないで終了する"_sj},
      {164, 391, 428, 418, {164, 391, 428, 418, "0"}, 19, 22, "0   この階のデータ修正に戻る"_sj},
  }};
  return entries;
}

/// Setting buttons "3" to "6" (the fourth only when the scenario uses
/// alignments). A click counts on x 524-627: the outline's right column 628
/// takes none.
std::vector<ui::MenuEntry> settingEntries(bool alignments) {
  static const std::array<std::string_view, 4> keys{"3", "4", "5", "6"};
  std::vector<ui::MenuEntry> entries;
  // Button e stands on text row 2e + 3, level with its line and value. The alignment button is e =
  // 3: key "6", top 36 × 3 + 48 = 156, row 9.
  for (int e = 0; e <= 2 + (alignments ? 1 : 0); ++e) {
    const int top = 36 * e + 48;
    entries.push_back({524, top, 628, top + 30, {524, top, 627, top + 30, keys[std::size_t(e)]}, 64, 2 * e + 3,
                       std::string(keys[std::size_t(e)]) + "   設定変更"_sj});
  }
  return entries;
}

// Ordered like the setting buttons, with the alignment line last so that it can be left out on its
// own.
constexpr std::array<const char*, 4> kSettingLines{
    "この階ではすべての魔法が使えない",
    "この階では位置確認の魔法が使えない",
    "この階にはテレポートの魔法では来られない",
    "この階には特定の性格の者しか来られない",
};

// "No" is padded to the width of "Yes", since a new value is printed over the old one without
// clearing. Anything but 1 reads as no.
std::string yesNo(int v) { return v == 1 ? "Ｙｅｓ"_sj : "Ｎｏ  "_sj; }

// All three answers are ten columns wide for the same reason. 1 still allows coordinates, 2 allows
// nothing, and any other value reads as no limit.
std::string locationWords(int v) {
  switch (v) {
    case 2: return "Ｙｅｓ    "_sj;
    case 1: return "座標のみ可"_sj;
    default: return "Ｎｏ      "_sj;
  }
}

// The order must match the labels in `chooseAlignmentRule`, whose keys are the stored values. A
// value outside 0 to 6 gives an empty text rather than reading past the table.
std::string alignmentWords(int v) {
  static const std::array<const char*, 7> words{"Ｎｏ        ", "善のみ      ", "中立のみ    ", "悪のみ      ",
                                                "善と中立のみ", "悪と中立のみ", "善と悪のみ  "};
  return v >= 0 && v < 7 ? sjis::fromUtf8(words[std::size_t(v)]) : std::string();
}

int setting(const data::Tables& t, int element) { return num::whole(t.FloorSettings(element)); }

// Kept apart from `drawSettings` so that flipping a yes/no setting reprints only the values, not
// the whole screen.
void drawValues(Context& ctx, bool alignments) {
  platform::Screen& screen = ctx.io.screen();
  const data::Tables& t = ctx.tables;
  screen.setColour(6);
  ui::printAt(screen, 52, 3, yesNo(setting(t, settings::kNoMagic)));
  ui::printAt(screen, 52, 5, locationWords(setting(t, settings::kLocationLimit)));
  ui::printAt(screen, 52, 7, yesNo(setting(t, settings::kNoTeleportIn)));
  if (alignments) ui::printAt(screen, 52, 9, alignmentWords(setting(t, settings::kAlignmentRule)));
}

void drawSettings(Context& ctx, const MapState& state, bool alignments) {
  platform::Screen& screen = ctx.io.screen();
  data::Tables& t = ctx.tables;
  screen.clear();
  screen.setColour(6);
  ui::printAt(screen, 29, 0, "地下"_sj + data::singleLine(static_cast<float>(state.editFloor)) + "階"_sj);
  ui::drawMenu(screen, settingEntries(alignments));
  screen.setColour(6);
  for (int e = 0; e <= 2; ++e) ui::printAt(screen, 9, 2 * e + 3, sjis::fromUtf8(kSettingLines[std::size_t(e)]));
  if (alignments) {
    ui::printAt(screen, 9, 9, sjis::fromUtf8(kSettingLines[3]));
  } else {
    // More than drawing: without alignments the author has no button to change this rule, so any
    // value left in the floor is set to 0 here, and `floorWrite` then copies that 0 into the entry
    // rules.
    t.FloorSettings(settings::kAlignmentRule) = 0;
  }
  screen.setColour(7);
  ui::printAt(screen, 23, 13, "以上の設定でよろしいですか ?"_sj);
  screen.setColour(6);
  ui::drawMenu(screen, choiceEntries());
  drawValues(ctx, alignments);
}

/// The choice screens' shared start: the choice buttons and texts go.
void clearChoices(Context& ctx) {
  // Rows 13 to 23 hold the question and the three choices; the settings on rows 3 to 9 stay in
  // view. The caller has to run `drawSettings` afterwards to bring the choices back.
  platform::Screen& screen = ctx.io.screen();
  screen.filledBox(164, 283, 428, 418, 0);
  for (int row = 13; row <= 23; ++row) ui::printAt(screen, 9, row, std::string(65, ' '));
}

/// The value a choice screen's key or click picks, 0 to `last`, from
/// `entries` whose keys are the values.
int pickValue(Context& ctx, std::span<const ui::MenuEntry> entries, int last) {
  // Zero is recognised by the key's text, the letter O included, because a key that is no number
  // also has the value 0 and must wait again instead of choosing.
  for (;;) {
    const std::string key = ui::waitForEntry(ctx, entries);
    if (key == "0" || key == "O" || key == "o") return 0;
    const int v = ui::keyValue(key);
    if (v >= 1 && v <= last) return v;
  }
}

// The old value is compared before it is overwritten. The flag is only ever raised here: going
// from 0 to 2 and back to 0 leaves it at 1, and a save then writes the scenario too.
void chooseSetting(Context& ctx, int element, int value) {
  data::Tables& t = ctx.tables;
  if (value != setting(t, element)) t.EditorParameterBlock(epb::kFloorSettingsChanged) = 1;
  t.FloorSettings(element) = value;
}

void chooseLocationLimit(Context& ctx) {
  platform::Screen& screen = ctx.io.screen();
  clearChoices(ctx);
  screen.setColour(7);
  ui::printAt(screen, 29, 15, "制限はどれにしますか ?"_sj);
  static const std::array<ui::MenuEntry, 3> entries{{
      {232, 319, 424, 346, {232, 319, 424, 346, "0"}, 27, 18, "0   制限なし"_sj},
      {232, 355, 424, 382, {232, 355, 424, 382, "1"}, 27, 20, "1   座標のみで地図は不可"_sj},
      {232, 391, 424, 418, {232, 391, 424, 418, "2"}, 27, 22, "2   すべて不可"_sj},
  }};
  ui::drawMenu(screen, entries);
  // The key is the stored value, so "1" stores 1, which `locationWords` shows as coordinates only.
  chooseSetting(ctx, settings::kLocationLimit, pickValue(ctx, entries, 2));
}

void chooseAlignmentRule(Context& ctx) {
  platform::Screen& screen = ctx.io.screen();
  clearChoices(ctx);
  screen.setColour(7);
  ui::printAt(screen, 29, 14, "侵入可能な性格は ?"_sj);
  static const std::array<const char*, 7> labels{"0   制限なし",     "1   善のみ",       "2   中立のみ",
                                                 "3   悪のみ",       "4   善と中立のみ", "5   悪と中立のみ",
                                                 "6   善と悪のみ"};
  static const std::array<std::string_view, 7> keys{"0", "1", "2", "3", "4", "5", "6"};
  std::vector<ui::MenuEntry> entries;
  for (int k = 0; k < 7; ++k) {
    // Button k lies on text row 16 + k: with rows 18 pixels high, row 16 starts at y 288, and the
    // last button, k = 6, covers y 396 to 413.
    const int top = 18 * k + 288;
    // The buttons touch, each one's rows its own.
    entries.push_back({232, top, 360, top + 17, {232, top, 360, top + 17, keys[std::size_t(k)]},
                       k == 0 ? 27 : 31, 16 + k, sjis::fromUtf8(labels[std::size_t(k)])});
  }
  ui::drawMenu(screen, entries);
  chooseSetting(ctx, settings::kAlignmentRule, pickValue(ctx, entries, 6));
}

// Looks at the rules themselves, so it also finds a difference for which no setting on this screen
// raised the flag. Rows from floor 16 down are not compared; for those the flag alone decides.
bool rulesDifferFromSaved(const data::Tables& t) {
  for (int r = 0; r < kComparedRuleRows; ++r) {
    for (int f = 0; f < 2; ++f) {
      if (t.FloorEntryRules(r, f).value() != t.FloorEntryRulesSaved(r, f).value()) return true;
    }
  }
  return false;
}

}  // namespace

MapStep floorProps(Context& ctx, MapState& state) {
  data::Tables& t = ctx.tables;
  // Checked before the settings appear, so floor 1 cannot reach the save choice without its stairs
  // up.
  if (state.editFloor <= 1 && !hasUpStairs(t)) return floorOneRefusal(ctx, state);
  const bool alignments = data::settings::alignmentUsed(t);
  const std::vector<ui::MenuEntry> settingButtons = settingEntries(alignments);
  std::vector<ui::MenuEntry> entries(choiceEntries().begin(), choiceEntries().end());
  entries.insert(entries.end(), settingButtons.begin(), settingButtons.end());
  drawSettings(ctx, state, alignments);
  for (;;) {
    const std::string key = ui::waitForEntry(ctx, entries);
    // A key without a number reads 0, which no entry takes but "0" itself.
    const bool back = key == "0" || key == "O" || key == "o";
    // -1 keeps a key that is no number away from case 0, which would leave the screen; it falls to
    // the default and waits again.
    const int choice = back ? 0 : ui::keyValue(key) == 0 ? -1 : ui::keyValue(key);
    switch (choice) {
      // Going back undoes nothing: settings already changed stay in the tables, as does the
      // changed flag.
      case 0:
        ctx.io.screen().clear();
        gridDraw(ctx, state);
        return MapStep::ModePanel;
      case 1: return MapStep::FloorWrite;
      // Skips `floorWrite`, so neither the floor nor the scenario is written on this way.
      case 2: return MapStep::LeaveFloorDone;
      case 3:
      case 5: {
        const int element = choice == 3 ? settings::kNoMagic : settings::kNoTeleportIn;
        // Flips 0 and 1. The value changes on every press, so the flag is raised without the
        // comparison `chooseSetting` makes; a second press restores the value but not the flag.
        t.FloorSettings(element) = 1 - setting(t, element);
        t.EditorParameterBlock(epb::kFloorSettingsChanged) = 1;
        drawValues(ctx, alignments);
        break;
      }
      case 4:
        chooseLocationLimit(ctx);
        // The choice screen wiped the buttons and the question, so everything is drawn again, not
        // just the values.
        drawSettings(ctx, state, alignments);
        break;
      case 6:
        // "6" can still be typed when its button is absent; the test keeps a rule from being set
        // where alignments are not used.
        if (!alignments) break;
        chooseAlignmentRule(ctx);
        drawSettings(ctx, state, alignments);
        break;
      default: break;
    }
  }
}

// The entry rules take their two values from the floor's settings before anything is compared or
// written, so both the test below and a following `scenarioWrite` see the new ones. Floor 3 uses
// row 2.
MapStep floorWrite(Context& ctx, MapState& state) {
  data::Tables& t = ctx.tables;
  const int row = state.editFloor - 1;
  t.FloorEntryRules(row, data::floor_entry::kTeleportField) = t.FloorSettings(settings::kNoTeleportIn);
  t.FloorEntryRules(row, data::floor_entry::kAlignmentField) = t.FloorSettings(settings::kAlignmentRule);
  t.EditorParameterBlock(epb::kFloorOrUserKey) = state.editFloor;
  // The floor's file is about to change, so tables prepared for a test play no longer match it and
  // must be read again.
  t.ParameterBlock(pb::kTablesPrepared) = 0;
  // The floor stays in its stored form: every way on reads a floor afresh.
  data::files::writeFloor(ctx.io.files(), t, ctx.random, t.FilePrefix(data::prefix::kSlot), state.editFloor);
  // Either sign is enough: the flag raised on the settings screen, or a rule that differs from its
  // saved copy. With neither, the scenario file is left as it is.
  const bool changed = num::whole(t.EditorParameterBlock(epb::kFloorSettingsChanged)) == 1 || rulesDifferFromSaved(t);
  return changed ? MapStep::ScenarioWrite : MapStep::LeaveFloorDone;
}

// Follows `floorWrite`, so the floor's own file is already written. The slot is recorded after the
// scenario's write, not before.
MapStep scenarioWrite(Context& ctx) {
  data::Tables& t = ctx.tables;
  data::files::writeScenario(ctx.io.files(), t, ctx.random, t.FilePrefix(data::prefix::kSlot));
  recordSavedSlot(t);
  return MapStep::LeaveFloorDone;
}

}  // namespace tarno::editor::map
