/// The end of the run that no error handler of the program may catch: the
/// window was closed, a test script ran out, or a scripted run stalled.
/// Deliberately not derived from std::exception; only the entry point catches it.
#pragma once

namespace tarno::platform {

struct ProgramEnd {
  enum class Why { Closed, ScriptExhausted, Stalled };
  Why why;
};

}  // namespace tarno::platform
