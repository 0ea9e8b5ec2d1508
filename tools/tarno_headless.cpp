// Runs the program from start-up on the headless backend in a given folder,
// fed by a script, and prints the final screen and how the run ended: see
// src/tools/headless_tool.hpp for its command line.

#include <iostream>

#include "app/handovers.hpp"
#include "core/printable.hpp"
#include "tools/headless_tool.hpp"
#include "tools/options.hpp"

int main(int argc, char** argv) {
  tarno::setTerminalIsUtf8(tarno::localeIsUtf8());
  return tarno::tools::runHeadlessTool(tarno::tools::argumentsOf(argc, argv), std::cin, std::cout, std::cerr,
                                       tarno::app::programHandovers());
}
