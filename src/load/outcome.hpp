/// How a load of a scenario ends, for its caller to act on.
#pragma once

namespace tarno::load {

enum class Outcome {
  Ready,            ///< the tables are set up for play
  DataMismatch,     ///< the files do not belong together; the message was shown
  TransferRefused,  ///< a move of adventurers was refused; the message was shown
};

}  // namespace tarno::load
