/// Every hand-over of the program, built in one place: the shell's, and
/// through them the walk's, the battle's, the spells' and the editor's. The
/// window program and the headless tool run the program with this one set,
/// so "go to definition" from a hand-over leads here to the code that runs,
/// and a test takes the set and swaps the one member it fakes.
///
/// A subsystem that hands over to another adds its hand-over struct to the
/// struct of its caller and builds it here, from the services built once
/// above it (the spell routines are one such service).
#pragma once

#include "shell/handovers.hpp"

namespace tarno::app {

shell::Handovers programHandovers();

}  // namespace tarno::app
