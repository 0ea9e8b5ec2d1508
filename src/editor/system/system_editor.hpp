/// The system editor: its menu of eighteen screens, each left back to the
/// menu, until "0" leaves for the editor's main menu. It changes the tables
/// in memory only; the editor's save writes them.
#pragma once

#include "core/context.hpp"

namespace tarno::editor::system {

void edit(Context& ctx);

}  // namespace tarno::editor::system
