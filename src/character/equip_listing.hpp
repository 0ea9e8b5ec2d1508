/// The rules that decide what an equipping step or the battle's change of
/// weapon lists: which of the member's items it takes off on the way, which
/// it offers, and which curse stops it. They change only the equip states
/// of the member's slots and draw nothing; the screens print what they
/// return.
#pragma once

#include <vector>

#include "data/tables.hpp"

namespace tarno::character {

/// What a listing left: the slots offered (1 up, in slot order), already
/// taken off, and the slot whose curse ended it (0 when none did).
struct Listing {
  std::vector<int> offered;
  int cursedSlot = 0;
};

/// The equipping steps, in the order the command runs them.
inline constexpr int kEquipSteps = 7;

/// Whether step `step` (1-7) shares the holding power: weapons and shields.
bool stepUsesHoldingPower(int step);

/// The `TermTable` entry that names step `step`'s kind.
int stepWord(int step);

/// Lists step `step` for roster row `row` with `power` units of holding power
/// left. On the way it takes off ordinary items the power cannot hold (at 0)
/// and large ones it cannot (at 1), without testing their curses.
Listing listEquipStep(data::Tables& t, int row, int step, int power);

/// What taking an offered item did.
struct Taken {
  bool putOn;  ///< false for a large item offered while no power is left
  bool curses;
};

/// Takes the item of `slot` in step `step`, lowering `power` by its units in
/// the steps that share it.
Taken takeEquipChoice(data::Tables& t, int row, int step, int slot, int& power);

/// Whether the battle's change of weapon lists large weapons: the power is
/// above 3, or a large weapon is held in equip state 1.
bool largeWeaponsAllowed(const data::Tables& t, int row, int power);

/// Lists the weapons roster row `row` may take up in battle. With no power
/// every weapon it looks at is taken off and none is offered.
Listing listWeapons(data::Tables& t, int row, int power, bool largeAllowed);

/// Takes up the weapon of `slot`: equip state 1; whether it curses.
bool takeWeapon(data::Tables& t, int row, int slot);

}  // namespace tarno::character
