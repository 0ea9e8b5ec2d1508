/// The hit-rate page both hit views share: levels 1-20 down the left, the
/// target's armour classes or levels across, each rate in three positions.
#pragma once

#include <string>

#include "data/tables.hpp"
#include "platform/screen.hpp"

namespace tarno::editor::treasure {

using HitRate = int (*)(const data::Tables& t, int level, int column);

/// Draws the captions of rows and columns and their labels in colour 7, then
/// the rates in colour 6 row by row, on the screen as it stands.
void drawHitGrid(platform::Screen& screen, const data::Tables& t, const std::string& rowCaption,
                 const std::string& columnCaption, HitRate rate);

}  // namespace tarno::editor::treasure
