/// The monster editor's row of choice boxes: a few values, each a box in
/// the prompt area, answered by a click on a box (both edges included) or by
/// the key that names it. One description draws the boxes and hit-tests
/// them; the values are the boxes' places, 0 first.
#pragma once

#include <string_view>
#include <vector>

#include "core/context.hpp"
#include "ui/menu.hpp"

namespace tarno::editor::monster {

/// Where a row's boxes stand: box i from (left + pitch × i, top) to
/// (left + pitch × i + width, bottom).
struct RowPlace {
  int left, pitch, width, top, bottom;
};

/// The key naming box `i` when the boxes count from `firstKey`: "0"-"9",
/// then "A"-"F" (letters of either case).
std::string_view keyOfBox(int i, int firstKey);

/// `count` boxes at `place`, box i chosen by the key `keyOfBox(i, firstKey)`
/// and labelled by the number i + firstKey with its leading blank in graphic
/// text magnified 2 × 1, colour 13, from 8 pixels left of the box.
std::vector<ui::MenuEntry> numberedRow(int count, const RowPlace& place, int firstKey = 0);

/// `count` boxes at `place` without labels of their own (the caller prints
/// one caption for the row), box i chosen by `keyOfBox(i, firstKey)`.
std::vector<ui::MenuEntry> unlabelledRow(int count, const RowPlace& place, int firstKey);

/// Draws the boxes, prints `question` (CP932) at (column, row) in text
/// colour 7 and waits for a box: its place in `boxes`.
int askChoice(Context& ctx, std::span<const ui::MenuEntry> boxes, int column, int row, std::string_view question);

/// As `askChoice`, and whether a key rather than a click gave the box.
struct Chosen {
  int box;
  bool byKey;
};
Chosen askChoiceBy(Context& ctx, std::span<const ui::MenuEntry> boxes, int column, int row, std::string_view question);

}  // namespace tarno::editor::monster
