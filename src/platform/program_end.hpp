/// The end of the run that no error handler of the program may catch: the window was closed, a test script ran out, a
/// scripted run stalled, or the program ended itself deep inside a screen (a floor without data). Deliberately not
/// derived from std::exception; only the entry point catches it.
#pragma once

namespace tarno::platform {

struct ProgramEnd {
  enum class Why { Closed, ScriptExhausted, Stalled, Ended };
  Why why;
};

}  // namespace tarno::platform
