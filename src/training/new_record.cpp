// The first creation screens: the row claimed and cleared, the typed or
// provisional name, the alignment and the sex with its modifiers.

#include <string>
#include <vector>

#include "core/sjis.hpp"
#include "data/fields/adventurers.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/fields/terms.hpp"
#include "data/line_format.hpp"
#include "platform/platform.hpp"
#include "training/train_steps.hpp"
#include "ui/menu.hpp"
#include "ui/screen_parts.hpp"

namespace tarno::training {
namespace {

using namespace tarno::literals;
namespace adv = data::adventurers;
namespace settings = data::settings;

// The same cell places the cursor and is handed to the line input. chooseName blanks the question
// again with the literal position 19, 9, so both must move together.
constexpr platform::Platform::TextCell kNameQuestion{19, 9};

/// Three (or two) answer buttons one under another: button k from
/// (left, 218 + 54k) to (right, 268 + 54k), its key and its word on text
/// row 13 + 3k.
std::vector<ui::MenuEntry> answerButtons(int left, int right, int keyColumn, const std::vector<std::string>& words) {
  std::vector<ui::MenuEntry> entries;
  static constexpr const char* kKeys[] = {"1", "2", "3"};
  // kKeys has three entries, so `words` may hold at most three.
  for (int k = 0; k < static_cast<int>(words.size()); ++k) {
    // Button k = 1 covers y 272 to 322 and has its word on text row 16.
    const int top = 218 + 54 * k;
    entries.push_back({.left = left, .top = top, .right = right, .bottom = top + 50,
                       .area = {left, top, right, top + 50, kKeys[k]},
                       .column = 31, .row = 13 + 3 * k,
                       .label = words[k],
                       .gridKey = ui::GridKey{keyColumn, 13 + 3 * k}});
  }
  return entries;
}

/// Waits for one of the buttons' keys or a click on a button: its number 1-n.
int waitForAnswer(Context& ctx, const std::vector<ui::MenuEntry>& entries) {
  for (;;) {
    const std::string key = ui::waitForEntry(ctx, entries);
    const int n = ui::keyValue(key);
    // The upper limit is the number of buttons, not of keys: with two answers a "3" is ignored and
    // the wait goes on.
    if (key.size() == 1 && n >= 1 && n <= static_cast<int>(entries.size())) return n;
  }
}

}  // namespace

// Expects `newRow` to hold the claimed row, counted from 0; the title shows it counted from 1, so
// row 4 appears as number 5. The screen is cleared only here, and the next steps draw on it and
// blank just their own parts.
TrainStep newRecord(Train& tr) {
  data::Tables& t = tr.ctx.tables;
  platform::Screen& screen = tr.ctx.io.screen();
  screen.clear();
  adv::resetForCreation(t, tr.s.newRow);
  screen.setColour(6);
  ui::printAt(screen, 10, 0,
              t.TermTable(data::terms::kAdventurer) + "　"_sj + data::printedNumber(tr.s.newRow + 1));
  return TrainStep::Name;
}

// Starts from a provisional name made of the row's number from 1, and replaces it with a typed one
// only when `trainChoice` is 1.
TrainStep chooseName(Train& tr) {
  data::Tables& t = tr.ctx.tables;
  platform::Screen& screen = tr.ctx.io.screen();
  std::string name = data::singleText(static_cast<float>(tr.s.newRow + 1));
  if (tr.s.trainChoice == 1) {
    screen.setColour(6);
    ui::printAt(screen, 23, 12, "１２字（全角６字）以内"_sj);
    ui::printAt(screen, 17, 16, "付けたい名前を入力したら「Ｅｎｔｅｒ」キーを押してください"_sj);
    screen.setColour(7);
    screen.locate(kNameQuestion.column, kNameQuestion.row);
    name = tr.ctx.io.lineInput("名前は何にしますか ?  "_sj, platform::LineKind::FileText, kNameQuestion);
    // An empty line ends the creation before setName runs, so no empty name is written to the row.
    if (name.empty()) return abandonCreation(tr);
  }
  adv::setName(t, tr.s.newRow, name);
  screen.setColour(6);
  ui::printAt(screen, 2, 2, "Name   " + adv::name(t, tr.s.newRow));
  // Removes the question, the length limit and the hint, whose places the following questions use
  // again. It also runs when nothing was asked.
  ui::blankText(screen, 19, 9, 50);
  ui::blankText(screen, 23, 12, 24);
  ui::blankText(screen, 15, 16, 62);
  // A scenario without alignments skips that question, and `newAlignment` is then not set here.
  return settings::alignmentUsed(t) ? TrainStep::Alignment : TrainStep::Sex;
}

// The button's number is the stored alignment itself: 1 good, 2 neutral, 3 evil. It goes both into
// the row and into `newAlignment`. The question and buttons stay on the screen until the sex or
// race step blanks them.
TrainStep chooseAlignment(Train& tr) {
  data::Tables& t = tr.ctx.tables;
  platform::Screen& screen = tr.ctx.io.screen();
  screen.setColour(7);
  ui::printAt(screen, 23, 9, "性格は何にしますか ?"_sj);
  const std::vector<ui::MenuEntry> buttons = answerButtons(200, 328, 23, {"善"_sj, "中立"_sj, "悪"_sj});
  ui::drawMenu(screen, buttons);
  const int alignment = waitForAnswer(tr.ctx, buttons);
  tr.s.newAlignment = alignment;
  adv::setAlignment(t, tr.s.newRow, alignment);
  screen.setColour(6);
  ui::printAt(screen, 9, 3, t.AlignmentNames(alignment));
  return TrainStep::Sex;
}

TrainStep chooseSex(Train& tr) {
  data::Tables& t = tr.ctx.tables;
  platform::Screen& screen = tr.ctx.io.screen();
  if (!settings::sexesUsed(t)) {
    // The race list and the roll read these modifiers in either case, so they are reset here;
    // otherwise those of an earlier creation could still count.
    tr.s.sexModifiers = {};
    return TrainStep::Race;
  }
  ui::blankRows(screen, 9, 19, 19, 55);
  // Covers the three alignment buttons exactly: the last one ends at 268 + 2 * 54 = 376.
  screen.filledBox(200, 218, 328, 376, 0);
  screen.setColour(7);
  ui::printAt(screen, 27, 9, "性別は何にしますか ?"_sj);
  const std::vector<ui::MenuEntry> buttons = answerButtons(208, 320, 24, {"男性"_sj, "女性"_sj});
  ui::drawMenu(screen, buttons);
  screen.setColour(6);
  // Abilities count from 1 but their names from 0. Ability 1 has its title at column 41 and its
  // modifiers at column 42, on rows 13 and 16, level with the buttons for men and women.
  for (int a = 1; a <= kAbilityCount; ++a) {
    if (!settings::abilityUsed(t, a)) continue;
    ui::printAt(screen, 36 + 5 * a, 11, t.AbilityNames(a - 1));
    for (int sex = 0; sex <= 1; ++sex) {
      ui::printAt(screen, 37 + 5 * a, 13 + 3 * sex, data::printedNumber(settings::sexAbilityModifier(t, sex, a)));
    }
  }
  // Buttons count from 1 and sexes from 0, so button 2 gives sex 1, the number the modifier table
  // above uses for women.
  const int sex = waitForAnswer(tr.ctx, buttons) - 1;
  adv::setSex(t, tr.s.newRow, static_cast<adv::Sex>(sex));
  screen.setColour(6);
  ui::printAt(screen, 9, 4, sex == 0 ? "男性"_sj : "女性"_sj);
  tr.s.sexModifiers = sexModifiers(t, sex);
  return TrainStep::Race;
}

}  // namespace tarno::training
