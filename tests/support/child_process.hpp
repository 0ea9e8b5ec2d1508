/// A piece of a test run in a child process of its own: where it may change
/// what the test process must keep (its user), or may wait for ever.
#pragma once

#include <functional>
#include <string>

namespace tarno::test {

/// What `action`, run in a child process, returned, or the signal that
/// stopped the child. The child is stopped after twenty seconds, so that a
/// wait that would never end fails the test instead of holding it.
std::string inAChild(const std::function<std::string()>& action);

}  // namespace tarno::test
