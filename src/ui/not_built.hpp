/// The stand-in screen of a part of the program that is not built yet: the
/// screen cleared, the part's name centred on row 10 in text colour 6, kept
/// until "0" is pressed. Nothing else changes, so the caller goes on as if
/// the user had left that part at once.
#pragma once

#include <string>

#include "core/context.hpp"

namespace tarno::ui {

void showNotBuilt(Context& ctx, const std::string& name);

}  // namespace tarno::ui
