/// The one member picker: the party to pick from, a back button and, in the
/// facilities, the gold-sharing button, answered by a click or a key. Each
/// look is the way one place draws it; the same description draws the
/// picker's buttons and is hit-tested.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "core/context.hpp"
#include "ui/waits.hpp"

namespace tarno::party {

/// What back ("0" or its button) answers.
inline constexpr int kPickedBack = 0;
/// What the facilities' "9" answers: share the party's gold.
inline constexpr int kPickedShareGold = 9;

enum class PickerLook {
  /// The town facilities: "誰が入りますか ?", the roster with its name
  /// boxes, "0   戻る" and "9  …を分配" on text row 5.
  Facility,
  /// The dungeon's squares: a numbered button per member under the message
  /// box, "0  戻る" and the question in graphic text.
  Square,
  /// The chest: "0    戻る" on text row 5 and the party picture's boxes;
  /// "o" and "O" go back as well.
  Chest,
  /// The character screen's gifts: "誰に渡しますか ?" over the sheet, places
  /// 1-4 in a left column and 5-8 in a right one, each open place with a
  /// button, and a back button each gift places itself.
  Receiver,
  /// The miracles' questions: places in two columns of four under the
  /// question on text row 7, an open place with a button and its name in
  /// colour 13, any other in colour 5; every place answers its number,
  /// open or not, and "0", "o", "O" or the cancel button "0    中止" go back.
  Miracle,
};

/// Receiver and Miracle: one place of the picker.
struct PickerPlace {
  bool open;          ///< Receiver: it may receive: a button and text colour 6, else colour 2; Miracle: a button
  std::string count;  ///< Receiver: printed right of the name (column 32 of its half); empty for none
  int row = -1;       ///< Miracle: the roster row whose name the place shows
};

struct Picker {
  PickerLook look;
  /// Square: the question, in graphic text from x `questionX`, y 190.
  std::string question = {};
  int questionX = 212;
  /// Square: the back button takes clicks from this pixel row down (the
  /// altar's from its drawn top, 186).
  int backTop = 190;
  /// Chest: the colours of the boxes, slot 1 first (see `drawPartyPicture`).
  std::span<const int> boxColours = {};
  /// Receiver: the back button, and the places (`places[p - 1]` for place
  /// p); only an open place can be picked. Miracle: the places alone.
  ui::ClickArea back = {};
  std::span<const PickerPlace> places = {};
};

/// Draws the picker: its buttons, labels and question, and the party.
void drawPicker(Context& ctx, const Picker& picker);

/// Square: draws the back button and the question again, where a refusal
/// stood; the member buttons stay. Miracle: draws the cancel button.
void drawPickerPrompt(Context& ctx, const Picker& picker);

/// Waits for a member's box or button or its slot number (the slot, 1 up
/// to the member count; in the gifts an open place only; in the miracles'
/// questions any place), back (kPickedBack) or, in the facilities, "9" or
/// its button (kPickedShareGold). Anything else waits again, without a
/// redraw.
int waitForPick(Context& ctx, const Picker& picker);

/// The facilities' chooser: draws the picker and waits; "9" shares the
/// party's gold and the choice goes on. Returns the slot chosen, or nothing
/// when the user leaves the facility.
std::optional<int> chooseMember(Context& ctx);

}  // namespace tarno::party
