/*
 * Holds one press at most until `deliver` passes it on.
 */
#include "platform/click_gate.hpp"

namespace tarno::platform {

void ClickGate::enable(bool on) {
  enabled_ = on;
  if (!on) pending_.reset();
}

void ClickGate::press(int x, int y) {
  if (enabled_ && !pending_) pending_ = Point{x, y};
}

bool ClickGate::deliver() {
  if (!pending_) return false;
  const Point at = *pending_;
  // Reset before the call, so the handler may enable the gate again.
  pending_.reset();
  enabled_ = false;
  if (handler_) handler_(at.x, at.y);
  return true;
}

}  // namespace tarno::platform
