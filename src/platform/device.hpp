/// What a backend supplies to the platform layer: presenting the composed
/// surface, the user's events, sleeping, the clock and a sound player.
#pragma once

#include <string>
#include <vector>

#include "platform/geometry.hpp"
#include "platform/media.hpp"
#include "platform/surface.hpp"

namespace tarno::platform {

class Screen;

struct InputEvent {
  enum class Kind {
    Key,          ///< `key` holds one key: 1 byte, or the 2 CP932 bytes of a full-width character
    Press,        ///< the left button went down at (x, y) in surface pixels
    Composition,  ///< the input method's unfinished text (`key`, CP932) changed
    Close,        ///< the user closed the window
  };
  Kind kind;
  std::string key;
  int x = 0;
  int y = 0;
};

class Device {
 public:
  virtual ~Device() = default;

  /// Shows the screen; a device that shows pixels composes it (a device that shows nothing need not spend the time).
  /// Only the text rows `changed` differ from what the last call showed (all rows on the first call), so a device may
  /// update just those.
  virtual void present(const Screen& screen, TextRows changed) = 0;
  /// Appends the events that arrived since the last call; never blocks. `idle` says the program is waiting for the
  /// user, so a scripted device may release its next event now.
  virtual void poll(std::vector<InputEvent>& events, bool idle) = 0;
  virtual void sleep(int milliseconds) = 0;
  /// The program is idle until input comes: blocks until an event is pending (the next poll takes it) or `milliseconds`
  /// have passed, and returns the milliseconds that passed.
  virtual int waitForEvent(int milliseconds) = 0;
  /// The seconds (0-59) of the local time of day.
  virtual int localSeconds() = 0;
  virtual MediaPlayer& mediaPlayer() = 0;
  /// A line prompt opens at this cell: typing goes through the input method,
  /// which shows its window there, until endTextInput.
  virtual void beginTextInput(int column, int row) = 0;
  /// The prompt has ended: keys are menu keys again, not the input method's.
  virtual void endTextInput() = 0;
};

}  // namespace tarno::platform
