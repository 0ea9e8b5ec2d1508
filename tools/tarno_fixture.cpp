// Writes a small playable scenario into a folder: see src/tools/fixture_tool.hpp
// for what it writes and its command line.

#include <iostream>

#include "tools/fixture_tool.hpp"
#include "tools/options.hpp"

int main(int argc, char** argv) { return tarno::tools::runFixtureTool(tarno::tools::argumentsOf(argc, argv), std::cerr); }
