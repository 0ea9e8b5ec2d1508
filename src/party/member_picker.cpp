/*
 * Shows the party or a list of places to choose from and turns a key or a click into one number.
 * The entries of a look are built in one place and serve both drawing and hit-testing, so a button
 * that moves takes its click area with it. Facility and Chest have no button per member; their
 * clicks are tested against the boxes that the rosters draw. A handler that finds no meaning
 * returns nothing and the wait goes on. The wait itself changes nothing; only the facilities'
 * chooser acts on an answer, by sharing the gold and waiting again.
 */
#include "party/member_picker.hpp"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "core/sjis.hpp"
#include "data/fields/terms.hpp"
#include "data/fields/adventurers.hpp"
#include "platform/platform.hpp"
#include "party/gold.hpp"
#include "party/member_line.hpp"
#include "party/rosters.hpp"
#include "party/slots.hpp"
#include "ui/menu.hpp"
#include "ui/screen_parts.hpp"
#include "ui/waits.hpp"

namespace tarno::party {
namespace {

using namespace tarno::literals;

constexpr int kSquareButtonTop = 218;
constexpr int kSquareButtonBottom = 241;

// pickedByClick reads the slot back from the label of these buttons, so the label must stay the
// bare number.
ui::MenuEntry squareButton(int slot) {
  // Buttons repeat every 30 pixels: slot 1 spans 201 to 229, slot 2 spans 231 to 259.
  const int left = 30 * slot + 171, right = 30 * slot + 199;
  return {.left = left,
          .top = kSquareButtonTop,
          .right = right,
          .bottom = kSquareButtonBottom,
          .area = {left, kSquareButtonTop, right, kSquareButtonBottom, ""},
          .label = std::to_string(slot),
          .colour = 13,
          .graphic = ui::GraphicLabel{.x = 30 * slot + 178, .y = 221, .magnification = 2, .keyX = 0, .keyY = 0,
                                      .keyShown = false, .downMagnification = 1}};
}

ui::MenuEntry squareBack(const Picker& p) {
  // The button is drawn from 186, but its click area starts at backTop. With the default of 190
  // the top four pixel rows do not answer.
  return {.left = 390,
          .top = 186,
          .right = 438,
          .bottom = 211,
          .area = {390, p.backTop, 438, 211, "0"},
          .label = "0  戻る"_sj,
          .colour = 13,
          .graphic = ui::GraphicLabel{.x = 374, .y = 190, .magnification = 1, .keyX = 0, .keyY = 0, .keyShown = false}};
}

// Two columns of four places, and the length of kPlaceKeys. receiverPlaces cuts longer lists to
// this, so indexing the keys stays in range and a ninth place is neither drawn nor picked.
constexpr int kMostPlaces = 8;
constexpr std::string_view kPlaceKeys[] = {"1", "2", "3", "4", "5", "6", "7", "8"};

int receiverPlaces(const Picker& p) { return std::min<int>(static_cast<int>(p.places.size()), kMostPlaces); }

ui::MenuEntry miracleCancel() {
  return {450, 112, 539, 156, {450, 112, 539, 156, "0"}, 55, 7, "0    中止"_sj, 6};
}

/// The miracles' places: 1-4 in the left column, 5-8 in the right.
std::vector<ui::MenuEntry> miraclePlaces(const Context& ctx, const Picker& p) {
  std::vector<ui::MenuEntry> entries;
  for (int place = 1; place <= receiverPlaces(p); ++place) {
    // Column and position within it, both from 0. Place 6 gives a = 1 and b = 1, so its area runs
    // from (355, 190) to (487, 218).
    const int a = (place - 1) / 4, b = (place - 1) % 4;
    const ui::ClickArea area{210 + 145 * a, 160 + 30 * b, 342 + 145 * a, 188 + 30 * b, kPlaceKeys[place - 1]};
    entries.push_back({.left = area.left, .top = area.top, .right = area.right, .bottom = area.bottom, .area = area,
                       .label = data::adventurers::name(ctx.tables, p.places[place - 1].row), .colour = 13,
                       .enabled = p.places[place - 1].open,
                       .graphic = ui::GraphicLabel{.x = 216 + 145 * a, .y = 166 + 30 * b, .magnification = 1,
                                                   .keyX = 192 + 145 * a, .keyY = 166 + 30 * b,
                                                   .keyText = std::string(1, ' ').append(std::to_string(place))},
                       .refusedColour = 5});
  }
  return entries;
}

// Only Receiver refuses closed places; in the other looks this is always true, which is why a
// closed Miracle place still answers its number. The range test must stand before the index,
// because a key can name a slot beyond the end of `places`.
bool placeOpen(const Picker& p, int slot) {
  return p.look != PickerLook::Receiver || (slot >= 1 && slot <= receiverPlaces(p) && p.places[slot - 1].open);
}

/// The gifts' places: 1-4 in the left column, 5-8 in the right.
std::vector<ui::MenuEntry> receiverButtons(const Context& ctx, const Picker& p) {
  // The caller supplies this area, and pickedByClick knows it as back only by the key "0" in it.
  // Standing first, it also wins where it overlaps a place.
  std::vector<ui::MenuEntry> entries{{p.back.left, p.back.top, p.back.right, p.back.bottom, p.back, 43, 13,
                                      "0    戻る"_sj, 6}};
  for (int slot = 1; slot <= receiverPlaces(p); ++slot) {
    const int c = (slot - 1) / 4, r = (slot - 1) % 4;
    const ui::ClickArea area{128 + 240 * c, 280 + 36 * r, 240 + 240 * c, 314 + 36 * r, kPlaceKeys[slot - 1]};
    // Here a place number is a party slot: memberRow is asked for each place, so `places` must run
    // parallel to the party and not be longer. Slot 6 gets its label at column 43, row 18.
    entries.push_back({area.left, area.top, area.right, area.bottom, area, 13 + 30 * c, 16 + 2 * r,
                       ui::rightAligned(slot, 2) + "  " + data::adventurers::name(ctx.tables, memberRow(ctx.tables, slot)), 6,
                       p.places[slot - 1].open});
  }
  return entries;
}

/// The picker's own buttons, drawn and hit-tested, back first.
std::vector<ui::MenuEntry> buttons(const Context& ctx, const Picker& p) {
  switch (p.look) {
    case PickerLook::Facility:
      return {{414, 79, 482, 119, {414, 79, 482, 119, "0"}, 50, 5, "0   戻る"_sj, 6},
              {510, 79, 610, 119, {510, 79, 610, 119, "9"}, 62, 5,
               "9  " + data::terms::term(ctx.tables, data::terms::kGold) + "を分配"_sj, 6}};
    case PickerLook::Square: {
      std::vector<ui::MenuEntry> entries;
      for (int slot = 1; slot <= memberCount(ctx.tables); ++slot) entries.push_back(squareButton(slot));
      entries.push_back(squareBack(p));
      return entries;
    }
    case PickerLook::Chest: return {{524, 76, 609, 120, {524, 76, 609, 120, "0"}, 64, 5, "0    戻る"_sj, 6}};
    case PickerLook::Receiver: return receiverButtons(ctx, p);
    case PickerLook::Miracle: {
      std::vector<ui::MenuEntry> entries = miraclePlaces(ctx, p);
      entries.push_back(miracleCancel());
      return entries;
    }
  }
  return {};
}

/// The box of member `slot` that the party's drawing holds, when the look
/// has one.
std::optional<ui::ClickArea> drawnBox(const Picker& p, int slot) {
  if (p.look == PickerLook::Facility) return facilityNameBox(slot);
  if (p.look == PickerLook::Chest) return partyPictureBox(slot);
  return std::nullopt;
}

/// The places a key or a click may pick: the members, or the miracles' places.
int pickablePlaces(const Context& ctx, const Picker& p) {
  // Miracle places are not tied to party slots, so their own number sets the limit: a party of
  // three facing five places can still pick 5.
  return p.look == PickerLook::Miracle ? receiverPlaces(p) : memberCount(ctx.tables);
}

std::optional<int> pickedByKey(const Picker& p, const std::string& key, int members) {
  const bool letterBack = p.look == PickerLook::Chest || p.look == PickerLook::Miracle;
  if (key == "0" || (letterBack && (key == "o" || key == "O"))) return kPickedBack;
  // Tested before the slot number, so in the facilities "9" is never read as a member.
  if (p.look == PickerLook::Facility && key == "9") return kPickedShareGold;
  const int slot = ui::keyValue(key);
  // With four members "5" falls through to nothing, as does the key of a closed Receiver place.
  if (slot >= 1 && slot <= members && placeOpen(p, slot)) return slot;
  return std::nullopt;
}

std::optional<int> pickedByClick(const Context& ctx, const Picker& p, ui::Click c, int members) {
  for (const ui::MenuEntry& e : buttons(ctx, p)) {
    if (!e.area.holds(c.x, c.y)) continue;
    if (e.area.key == "0") return kPickedBack;
    // Place keys end at "8", so a "9" cannot come from a place.
    if (e.area.key == "9") return kPickedShareGold;
    // Must come before the area's key is read as a number, since the Square's member buttons carry
    // their slot in the label.
    if (p.look == PickerLook::Square) return ui::keyValue(e.label);
    const int slot = ui::keyValue(e.area.key);
    // A closed place ends the search here with no answer, so the click counts as no choice.
    return placeOpen(p, slot) ? std::optional<int>(slot) : std::nullopt;
  }
  // Reached when no button was hit. Only Facility and Chest have boxes here; for the other looks
  // drawnBox is empty and the loop finds nothing.
  for (int slot = 1; slot <= members; ++slot) {
    const std::optional<ui::ClickArea> box = drawnBox(p, slot);
    if (box && box->holds(c.x, c.y)) return slot;
  }
  return std::nullopt;
}

}  // namespace

void drawPicker(Context& ctx, const Picker& picker) {
  platform::Screen& screen = ctx.io.screen();
  const std::vector<ui::MenuEntry> entries = buttons(ctx, picker);
  switch (picker.look) {
    case PickerLook::Facility:
      screen.setColour(7);
      screen.locate(28, 5);
      screen.print("誰が入りますか ?"_sj);
      drawFacilityRoster(screen, ctx.tables);
      ui::drawMenu(screen, entries);
      return;
    case PickerLook::Square:
      ui::drawMenu(screen, entries);
      screen.graphicText(picker.questionX, 190, picker.question, 15);
      return;
    case PickerLook::Chest:
      ui::drawMenu(screen, entries);
      drawPartyPicture(screen, ctx.tables, picker.boxColours);
      return;
    // The cancel button is left out here although buttons() already hit-tests it. The caller has
    // to use drawPickerPrompt to make it visible.
    case PickerLook::Miracle: {
      const std::vector<ui::MenuEntry> places = miraclePlaces(ctx, picker);
      ui::drawMenu(screen, places);
      return;
    }
    case PickerLook::Receiver:
      ui::drawMenu(screen, entries);
      for (int slot = 1; slot <= receiverPlaces(picker); ++slot) {
        const PickerPlace& place = picker.places[slot - 1];
        if (place.count.empty()) continue;
        screen.setColour(place.open ? 6 : 2);
        // Uses the same rows and the same step of 30 columns as the labels in receiverButtons, and
        // must change with them: place 6 prints its count at column 62, row 18.
        ui::printAt(screen, 32 + 30 * ((slot - 1) / 4), 16 + 2 * ((slot - 1) % 4), place.count);
      }
      // The loop may have left colour 6 or 2, so the question sets its own.
      screen.setColour(7);
      ui::printAt(screen, 23, 13, "誰に渡しますか ?"_sj);
      return;
  }
}

void drawPickerPrompt(Context& ctx, const Picker& picker) {
  platform::Screen& screen = ctx.io.screen();
  if (picker.look == PickerLook::Miracle) {
    const std::vector<ui::MenuEntry> cancel{miracleCancel()};
    return ui::drawMenu(screen, cancel);
  }
  // Every look but Miracle gets the Square's back button and question, so this call suits those
  // two looks only.
  const std::vector<ui::MenuEntry> back{squareBack(picker)};
  ui::drawMenu(screen, back);
  screen.graphicText(picker.questionX, 190, picker.question, 15);
}

int waitForPick(Context& ctx, const Picker& picker) {
  // Taken once for the whole wait and shared by both handlers, so the party and the places must
  // not change until an answer comes.
  const int members = pickablePlaces(ctx, picker);
  return ui::waitForMeaning(
      ctx, [&](const std::string& key) { return pickedByKey(picker, key, members); },
      [&](ui::Click c) { return pickedByClick(ctx, picker, c, members); });
}

std::optional<int> chooseMember(Context& ctx) {
  const Picker picker{.look = PickerLook::Facility};
  drawPicker(ctx, picker);
  for (;;) {
    const int picked = waitForPick(ctx, picker);
    // Back and gold sharing travel in the same int as the slots, so 0 and 9 must never be slot
    // numbers.
    if (picked == kPickedBack) return std::nullopt;
    if (picked != kPickedShareGold) return picked;
    // The roster lines show no gold, so the screen stays right without a redraw and the loop
    // simply waits again.
    shareGold(ctx.tables);
  }
}

}  // namespace tarno::party
