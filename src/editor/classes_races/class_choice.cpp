/*
 * Lets the user pick the class to edit, or turn to another page of the class table. Keys and
 * clicks are both turned into a ChoiceInput, and classChoice acts on it: a page change runs the
 * same step again, a class row goes on to the menu of the current page. The page and the chosen
 * row travel to the later steps in SystemState.
 */
#include <array>
#include <optional>
#include <string>

#include "core/sjis.hpp"
#include "platform/platform.hpp"
#include "data/fields/classes_races.hpp"
#include "editor/classes_races/class_colours.hpp"
#include "editor/classes_races/class_steps.hpp"
#include "ui/screen_parts.hpp"
#include "ui/waits.hpp"

namespace tarno::editor::classes_races {
namespace cls = data::classes;
using namespace tarno::literals;

namespace {

constexpr int kOffColour = 2;
constexpr int kLastNameColumn = 28;

/// What the class choice was given: a class row, a page, or the way back.
struct ChoiceInput {
  // The row is meaningful only for ClassRow; the other kinds leave it at 0.
  enum Kind { ClassRow, PageG, PageH, Back } kind;
  int row = 0;
};

/// The three buttons under the table: G, H and back.
constexpr std::array<ui::ClickArea, 3> kChoiceButtons{{
    {184, 390, 288, 420, "G"},
    {326, 390, 430, 420, "H"},
    {468, 390, 572, 420, "0"},
}};
constexpr int kLastRowBottom = 341;

/// The page G and H lead to from each page.
constexpr std::array<std::array<int, 2>, 3> kPageChanges{{
    {kSecondPage, kThirdPage},
    {kFirstPage, kThirdPage},
    {kFirstPage, kSecondPage},
}};

std::string keyLine(int page) {
  switch (page) {
    case kSecondPage: return "G  クラス(1)へ    H  クラス(3)へ    0     戻る"_sj;
    case kThirdPage: return "G  クラス(1)へ    H  クラス(2)へ    0     戻る"_sj;
    default: return "G  クラス(2)へ    H  クラス(3)へ    0     戻る"_sj;
  }
}

std::optional<ChoiceInput> choiceOfKey(const std::string& key) {
  if (key == "0" || key == "O" || key == "o") return ChoiceInput{ChoiceInput::Back};
  if (key == "G" || key == "g") return ChoiceInput{ChoiceInput::PageG};
  if (key == "H" || key == "h") return ChoiceInput{ChoiceInput::PageH};
  // Keys count classes from 1 and rows count from 0, so class 15 becomes row 14.
  const int n = ui::numberOfKey(key);
  if (n >= 1 && n <= data::kClassCount) return ChoiceInput{ChoiceInput::ClassRow, n - 1};
  return std::nullopt;
}

std::optional<ChoiceInput> choiceOfClick(ui::Click c) {
  for (const ui::ClickArea& b : kChoiceButtons) {
    // A button click is passed on as its key, so both ways of choosing share one set of rules.
    if (b.holds(c.x, c.y)) return choiceOfKey(std::string(b.key));
  }
  if (c.x < kClassButtonLeft || c.x > kClassButtonRight || c.y < classButtonTop(0) || c.y > kLastRowBottom) {
    return std::nullopt;
  }
  // Dividing by the distance between two button tops gives the row, so a click in the gap under a
  // button still belongs to that button's class. The bounds above keep the result from going
  // negative or past the last row.
  return ChoiceInput{ChoiceInput::ClassRow, (c.y - classButtonTop(0)) / (classButtonTop(1) - classButtonTop(0))};
}

/// The row keys and buttons taken away, every name in the colour of its use.
void settleChoice(platform::Screen& screen, const data::Tables& t) {
  for (int c = 0; c < data::kClassCount; ++c) {
    const int row = classTextRow(c);
    // The 1 is added because the last name column is blanked too.
    ui::blankText(screen, kKeyColumn, row, kLastNameColumn - kKeyColumn + 1);
    screen.filledBox(kClassButtonLeft, classButtonTop(c), kClassButtonRight, classButtonBottom(c), 0);
    screen.setColour(cls::inUse(t, c) ? kValueColour : kOffColour);
    ui::printAt(screen, kNameColumn, row, t.ClassNames(c));
  }
}

ClassStep menuOfPage(int page) {
  switch (page) {
    case kSecondPage: return ClassStep::Menu2;
    case kThirdPage: return ClassStep::Menu3;
    default: return ClassStep::Menu1;
  }
}

}  // namespace

// Reads the mark and the edited class as they stand, so a step has to set chosenClassMark before
// it calls this.
TableView tableView(const system::SystemState& state) {
  return {state.classPage, state.chosenClassMark != 0, state.editedClass};
}

ClassStep classEntry(Context& ctx) {
  ctx.io.screen().clear();
  drawClassHead(ctx);
  return ClassStep::Choice;
}

ClassStep classChoice(Context& ctx, system::SystemState& state) {
  platform::Screen& screen = ctx.io.screen();
  // With the mark at 0 the table is drawn as having no chosen class, even when editedClass still
  // holds an earlier choice.
  state.chosenClassMark = 0;
  clearPrompt(screen);
  drawClassPage(ctx, tableView(state));
  for (const ui::ClickArea& b : kChoiceButtons) ui::drawButton(screen, b.left, b.top, b.right, b.bottom);
  screen.setColour(kValueColour);
  ui::printAt(screen, 21, 22, keyLine(state.classPage));
  screen.setColour(kQuestionColour);
  ui::printAt(screen, 20, 20, "どのクラスを変更しますか ?"_sj);
  for (;;) {
    const ChoiceInput input = ui::waitForMeaning(ctx, choiceOfKey, choiceOfClick);
    // The page is used as an index here and has to stay within the three rows of kPageChanges.
    const std::array<int, 2>& changes = kPageChanges[static_cast<std::size_t>(state.classPage)];
    switch (input.kind) {
      case ChoiceInput::Back: return ClassStep::Left;
      case ChoiceInput::PageG: state.classPage = changes[0]; return ClassStep::Choice;
      case ChoiceInput::PageH: state.classPage = changes[1]; return ClassStep::Choice;
      case ChoiceInput::ClassRow: break;
    }
    // An unused class can be chosen on the first page only, whose menu holds the item for its use.
    // On the other pages the input is dropped and the wait starts again.
    if (state.classPage != kFirstPage && !cls::inUse(ctx.tables, input.row)) continue;
    // The menu steps take their class from the state, so it is stored before the menu step is
    // returned.
    state.editedClass = input.row;
    settleChoice(screen, ctx.tables);
    return menuOfPage(state.classPage);
  }
}

}  // namespace tarno::editor::classes_races
