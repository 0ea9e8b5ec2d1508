/// The spell reference screen: an overview of the spells adventurers may
/// learn in both schools, then, for the school asked for, a table of what
/// each spell does, twenty rows a page. It reads the tables only.
#pragma once

#include <string>
#include <vector>

#include "core/context.hpp"
#include "core/site_ranges.hpp"
#include "data/tables.hpp"
#include "ui/menu.hpp"

namespace tarno::magic {

enum class ReferenceStep {
  Overview = sites::kMagicReference.first,
  Question,
  Table,
  Done,
};
static_assert(sites::keepsTo(sites::kMagicReference, ReferenceStep::Overview, ReferenceStep::Done),
              "the reference screen's steps keep to their site range");

/// The screen, from the overview until "0" or the back button.
void showSpellReference(Context& ctx);

/// The three buttons under the overview: holy ("1"), magic ("2"), back ("0").
std::vector<ui::MenuEntry> referenceButtons(const data::Tables& t);

/// What spell `spell` does, in the scenario's words (CP932); empty for an
/// effect kind outside 1-18.
std::string effectDescription(const data::Tables& t, int spell);

}  // namespace tarno::magic
