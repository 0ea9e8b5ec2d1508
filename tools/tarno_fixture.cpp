// Writes a small playable scenario into a folder: see src/tools/fixture_tool.hpp
// for what it writes and its command line.

#include <iostream>

#include "core/printable.hpp"
#include "tools/fixture_tool.hpp"
#include "tools/options.hpp"

int main(int argc, char** argv) {
  tarno::setTerminalIsUtf8(tarno::localeIsUtf8());
  return tarno::tools::runFixtureTool(tarno::tools::argumentsOf(argc, argv), std::cerr);
}
