/*
 * Edits an item's two names, its type and its price, and flips which classes are barred from it.
 * The three prompting editors clear the prompt area, ask there and write the answer to the current
 * item; the name and price editors ask again when an answer will not do. switchClassUse asks
 * nothing and acts at once. All return to the edit screen, and editName and switchClassUse depend
 * on state.fieldNumber to know which name or class is meant.
 */
#include "editor/item/names_type_price.hpp"

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "core/sjis.hpp"
#include "data/fields/items.hpp"
#include "data/fields/terms.hpp"
#include "data/tables.hpp"
#include "editor/item/edit_screen.hpp"
#include "editor/number_picker.hpp"
#include "platform/platform.hpp"
#include "ui/menu.hpp"
#include "ui/screen_parts.hpp"

namespace tarno::editor::item {
namespace {

using namespace tarno::literals;
namespace items = data::items;
namespace terms = data::terms;

constexpr int kTrueNameField = 1;
constexpr int kFirstClassField = 5;
constexpr std::size_t kTypeWordBytes = 10;

/// The ten type buttons, upper row choices 1-5, lower row 6-10.
std::vector<ui::MenuEntry> typeEntries(const data::Tables& t) {
  static constexpr std::array<std::string_view, 10> kKeys{"1", "2", "3", "4", "5", "6", "7", "8", "9", "A"};
  // The word of each choice: the term, and "（大型）" for the large kinds.
  static constexpr std::array<int, 10> kTerms{terms::kWeapon, terms::kArmour,    terms::kHelmet,     terms::kShield,
                                              terms::kGauntlets, terms::kBoots, terms::kAccessory, terms::kBelongings,
                                              terms::kWeapon, terms::kShield};
  std::vector<ui::MenuEntry> entries;
  for (int choice = 1; choice <= 10; ++choice) {
    // The place within the row, 1-5. Choice 7 gives 2, so its button spans x 178-270 from y 414,
    // with its label at column 21 of row 23.
    const int k = (choice - 1) % 5 + 1;
    const int top = choice <= 5 ? 396 : 414;
    const int left = 112 * k - 46;
    const int right = 112 * k + 46;
    // The term comes from the scenario's table and may be long, so it is cut to ten bytes to keep
    // within the button.
    std::string label = std::string(kKeys[choice - 1]) + " " +
                        std::string(sjis::cutToBytes(t.TermTable(kTerms[choice - 1]), kTypeWordBytes));
    if (choice >= 9) label += "（大型）"_sj;
    ui::MenuEntry e{left, top, right, top + 17, {left, top, right, top + 17, kKeys[choice - 1]}, 14 * k - 7,
                    choice <= 5 ? 22 : 23, label};
    // The button's own key is the capital, so the small letter is added as a second one.
    if (choice == 10) e.otherKeys = {"a"};
    entries.push_back(e);
  }
  return entries;
}

}  // namespace

ItemStep editName(Context& ctx, ItemState& state) {
  data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  const int column = state.fieldNumber == kTrueNameField ? items::kTrueName : items::kUnidentifiedName;
  constexpr platform::Platform::TextCell kQuestion{11, 21};
  for (;;) {
    clearPrompt(ctx);
    ui::printAt(screen, 19, 23, "１６字（全角８字）以内"_sj);
    screen.setColour(7);
    screen.locate(kQuestion.column, kQuestion.row);
    const std::string answer = ctx.io.lineInput("新しい名称は ?   "_sj, platform::LineKind::FileText, kQuestion);
    if (answer.empty()) {
      // An empty answer keeps the stored name, but where none is stored the question is put again,
      // so this editor does not return while the name is empty.
      if (t.ItemNames(state.currentItem, column).empty()) continue;
      return ItemStep::EditScreen;
    }
    items::setName(t, state.currentItem, column, answer);
    // The unidentified name of this one item also feeds the word for boots, so it is taken over
    // after setName has stored the new name.
    if (state.currentItem == items::kBootsWordItem && column == items::kUnidentifiedName) items::takeBootsWord(t);
    return ItemStep::EditScreen;
  }
}

int typeOfChoice(int choice) {
  switch (choice) {
    case 6: return items::kBoots;
    case 7: return items::kAccessory;
    case 8: return items::kBelonging;
    // The other choices are one above their kind: 1-5 give 0-4, and the large kinds 9 and 10 give
    // 8 and 9. Choices 6-8 do not follow that rule and are named above.
    default: return choice - 1;
  }
}

ItemStep editType(Context& ctx, ItemState& state) {
  platform::Screen& screen = ctx.io.screen();
  clearPrompt(ctx);
  screen.setColour(7);
  ui::printAt(screen, 19, 21, "どれにしますか ?"_sj);
  screen.setColour(6);
  const std::vector<ui::MenuEntry> entries = typeEntries(ctx.tables);
  ui::drawMenu(screen, entries);
  const std::optional<std::size_t> choice = ui::entryOfKey(entries, ui::waitForEntryKey(ctx, entries));
  // The entry index counts from 0 and the choices from 1, so key "A" is index 9, choice 10 and
  // kind 9.
  items::setKind(ctx.tables, state.currentItem, typeOfChoice(static_cast<int>(*choice) + 1));
  return ItemStep::EditScreen;
}

ItemStep editPrice(Context& ctx, ItemState& state) {
  constexpr double kHighestPrice = 50'000'000;
  platform::Screen& screen = ctx.io.screen();
  for (;;) {
    clearPrompt(ctx);
    ui::printAt(screen, 23, 22, "0 - 50000000　　"_sj);
    ui::printAt(screen, 25, 23, "（価格 0 のアイテムは戦闘では入手しづらくなります）"_sj);
    // A fraction is dropped, so that the two digit groups join to a whole price.
    const double price = std::floor(askNumber(ctx, 19, 21, "販売価格はいくらですか ?  "_sj));
    // The test is made on the double, so the cast below only sees values that fit an int. Both
    // limits themselves are accepted.
    if (price < 0 || price > kHighestPrice) continue;
    items::setPrice(ctx.tables, state.currentItem, static_cast<int>(price));
    return ItemStep::EditScreen;
  }
}

ItemStep switchClassUse(Context& ctx, ItemState& state) {
  // Fields 5-19 stand for classes 0-14, so field 7 flips class 2; choosing the field again flips
  // it back.
  items::flipClassBarred(ctx.tables, state.currentItem, state.fieldNumber - kFirstClassField);
  return ItemStep::EditScreen;
}

}  // namespace tarno::editor::item
