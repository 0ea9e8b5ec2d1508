/// The waits every screen shares, and the click handler they rely on.
///
/// The input convention: the left-click event is off except while a wait
/// runs. A wait clears the click flag (`pb::kClickFlag`) and switches the
/// event on; a press then runs the click handler, which switches the event
/// off, stores the position in `pb::kClickX` and `pb::kClickY` and sets the flag.
/// The wait polls the keyboard every 10 ms until a key comes or the flag is
/// set; a click decides over a key taken in the same poll. After every wait
/// the event is off.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/context.hpp"

namespace tarno::ui {

/// Arms the program's left-click handler for the run.
void armClickHandler(Context& ctx);

/// What ended a wait.
struct Input {
  std::string key;  ///< the key taken; empty when a click ended the wait
  bool clicked = false;
};

/// The plain wait: no prompt, any key or any click ends it. A click leaves
/// its position in `pb::kClickX` and `pb::kClickY`.
Input waitForInput(Context& ctx);

/// A click area: the pixels from (left, top) to (right, bottom), edges
/// included, and the key a click there stands for.
struct ClickArea {
  int left, top, right, bottom;
  std::string_view key;
  bool holds(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
};

/// A click's position in pixels.
struct Click {
  int x, y;
};

/// Where the click that ended the last wait was (`pb::kClickX`, `pb::kClickY`).
Click lastClick(const Context& ctx);

/// The click-only wait: the click flag cleared and the event on, then idle
/// rounds until a click comes. Keys are not read: they stay queued for the
/// next wait that reads them. Returns the click's position.
Click waitForClick(Context& ctx);

/// Waits until a key or a click means something: `byKey` reads a key,
/// `byClick` a click; each gives its choice as an optional, and nothing
/// starts the wait again. Returns the choice.
template <class ByKey, class ByClick>
auto waitForMeaning(Context& ctx, ByKey byKey, ByClick byClick) {
  for (;;) {
    const Input input = waitForInput(ctx);
    const auto choice = input.clicked ? byClick(lastClick(ctx)) : byKey(input.key);
    if (choice) return *choice;
  }
}

/// Waits for a key, or for a click on one of `areas` (the first that holds
/// it); a click elsewhere starts the wait again. Returns the key, or the
/// clicked area's key.
std::string waitForKeyOrArea(Context& ctx, std::span<const ClickArea> areas);

/// The pause after a message, by the message time (`pb::kMessageTime`):
/// 0 none; 10000 a wait for a key or a click with the prompt blinking on
/// row 15 (text colour 4; afterwards the prompt band is blanked and the
/// colour is 6); m otherwise a sleep of INT(m / 20) × 10 ms.
void messageWait(Context& ctx);

/// A wait for a key or a click with the prompt blinking on row 23, in text
/// colour 4, which stays set afterwards; the key taken is dropped.
void promptWait(Context& ctx);

/// How a blinking wait counts its polls (10 ms apart): "Click Left Button"
/// stands from count `firstAt`, then the two texts take turns every `turn`
/// polls, and past `restartAfter` the count starts again from 0.
struct BlinkCounts {
  int firstAt;
  int turn;
  int restartAfter;
};

/// A wait for a key or a click while "Click Left Button" and
/// "   Hit Any Key   " take turns at (column, row) in text colour `colour`;
/// the key is not looked at.
void blinkingWait(Context& ctx, int column, int row, int colour, BlinkCounts counts);

/// A wait for a key or a click with the prompt blinking on `row`, counting
/// on `blink` from where the last such wait left it. The caller clears the
/// click flag, sets the text colour and switches the click event on before,
/// and switches the event off after a key. Returns the key taken ("" when
/// a click alone ended the wait).
std::string waitKey(Context& ctx, int row, int& blink);

/// Reads and drops every key waiting, so that keys typed ahead answer no
/// later question.
void dropWaitingKeys(Context& ctx);

}  // namespace tarno::ui
