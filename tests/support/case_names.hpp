/// Names of parameterised test cases that ctest lists and a filter selects:
/// a case's phrase ("fire on the first member") as one identifier
/// ("FireOnTheFirstMember").
#pragma once

#include <cctype>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

namespace tarno::test {

/// `phrase` with each word capitalised and everything but letters and digits
/// left out ("an item's 100 %" gives "AnItems100").
inline std::string caseName(std::string_view phrase) {
  std::string name;
  bool wordStart = true;
  for (const char c : phrase) {
    const unsigned char u = static_cast<unsigned char>(c);
    if (std::isalnum(u) != 0 && u < 0x80) {
      name += wordStart ? static_cast<char>(std::toupper(u)) : c;
      wordStart = false;
    } else if (c == ' ' || c == ',' || c == '-') {
      wordStart = true;
    }
  }
  return name;
}

/// The name generator of a suite whose cases carry their phrase in `what`.
struct NamedByWhat {
  template <typename Case>
  std::string operator()(const testing::TestParamInfo<Case>& info) const {
    return caseName(info.param.what);
  }
};

}  // namespace tarno::test
