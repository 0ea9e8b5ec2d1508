/// How a load of a scenario ends, for its caller to act on.
#pragma once

namespace tarno::load {

enum class Outcome {
  Ready,            ///< the tables are set up for play
  ReadyInDungeon,   ///< set up for test play with the party on a floor: the walk resumes there
  DataMismatch,     ///< the files do not belong together; the message was shown
  TransferRefused,  ///< a move of adventurers was refused; the message was shown
};

}  // namespace tarno::load
