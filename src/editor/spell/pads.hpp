/// The spell editor's two number pads in the right-hand panel: every value v
/// has a fixed place, column v MOD boxes-a-row, row INT(v / boxes-a-row),
/// drawn or not; the key flag says whether the answer is typed on the prompt
/// band or clicked (`editor::pickOnPad`).
#pragma once

#include <optional>

#include "editor/number_picker.hpp"

namespace tarno::editor::spell {

/// Seven boxes a row, 0-104 within reach.
inline const NumberPad kSmallPad{.grid = {.first = 0,
                                          .step = 1,
                                          .count = 105,
                                          .perLine = 7,
                                          .left = 392,
                                          .top = 30,
                                          .across = 36,
                                          .down = 26,
                                          .width = 30,
                                          .height = 24,
                                          .labelOffset = 3,
                                          .widerLabelOffset = -1,
                                          .labelColour = 13,
                                          .hundredLabelOffset = -5,
                                          .labelDown = 3,
                                          .labelSize = 1,
                                          .bandTop = 29,
                                          .reach = platform::Rect{392, 30, 638, 418}},
                                 .typed = {.lead = "Input ", .hintColumn = 30, .hintRow = 23, .answer = {70, 22}, .colour = 6}};

/// Four large boxes a row, 0-31 within reach.
inline const NumberPad kLargePad{.grid = {.first = 0,
                                          .step = 1,
                                          .count = 32,
                                          .perLine = 4,
                                          .left = 392,
                                          .top = 30,
                                          .across = 64,
                                          .down = 48,
                                          .width = 54,
                                          .height = 42,
                                          .labelOffset = 3,
                                          .widerLabelOffset = -5,
                                          .labelColour = 13,
                                          .hundredLabelOffset = -5,
                                          .labelDown = 4,
                                          .labelSize = 2,
                                          .bandTop = 27,
                                          .reach = platform::Rect{392, 30, 638, 408}},
                                 .typed = {.lead = "Input ", .hintColumn = 40, .hintRow = 23, .answer = {60, 22}, .colour = 6}};

}  // namespace tarno::editor::spell
