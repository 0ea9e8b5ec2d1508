/*
 * Runs typed lines through the rule that decides whether an input line is accepted and what answer
 * it gives. Each table row goes through one parameterised test, which converts the line to
 * Shift-JIS, applies the rule for its kind, and compares the result in UTF-8 or expects a refusal.
 */
#include "platform/line_rules.hpp"

#include <gtest/gtest.h>

#include "core/sjis.hpp"

namespace tarno::platform {
namespace {

using namespace tarno::literals;

struct LineCase {
  const char* name;
  const char* typed;  // UTF-8
  LineKind kind;
  // An empty string and nothing differ here: "" is an accepted empty answer, while nullopt means
  // the line must be asked again.
  std::optional<const char*> answer;  // UTF-8; nothing = refused
};

class AcceptLine : public testing::TestWithParam<LineCase> {};

TEST_P(AcceptLine, GivesTheAnswerOrRefuses) {
  const LineCase& c = GetParam();
  const std::optional<std::string> got = acceptLine(sjis::fromUtf8(c.typed), c.kind);
  if (!c.answer) {
    EXPECT_FALSE(got.has_value()) << c.typed;
  } else {
    // Has to be an ASSERT, since the next line dereferences the result.
    ASSERT_TRUE(got.has_value()) << c.typed;
    EXPECT_EQ(sjis::toUtf8(*got), *c.answer);
  }
}

// The case names become test names, so they must be unique and hold only letters, digits or
// underscores. Blanks are trimmed outside quotes only, and a full-width blank is not trimmed at
// all. Plain lines may quote separators, whereas file text refuses the quotes themselves.
INSTANTIATE_TEST_SUITE_P(
    Cases, AcceptLine,
    testing::Values(LineCase{"BlanksAroundAreTrimmed", "  山田  ", LineKind::Plain, "山田"},
                    LineCase{"OnlyBlanksGiveAnEmptyAnswer", "   ", LineKind::Plain, ""},
                    LineCase{"AnEmptyLineGivesAnEmptyAnswer", "", LineKind::Plain, ""},
                    LineCase{"FullWidthBlanksStay", "　山田　", LineKind::Plain, "　山田　"},
                    LineCase{"ACommaIsRefused", "12,3", LineKind::Plain, std::nullopt},
                    LineCase{"ATrailingCommaIsRefused", "12,", LineKind::Plain, std::nullopt},
                    LineCase{"AColonIsRefused", "a:b", LineKind::Plain, std::nullopt},
                    LineCase{"QuotesKeepCommasAndColons", "\"a,b:c\"", LineKind::Plain, "a,b:c"},
                    LineCase{"QuotesKeepTheBlanksInside", " \"  x \"  ", LineKind::Plain, "  x "},
                    LineCase{"AnUnclosedQuoteRunsToTheEnd", "\"open", LineKind::Plain, "open"},
                    LineCase{"TextAfterTheClosingQuoteIsRefused", "\"a\"b", LineKind::Plain, std::nullopt},
                    LineCase{"FileTextRefusesAQuotedComma", "\"a,b\"", LineKind::FileText, std::nullopt},
                    LineCase{"FileTextRefusesQuotes", "\"ab\"", LineKind::FileText, std::nullopt},
                    LineCase{"FileTextTakesA5CTrailByte", "表示", LineKind::FileText, "表示"},  // 0x5C, a trail byte, no separator
                    LineCase{"FileTextRefusesAComma", "ab,c", LineKind::FileText, std::nullopt}),
    [](const testing::TestParamInfo<LineCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tarno::platform
