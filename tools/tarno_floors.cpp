// Reads a scenario's floors back the way the map editor does and prints them
// decoded: see src/tools/floors_tool.hpp for its command line and output.

#include <iostream>

#include "core/printable.hpp"
#include "tools/floors_tool.hpp"
#include "tools/options.hpp"

int main(int argc, char** argv) {
  tarno::setTerminalIsUtf8(tarno::localeIsUtf8());
  return tarno::tools::runFloorsTool(tarno::tools::argumentsOf(argc, argv), std::cout, std::cerr);
}
