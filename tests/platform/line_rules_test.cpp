#include "platform/line_rules.hpp"

#include <gtest/gtest.h>

#include "core/sjis.hpp"

namespace tarno::platform {
namespace {

using namespace tarno::literals;

struct LineCase {
  const char* typed;  // UTF-8
  LineKind kind;
  std::optional<const char*> answer;  // UTF-8; nothing = refused
};

class AcceptLine : public testing::TestWithParam<LineCase> {};

TEST_P(AcceptLine, GivesTheAnswerOrRefuses) {
  const LineCase& c = GetParam();
  const std::optional<std::string> got = acceptLine(sjis::fromUtf8(c.typed), c.kind);
  if (!c.answer) {
    EXPECT_FALSE(got.has_value()) << c.typed;
  } else {
    ASSERT_TRUE(got.has_value()) << c.typed;
    EXPECT_EQ(sjis::toUtf8(*got), *c.answer);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AcceptLine,
    testing::Values(LineCase{"  山田  ", LineKind::Plain, "山田"},
                    LineCase{"   ", LineKind::Plain, ""},
                    LineCase{"", LineKind::Plain, ""},
                    LineCase{"　山田　", LineKind::Plain, "　山田　"},  // full-width blanks stay
                    LineCase{"12,3", LineKind::Plain, std::nullopt},
                    LineCase{"12,", LineKind::Plain, std::nullopt},  // a trailing comma is refused too
                    LineCase{"a:b", LineKind::Plain, std::nullopt},
                    LineCase{"\"a,b:c\"", LineKind::Plain, "a,b:c"},
                    LineCase{" \"  x \"  ", LineKind::Plain, "  x "},
                    LineCase{"\"open", LineKind::Plain, "open"},
                    LineCase{"\"a\"b", LineKind::Plain, std::nullopt},
                    LineCase{"\"a,b\"", LineKind::FileText, std::nullopt},
                    LineCase{"\"ab\"", LineKind::FileText, std::nullopt},
                    LineCase{"表示", LineKind::FileText, "表示"},  // 0x5C trail byte is no separator
                    LineCase{"ab,c", LineKind::FileText, std::nullopt}));

}  // namespace
}  // namespace tarno::platform
