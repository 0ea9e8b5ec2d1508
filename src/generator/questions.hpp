/// The generator's question screen: the title, the depth picker (30 boxes)
/// and the difficulty picker (9 boxes and the space left of them for 0).
/// Refused keys and clicks beside the boxes are ignored; there is no way
/// back from either question.
#pragma once

#include <optional>
#include <string_view>

#include "core/context.hpp"
#include "generator/choices.hpp"

namespace tarno::generator {

/// What a key means at each question: "1"-"9" and "A"-"U" (either case)
/// give depths 1-30, "0"-"9" difficulties 0-9; nothing for any other key.
std::optional<int> depthForKey(std::string_view key);
std::optional<int> difficultyForKey(std::string_view key);

/// What a click at pixel (x, y) means: the box whose outline holds it, and
/// at the difficulty question also 0 for the space left of the row.
std::optional<int> depthAtClick(int x, int y);
std::optional<int> difficultyAtClick(int x, int y);

/// Draws the title and the depth question, waits for a depth and stores it
/// as the dungeon's depth; then the difficulty question. Leaves the
/// questions on the screen.
void askDepthAndDifficulty(Context& ctx, Choices& choices);

}  // namespace tarno::generator
