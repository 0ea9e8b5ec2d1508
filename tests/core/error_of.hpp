/// Test helper: the run-time error number a call raises.
#pragma once

#include <functional>

#include "core/error.hpp"

namespace tarno::test {

/// The number of the RuntimeError `call` raises, or -1 when it returns.
inline int errorOf(const std::function<void()>& call) {
  try {
    call();
  } catch (const RuntimeError& e) {
    return e.number();
  }
  return -1;
}

}  // namespace tarno::test
