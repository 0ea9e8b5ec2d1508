/// The spell editor: the 40 spells of one school, twenty to a page beside
/// the legend of the school's effect kinds, each changed through its command
/// menu. `ParameterBlock` 44 names the school (0 holy, any other value
/// magic). It changes the tables in memory only and returns when the list's
/// "0" is chosen; the scenario editor's save command writes the changes.
#pragma once

#include "core/context.hpp"

namespace tarno::editor::spell {

void editSpells(Context& ctx);

}  // namespace tarno::editor::spell
