/// The steps of the town facilities' settings and the terms editor. Each
/// screen returns the step to go on at; `Done` goes back to the system
/// editor's menu.
#pragma once

#include "core/site_ranges.hpp"

namespace tarno::editor::treasure {

enum class FacilityStep {
  Shop = sites::kEditorFacilities.first,  ///< the shop's three questions
  Inn,                                     ///< the inn drawn anew; an item's question inside it
  LobbyTime,                               ///< the lobby's time chooser
  Temple,                                  ///< the temple drawn anew; its dialogs inside it
  TermPage,                                ///< a page of terms drawn, then its choice
  TermEdit,                                ///< one term typed anew
  Done,                                    ///< back to the system editor's menu
};
static_assert(sites::keepsTo(sites::kEditorFacilities, FacilityStep::Shop, FacilityStep::Done));

}  // namespace tarno::editor::treasure
