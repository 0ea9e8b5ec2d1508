/*
 * Waits until a key or a click picks a menu entry and reports its place along with which of the
 * two it was.
 */
#include "ui/entry_choice.hpp"

#include <optional>
#include <string>

#include "ui/waits.hpp"

namespace tarno::ui {

EntryChoice waitForEntryChoice(Context& ctx, std::span<const MenuEntry> entries) {
  return waitForMeaning(
      ctx,
      [&](const std::string& key) -> std::optional<EntryChoice> {
        const std::optional<std::size_t> place = entryOfKey(entries, key);
        // An empty result keeps the wait going. Entries that are not offered are returned too, so
        // the caller checks enabled.
        if (!place) return std::nullopt;
        return EntryChoice{*place, true};
      },
      [&](Click c) -> std::optional<EntryChoice> {
        const std::optional<std::size_t> place = entryAt(entries, c.x, c.y);
        if (!place) return std::nullopt;
        return EntryChoice{*place, false};
      });
}

}  // namespace tarno::ui
