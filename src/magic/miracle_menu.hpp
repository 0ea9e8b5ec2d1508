/// The choice of a miracle's effect: the one the spell fixes, one drawn from
/// its range, or one the player picks from a menu of up to five effects
/// drawn for the cast, among those the scenario lets happen
/// (`data::miracles::available`).
#pragma once

#include <span>
#include <string>
#include <vector>

#include "core/context.hpp"
#include "ui/menu.hpp"

namespace tarno::magic {

inline constexpr int kMostMenuEntries = 5;

/// The words (CP932) in which a menu offers effect 1-38, composed from the
/// current terms and names; empty for any other number.
std::string miracleWords(const data::Tables& t, int effect);

/// The menu of `effects` (entry i offers effects[i - 1], key "i"), as it is
/// drawn and hit-tested.
std::vector<ui::MenuEntry> miracleMenuEntries(const data::Tables& t, std::span<const int> effects);

/// Chooses the effect of miracle spell `pb::kMiracleSpell` by the spell's
/// mode and leaves it in `pb::kMiracleEffect`, 0 when the spell's values
/// give no effect at all. The menu mode leaves its entries in
/// `pb::kFirstMiracleEntry` on, waits until one is picked (there is no way
/// back) and erases its boxes; its question stays on row 7.
void chooseMiracle(Context& ctx);

}  // namespace tarno::magic
