/// The left-button event: switched on and off by the program, it delivers the first press after being switched on to
/// the program's handler (and switches itself off). Presses while it is off are lost; switching it off drops a press
/// not yet delivered.
#pragma once

#include <functional>
#include <optional>

#include "platform/geometry.hpp"

namespace tarno::platform {

class ClickGate {
 public:
  using Handler = std::function<void(int x, int y)>;

  void setHandler(Handler handler) { handler_ = std::move(handler); }
  void enable(bool on);
  bool enabled() const { return enabled_; }
  /// A press arrived from the device.
  void press(int x, int y);
  /// Hands a waiting press to the handler; true when one was delivered.
  bool deliver();

 private:
  Handler handler_;
  bool enabled_ = false;
  std::optional<Point> pending_;
};

}  // namespace tarno::platform
