// The inn's settings: the HP a week restores in the three better rooms, the
// price of each of the five grades, and the time a rest in the lobby takes.

#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "core/sjis.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/fields/rule_settings_extended.hpp"
#include "data/fields/settings_cells.hpp"
#include "data/line_format.hpp"
#include "editor/number_picker.hpp"
#include "editor/treasure/facility_rules.hpp"
#include "editor/treasure/facility_screens.hpp"
#include "platform/platform.hpp"
#include "ui/screen_parts.hpp"
#include "ui/waits.hpp"

namespace tarno::editor::treasure {
namespace {

using namespace tarno::literals;
namespace settings = data::settings;
namespace cells = data::settings::cells;

// Rooms are numbered 0-4 from the lobby up, and the same number indexes the words, the phrases,
// the limits and the rows on the screen.
constexpr int kRooms = 5;
constexpr std::array<std::string_view, kRooms> kRoomWords{"ロビー", "大部屋", "二人部屋", "個室", "特別室"};
constexpr std::array<std::string_view, kRooms> kRoomPhrases{"ロビーでの", "大部屋での", "二人部屋での", "個室での",
                                                           "特別室での"};
/// The most HP a week restores in rooms 2-4.
constexpr std::array<int, kRooms> kMostHealing{0, 1, 20, 30, 50};
// Prices are printed four columns wide, so a limit of five digits would need a wider field in
// printValues.
constexpr int kMostPrice = 5000;

// The top pixel of a room's buttons. innChoiceAt tests the same 36r + 102 to 36r + 132, so the two
// must change together.
int rowTop(int r) { return 36 * r + 102; }
// The text row that goes with rowTop: room 2 has its buttons from y 174 and its text on row 10.
int textRow(int r) { return 2 * r + 6; }

/// The lobby's time is offered unless adventurers have no age.
bool lobbyOffered(const data::Tables& t) { return cells::digit(t, settings::kHpAgeLobbyCell, 1) != 1; }

// A code that matches none of the named ones is also shown as the one-in-seven chance.
std::string lobbyWords(int code) {
  switch (code) {
    case settings::kLobbyOneDay: return "１日"_sj;
    case settings::kLobbyNoTime: return "無し"_sj;
    case settings::kLobbyOneWeek: return "１週"_sj;
    default: return "１／７の確率で１週"_sj;
  }
}

// Leaves colour 6 in force, so a caller that wants another colour must set it afterwards. HP is
// printed from the two-person room up, because the two lower rooms show fixed figures that cannot
// be changed.
void printValues(platform::Screen& screen, const data::Tables& t) {
  screen.setColour(6);
  for (int r = settings::kTwoPersonRoom; r < kRooms; ++r) {
    ui::printAt(screen, 31, textRow(r), ui::rightAligned(settings::innHealing(t, r), 2));
  }
  for (int r = 0; r < kRooms; ++r) ui::printAt(screen, 63, textRow(r), ui::rightAligned(settings::innPrice(t, r), 4));
}

void drawInn(platform::Screen& screen, const data::Tables& t) {
  screen.clear();
  screen.setColour(6);
  ui::printAt(screen, 9, 1, "宿屋"_sj);
  for (int r = 0; r < kRooms; ++r) {
    if (r >= settings::kTwoPersonRoom) {
      ui::drawButton(screen, 232, rowTop(r), 280, rowTop(r) + 30);
      // The printed number is the key to press: rooms 2-4 show 1-3 here, and below rooms 0-4 show
      // 4-8, the same items that innChoiceAt and innItemRoom count.
      ui::printAt(screen, 27, textRow(r), std::to_string(r - 1));
    }
    ui::drawButton(screen, 492, rowTop(r), 540, rowTop(r) + 30);
    ui::printAt(screen, 60, textRow(r), std::to_string(r + 4));
  }
  ui::printAt(screen, 28, 3, "ＨＰの回復（１週あたり）       宿泊の料金"_sj);
  for (int r = 0; r < kRooms; ++r) ui::printAt(screen, 12, textRow(r), sjis::fromUtf8(kRoomWords[static_cast<std::size_t>(r)]));
  ui::printAt(screen, 32, 6, "0  (変更できません)"_sj);
  ui::printAt(screen, 32, 8, "1  (変更できません)"_sj);
  printValues(screen, t);
  // The same test decides in innScreen whether key 9 and this button's area are accepted, so an
  // option that is not drawn cannot be chosen.
  if (lobbyOffered(t)) {
    ui::drawButton(screen, 232, 300, 408, 330);
    ui::printAt(screen, 27, 17, "9   ロビーでの時間経過"_sj);
    ui::printAt(screen, 54, 17, lobbyWords(settings::lobbyRestTime(t)));
  }
  ui::printAt(screen, 25, 19, "ＭＰはどこに泊まっても１週で完全に回復します"_sj);
  ui::drawButton(screen, 464, 372, 528, 402);
  ui::printAt(screen, 56, 21, "0   戻る"_sj);
  screen.setColour(7);
  ui::printAt(screen, 24, 21, "どれを変更しますか ?"_sj);
}

/// Takes the buttons away while an item is typed: the values stay.
void clearForItem(platform::Screen& screen, const data::Tables& t) {
  ui::blankText(screen, 24, 20, 58);
  screen.filledBox(464, 372, 528, 402, 0);
  screen.filledBox(232, 300, 408, 330, 0);
  for (int r = 0; r < kRooms; ++r) {
    if (r >= settings::kTwoPersonRoom) {
      screen.filledBox(232, rowTop(r), 280, rowTop(r) + 30, 0);
      ui::blankText(screen, 27, textRow(r), 1);
    }
    screen.filledBox(492, rowTop(r), 540, rowTop(r) + 30, 0);
    ui::blankText(screen, 60, textRow(r), 1);
  }
  // The values stand inside the boxes just filled with colour 0, so they have to be printed again
  // after the filling.
  printValues(screen, t);
}

/// Asks an item's value until one in its range is typed: the range is
/// tested on the typed number itself, so a fraction below the least or a
/// huge number is asked again; the whole part is stored.
void editItem(Context& ctx, int item) {
  data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  clearForItem(screen, t);
  // Item 2 is the HP of room 3, with a range of 1-30; item 5 is the price of room 1, with a range
  // of 0-5000.
  const int room = innItemRoom(item);
  const std::string phrase = sjis::fromUtf8(kRoomPhrases[static_cast<std::size_t>(room)]);
  const bool healing = innItemIsHealing(item);
  const int least = healing ? 1 : 0;
  const int most = healing ? kMostHealing[static_cast<std::size_t>(room)] : kMostPrice;
  const std::string questionText = healing ? "ＨＰの回復はいくつにしますか ?       "_sj : "宿泊料はいくらにしますか ?      "_sj;
  const TypedCell typed = healing ? TypedCell{59, 21} : TypedCell{57, 21};
  screen.setColour(6);
  if (healing) {
    ui::printAt(screen, 29, 23, "Input 1 - ");
    screen.setColour(7);
    ui::printAt(screen, 15, 21, phrase + questionText);
    screen.setColour(6);
    ui::printAt(screen, 38, 23, data::printedNumber(most));
  } else {
    ui::printAt(screen, 29, 23, "Input 0 - 5000");
    screen.setColour(7);
    ui::printAt(screen, 17, 21, phrase + questionText);
  }
  for (;;) {
    // The answer is typed in the colour in force, which on the first question is 6 for HP and 7
    // for a price.
    const double v = askNumber(ctx, typed.column, typed.row, "", screen.colour());
    // Testing before rounding down also keeps the conversion to int within range. For room 3's HP,
    // 12.9 is stored as 12, while 0.5 and 30.5 are asked again, although 30.5 would round down to
    // a value that fits.
    if (v >= least && v <= most) {
      const int whole = static_cast<int>(std::floor(v));
      healing ? settings::setInnHealing(t, room, whole) : settings::setInnPrice(t, room, whole);
      return;
    }
    // Asked again from the start of the row below the answer, in the colour in force.
    ui::printAt(screen, 0, typed.row + 1, questionText);
    if (healing) ui::printAt(screen, 38, 23, data::printedNumber(most));
  }
}

}  // namespace

// Draws the inn, waits for one choice and acts on it. Typing an item ends in the Inn step again,
// so the next round redraws the whole screen with the buttons that clearForItem removed and the
// value just stored.
FacilityStep innScreen(Context& ctx, system::SystemState& state) {
  const data::Tables& t = ctx.tables;
  drawInn(ctx.io.screen(), t);
  // Read once for both the key and the click test, so the two agree on whether choice 9 exists.
  const bool lobby = lobbyOffered(t);
  const int choice = ui::waitForMeaning(
      ctx, [lobby](const std::string& key) { return innChoiceOfKey(key, lobby); },
      [lobby](ui::Click c) { return innChoiceAt(c.x, c.y, lobby); });
  // Back and the lobby's time must be sorted out first, because editItem takes only items 1-8:
  // innItemRoom would turn 0 into room -4 and 9 into room 5, outside the tables.
  if (choice == kInnBack) return FacilityStep::Done;
  if (choice == kInnLobbyTime) return FacilityStep::LobbyTime;
  state.innItem = choice;
  editItem(ctx, choice);
  return FacilityStep::Inn;
}

// Offers no way back: the wait ends only with a choice of 1-4, which is stored before the inn is
// drawn again.
FacilityStep lobbyTimeScreen(Context& ctx) {
  platform::Screen& screen = ctx.io.screen();
  screen.clear();
  screen.setColour(7);
  ui::printAt(screen, 26, 4, "ロビーで休んだ時の時間経過はどうしますか ?"_sj);
  // These are the bands that lobbyChoiceAt tests, with choice 1 at y 138-168 and choice 4 at y
  // 246-276.
  for (int k = 1; k <= 4; ++k) ui::drawButton(screen, 264, 36 * k + 102, 492, 36 * k + 132);
  screen.setColour(6);
  ui::printAt(screen, 31, 8, "1  時間は経過しない"_sj);
  ui::printAt(screen, 31, 10, "2  １日経過する"_sj);
  ui::printAt(screen, 31, 12, "3  １週経過する"_sj);
  ui::printAt(screen, 31, 14, "4  １／７の確率で１週経過する"_sj);
  const int choice = ui::waitForMeaning(
      ctx,
      [](const std::string& key) {
        const int n = ui::keyValue(key);
        return n >= 1 && n <= 4 ? std::optional(n) : std::nullopt;
      },
      [](ui::Click c) { return lobbyChoiceAt(c.x, c.y); });
  // The choice's place in the list is not the stored code: choice 1 stores 1, but choice 2 stores
  // 0.
  settings::setLobbyRestTime(ctx.tables, lobbyCodeOfChoice(choice));
  return FacilityStep::Inn;
}

}  // namespace tarno::editor::treasure
