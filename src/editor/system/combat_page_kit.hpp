/// What the pages of the combat rules share: their question and hint
/// texts, their columns of choice boxes, and the choice by a box's click or
/// a key's numeric value.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/context.hpp"
#include "platform/geometry.hpp"
#include "platform/screen.hpp"

namespace tarno::editor::system::combat {

/// A question or prompt (text colour 7) and a choice text or current value
/// (text colour 6) at a column and row; the colour stays in force.
void question(platform::Screen& screen, int column, int row, std::string_view text);
void hint(platform::Screen& screen, int column, int row, std::string_view text);

/// `count` boxes from x `x1` to `x2`, box i from y top + i × step to that
/// plus `height`.
std::vector<platform::Rect> boxColumn(int x1, int x2, int top, int step, int height, int count);

/// Draws each box as a usable button (outline in colour 15, filled inside
/// in colour 1).
void drawBoxes(platform::Screen& screen, std::span<const platform::Rect> boxes);

/// The first box, 0 on, that holds (x, y), its outline included.
std::optional<int> boxAt(std::span<const platform::Rect> boxes, int x, int y);

/// Waits for a choice from `first` to `last`: a key whose numeric value
/// (`ui::keyValue`: a key that is not a digit reads 0) lies in that range,
/// or a click that `clickChoice` turns into one; anything else waits again.
template <class ClickChoice>
int waitForNumberedChoice(Context& ctx, int first, int last, ClickChoice clickChoice);

}  // namespace tarno::editor::system::combat

#include "ui/screen_parts.hpp"
#include "ui/waits.hpp"

namespace tarno::editor::system::combat {

template <class ClickChoice>
int waitForNumberedChoice(Context& ctx, int first, int last, ClickChoice clickChoice) {
  return ui::waitForMeaning(
      ctx,
      [first, last](const std::string& key) {
        const int n = ui::keyValue(key);
        return n >= first && n <= last ? std::optional(n) : std::nullopt;
      },
      [&clickChoice](ui::Click c) -> std::optional<int> { return clickChoice(c.x, c.y); });
}

}  // namespace tarno::editor::system::combat
