/// The wait for a menu's entry that also tells how it was chosen, for the
/// screens whose next question is typed after a key and clicked after a
/// click.
#pragma once

#include <cstddef>
#include <span>

#include "core/context.hpp"
#include "ui/menu.hpp"

namespace tarno::ui {

/// What chose an entry: its place in the menu, and whether a key (not a
/// click) chose it.
struct EntryChoice {
  std::size_t place;
  bool byKey;
};

/// Waits for a key that chooses an entry (`entryOfKey`) or a click on an
/// entry; other keys and clicks are ignored.
EntryChoice waitForEntryChoice(Context& ctx, std::span<const MenuEntry> entries);

}  // namespace tarno::ui
