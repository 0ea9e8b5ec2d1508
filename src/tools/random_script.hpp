/// The scripted draws of a headless run: numbers in [0, 1) separated by
/// blanks or lines, "#" starting a comment that runs to the end of its line.
#pragma once

#include <string_view>
#include <vector>

namespace tarno::tools {

/// The draws in `text`, in order. Throws UsageError naming the line of
/// anything that is not such a number.
std::vector<float> readRandomScript(std::string_view text);

}  // namespace tarno::tools
