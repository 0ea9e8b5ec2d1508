/*
 * Draws and runs a grid of modifiers, one row per item and one box per sex, and writes each chosen
 * value straight into the shared tables. A page description supplies the texts and the read and
 * store functions, so the drawing and waiting code does not know which modifiers it edits. Control
 * loops from the item page to the value row and back, and only the back button ends it. Entry
 * positions carry meaning: the list built for drawing is also the one a key or click is looked up
 * in, and the index found is turned by arithmetic into a row and sex, or into a value.
 */
#include "editor/classes_races/sex_page.hpp"

#include <array>
#include <cstddef>

#include "core/sjis.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/fields/rule_settings_extended.hpp"
#include "data/line_format.hpp"
#include "platform/platform.hpp"
#include "ui/screen_parts.hpp"

namespace tarno::editor::classes_races {
using namespace tarno::literals;

namespace {

namespace settings = data::settings;

constexpr int kQuestionColour = 7;
constexpr int kValueColour = 6;
constexpr int kOutOfUseColour = 2;
constexpr int kLabelColour = 13;
constexpr int kSexes = 2;

// Indexed by row on the item page; the letters serve again for the value buttons, indexed by
// button. A page can have at most eight rows, since .at() throws past the last key.
constexpr std::array<std::string_view, 8> kDigitKeys{"1", "2", "3", "4", "5", "6", "7", "8"};
constexpr std::array<std::string_view, 8> kLetterKeys{"A", "B", "C", "D", "E", "F", "G", "H"};
constexpr std::array<std::string_view, 8> kSmallLetterKeys{"a", "b", "c", "d", "e", "f", "g", "h"};

// The boxes of row r: men's x 270-330, women's 390-450, y 36r + 66 to 36r + 96.
constexpr std::array kBoxLeft{270, 390};
constexpr int kBoxWidth = 60;
// Box and text positions must move together: row 0 is y 66 to 96 with its text on row 4, row 7 is
// y 318 to 348 with its text on row 18.
int rowTop(int row) { return 36 * row + 66; }
int rowBottom(int row) { return 36 * row + 96; }
int textRow(int row) { return 2 * row + 4; }

// The value row: seven buttons 52 pixels wide, 76 apart from x 14.
constexpr int kValueButtons = 7;
constexpr int kValueTop = 399;
constexpr int kValueBottom = 429;
// The buttons are drawn down to y 429, but their click areas run on to this line.
constexpr int kWindowBottom = 431;
constexpr int kValueTextY = 405;

std::string abilityLabel(const data::Tables& t, int a) { return t.AbilityNames(a) + "度"_sj; }
bool abilityInUse(const data::Tables& t, int a) { return settings::abilityUsed(t, a + 1); }
// Rows count from 0 while the settings number abilities from 1, hence a + 1 here, in the store and
// in the in-use test; the names are read with the plain row.
int abilityShown(const data::Tables& t, int sex, int a) { return settings::sexAbilityModifier(t, sex, a + 1); }
void abilityStore(data::Tables& t, int sex, int a, int v) { settings::setSexAbilityModifierAsEdited(t, sex, a + 1, v); }
std::string abilityPrompt(const data::Tables& t, int a) {
  return t.AbilityNames(a) + "度修正はいくつにしますか ?"_sj;
}

std::string crisisLabel(const data::Tables&, int k) {
  constexpr std::array<const char*, 5> kLabels{"異常", "魔力", "変化", "烈風", "呪文"};
  return sjis::fromUtf8(kLabels.at(static_cast<std::size_t>(k)));
}
bool crisisInUse(const data::Tables&, int) { return true; }
// The kind is passed on as the 0-based row, without the + 1 the ability functions need.
int crisisShown(const data::Tables& t, int sex, int k) { return settings::sexAvoidanceFactor(t, sex, k); }
void crisisStore(data::Tables& t, int sex, int k, int v) { settings::setSexAvoidanceFactorAsEdited(t, sex, k, v); }
std::string crisisPrompt(const data::Tables&, int) { return "危機回避判定値修正はいくつにしますか ?"_sj; }

int rowColour(const SexPage& page, const data::Tables& t, int row) {
  return page.inUse(t, row) ? kValueColour : kOutOfUseColour;
}

// Sets no colour of its own: the caller's current colour applies, and both drawing functions rely
// on that.
void printValues(platform::Screen& screen, const SexPage& page, const data::Tables& t, int row) {
  ui::printAt(screen, 36, textRow(row), data::printedNumber(page.shown(t, 0, row)));
  ui::printAt(screen, 51, textRow(row), data::printedNumber(page.shown(t, 1, row)));
}

void drawItemPage(platform::Screen& screen, const SexPage& page, const data::Tables& t,
                  const std::vector<ui::MenuEntry>& entries) {
  screen.clear();
  screen.setColour(kValueColour);
  ui::printAt(screen, 35, 2, "男性　　　　　 女性"_sj);
  for (int row = 0; row < page.rows; ++row) {
    const std::size_t r = static_cast<std::size_t>(row);
    screen.setColour(rowColour(page, t, row));
    ui::printAt(screen, 19, textRow(row), page.label(t, row));
    // A row out of use loses its box background over x 270 to 449, both sexes at once. The fill
    // has to come before the keys and values are printed, or it would cover them.
    if (!page.inUse(t, row)) screen.filledBox(kBoxLeft[0], rowTop(row), kBoxLeft[1] + kBoxWidth - 1, rowBottom(row), 0);
    ui::printAt(screen, 32, textRow(row), kDigitKeys.at(r));
    ui::printAt(screen, 47, textRow(row), kLetterKeys.at(r));
    printValues(screen, page, t, row);
  }
  ui::drawMenu(screen, entries);
  screen.setColour(kQuestionColour);
  ui::printAt(screen, page.promptColumn, 21, sjis::fromUtf8(page.prompt));
}

/// The value row over the page: the boxes, the back button and the keys
/// give way, the values stay without boxes, and the seven buttons come.
void drawValueRow(platform::Screen& screen, const SexPage& page, const data::Tables& t, int chosenRow,
                  const std::vector<ui::MenuEntry>& buttons) {
  // The area spans the boxes of the tallest page: eight rows end at 36 * 7 + 96 = 348. The values
  // inside it are wiped too, which is why the loop below prints them again.
  screen.filledBox(270, 66, 450, 348, 0);
  screen.filledBox(480, 372, 544, 402, 0);
  ui::blankText(screen, 5, 21, 70);
  for (int row = 0; row < page.rows; ++row) {
    // With the flag off no colour is chosen here, so the values take the question colour that
    // drawItemPage set last.
    if (page.valuesInRowColour) screen.setColour(rowColour(page, t, row));
    // The key characters stand left of their boxes, outside the area filled above, so they are
    // blanked one by one.
    ui::blankText(screen, 32, textRow(row), 1);
    ui::blankText(screen, 47, textRow(row), 1);
    printValues(screen, page, t, row);
  }
  screen.setColour(kValueColour);
  ui::drawMenu(screen, buttons);
  screen.setColour(kQuestionColour);
  ui::printAt(screen, page.valuePromptColumn, 20, page.valuePrompt(t, chosenRow));
  ui::blankText(screen, 27, 23, 40);
}

/// A box of the page: a row and a sex (0 men, 1 women).
struct SexBox {
  int row;
  int sex;
};

/// The box an item page's entry stands for; none for the back button.
std::optional<SexBox> boxOfEntry(std::size_t entry) {
  // Undoes the order of pageEntries: entry 0 is the way back, then men and women alternate. Entry
  // 4 gives box 3, so row 3 / 2 = 1 and sex 3 % 2 = 1, the women's box of the second row.
  if (entry == 0) return std::nullopt;
  const int box = static_cast<int>(entry) - 1;
  return SexBox{box / kSexes, box % kSexes};
}

}  // namespace

// With seven value buttons the lowest value also fixes the highest, here -3 + 6 = 3. The prompt is
// UTF-8 and converted when drawn, while the label and value question functions return CP932.
const SexPage kAbilityPage{.rows = 8,
                           .lowestValue = -3,
                           .prompt = "どの能力値修正を変更しますか ?",
                           .promptColumn = 21,
                           .valuePromptColumn = 27,
                           .label = abilityLabel,
                           .inUse = abilityInUse,
                           .shown = abilityShown,
                           .store = abilityStore,
                           .valuePrompt = abilityPrompt,
                           .valuesInRowColour = true};

const SexPage kCrisisPage{.rows = 5,
                          .lowestValue = 0,
                          .prompt = "どの危機回避判定値修正を変更しますか ?",
                          .promptColumn = 17,
                          .valuePromptColumn = 10,
                          .label = crisisLabel,
                          .inUse = crisisInUse,
                          .shown = crisisShown,
                          .store = crisisStore,
                          .valuePrompt = crisisPrompt,
                          .valuesInRowColour = false};

// The order of the list is a contract with boxOfEntry. Whether a row is enabled is read from the
// tables at the time of the call, so a list must not be kept across a change of those settings.
std::vector<ui::MenuEntry> pageEntries(const SexPage& page, const data::Tables& t) {
  std::vector<ui::MenuEntry> entries{ui::MenuEntry{.left = 480,
                                                   .top = 372,
                                                   .right = 544,
                                                   .bottom = 402,
                                                   .area = {480, 372, 544, 402, "0"},
                                                   .column = 58,
                                                   .row = 21,
                                                   .label = "0   戻る"_sj,
                                                   .otherKeys = {"o", "O"}}};
  // Rows out of use still add their two entries, only disabled. Leaving them out would shift the
  // later entries, and boxOfEntry would then name the wrong row.
  for (int row = 0; row < page.rows; ++row) {
    const std::size_t r = static_cast<std::size_t>(row);
    for (int sex = 0; sex < kSexes; ++sex) {
      const int left = kBoxLeft.at(static_cast<std::size_t>(sex));
      const int right = left + kBoxWidth;
      ui::MenuEntry box{.left = left,
                        .top = rowTop(row),
                        .right = right,
                        .bottom = rowBottom(row),
                        .area = {left, rowTop(row), right, rowBottom(row), sex == 0 ? kDigitKeys.at(r) : kLetterKeys.at(r)},
                        .label = {},
                        .enabled = page.inUse(t, row)};
      // Only the women's boxes have letter keys, so only they need the small letter as a second
      // key.
      if (sex == 1) box.otherKeys = {kSmallLetterKeys.at(r)};
      entries.push_back(std::move(box));
    }
  }
  return entries;
}

// Button i stands for lowestValue + i, and runSexPage computes the stored value from that index,
// so the buttons must stay in rising order without gaps.
std::vector<ui::MenuEntry> valueButtons(const SexPage& page) {
  std::vector<ui::MenuEntry> buttons;
  for (int i = 0; i < kValueButtons; ++i) {
    const std::size_t n = static_cast<std::size_t>(i);
    const int left = 76 * i + 14;
    const int right = left + 52;
    // On the ability page button 0 has x 14 to 66, value -3 and its text at x 24; button 3 has x
    // 242 to 294, value 0 and its text at x 244.
    const int v = page.lowestValue + i;
    // A negative value's sign stands where a blank stands before the others.
    const int textX = left + (v < 0 ? 10 : 2);
    buttons.push_back(ui::MenuEntry{
        .left = left,
        .top = kValueTop,
        .right = right,
        .bottom = kValueBottom,
        .area = {left, kValueTop, right, kWindowBottom, kLetterKeys.at(n)},
        .label = data::singleText(static_cast<float>(v)),
        .colour = kLabelColour,
        .graphic = ui::GraphicLabel{.x = textX, .y = kValueTextY, .magnification = 2, .keyX = left - 10,
                                    .keyY = kValueTextY, .downMagnification = 1},
        .otherKeys = {kSmallLetterKeys.at(n)}});
  }
  return buttons;
}

// Nothing is held back for a later confirmation: each value is in the tables as soon as its button
// is chosen, and leaving the page undoes nothing.
void runSexPage(Context& ctx, const SexPage& page) {
  platform::Screen& screen = ctx.io.screen();
  data::Tables& t = ctx.tables;
  for (;;) {
    // Built once per pass and used for both drawing and lookup, so what is shown and what is
    // accepted agree.
    const std::vector<ui::MenuEntry> entries = pageEntries(page, t);
    drawItemPage(screen, page, t, entries);
    // A row out of use is refused: the same wait again.
    const auto offered = [&](std::optional<std::size_t> e) { return e && entries[*e].enabled ? e : std::nullopt; };
    const std::size_t chosen = ui::waitForMeaning(
        ctx, [&](const std::string& key) { return offered(ui::entryOfKey(entries, key)); },
        [&](ui::Click c) { return offered(ui::entryAt(entries, c.x, c.y)); });
    const std::optional<SexBox> box = boxOfEntry(chosen);
    if (!box) return;
    const std::vector<ui::MenuEntry> buttons = valueButtons(page);
    drawValueRow(screen, page, t, box->row, buttons);
    // The value row has no back button, so once a box is chosen one of the seven values gets
    // stored; choosing the present value again is the way to keep it.
    const std::size_t value = ui::waitForMeaning(
        ctx, [&](const std::string& key) { return ui::entryOfKey(buttons, key); },
        [&](ui::Click c) { return ui::entryAt(buttons, c.x, c.y); });
    // The index becomes a value here: button "E" is index 4, which stores -3 + 4 = 1 on the
    // ability page and 0 + 4 = 4 on the crisis page.
    page.store(t, box->sex, box->row, page.lowestValue + static_cast<int>(value));
  }
}

}  // namespace tarno::editor::classes_races
