/*
 * Maps each of the 100 page rows to the word it edits, and turns keys and clicks into choices.
 * termElementOf is the one place where rows become table indices; termLabel goes through it, as
 * does the terms editor when it prints or stores a text. A page button is handled as a number 0-3
 * and becomes a page only through pageButtonTargets. Nothing here keeps state.
 */
#include "editor/treasure/term_pages.hpp"

#include "core/sjis.hpp"
#include "data/builtin_words.hpp"
#include "data/fields/terms.hpp"

namespace tarno::editor::treasure {
namespace {

using namespace tarno::literals;
namespace terms = data::terms;

/// The labels of page 1's rows 1-12, which have no start-up text (a new
/// scenario takes them as its words, but for "小手").
constexpr std::array<std::string_view, 12> kScenarioWordLabels{"居酒屋", "商店", "宿屋", "神殿", "宮殿", "武器",
                                                               "鎧",     "兜",   "楯",   "籠手", "装身具", "持ち物"};

constexpr int kFirstTwoPageRows = 8;  ///< page 2's rows of ability names

}  // namespace

TermElement termElementOf(int page, int row) {
  switch (page) {
    case 1: return {false, row};
    // The TermTable indices run on without a gap: page 1 ends at 20, row 9 of page 2 gives 21 and
    // row 20 gives 32, and page 3 starts at 33.
    case 2: return row <= kFirstTwoPageRows ? TermElement{true, row - 1} : TermElement{false, row + 12};
    default: return {false, row + 32 + 20 * (page - 3)};
  }
}

std::string termLabel(int page, int row) {
  const TermElement e = termElementOf(page, row);
  // Tested first, since an ability's index may be 0, which would reach the label array below as
  // -1.
  if (e.ability) return data::builtinAbilityName(e.index + 1);
  if (e.index < terms::kBoots) return sjis::fromUtf8(kScenarioWordLabels[static_cast<std::size_t>(e.index - 1)]);
  // Two start-up texts carry more than their label names.
  constexpr int kPitMessage = 65;
  if (e.index == kPitMessage) return "落とし穴"_sj;
  if (e.index == terms::kKeyPrompt) return "Hit Any Key";
  return data::builtinTerm(e.index);
}

int termLabelColumn(int page) { return page <= 2 ? 10 : 4; }

std::vector<TermAnnotation> termAnnotations(int page) {
  switch (page) {
    case 2: return {{19, 16, "（戦闘時）"}};
    case 4: return {{9, 10, "（寺院）"}, {10, 14, "（アイテム）"}};
    case 5: return {{15, 8, "（宝箱）"}};
    default: return {};
  }
}

std::array<int, 4> pageButtonTargets(int page) {
  std::array<int, 4> targets{};
  std::size_t k = 0;
  for (int p = 1; p <= kTermPages; ++p) {
    // Page 3 gives 1, 2, 4, 5. The page must be 1-5: only the skipped one keeps k within the four
    // places.
    if (p != page) targets[k++] = p;
  }
  return targets;
}

std::optional<TermPick> termPickOfKey(std::string_view key) {
  if (key.size() != 1) return std::nullopt;
  char c = key[0];
  if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  if (c == '0' || c == 'O') return TermPick{TermPick::Kind::Back};
  constexpr std::string_view kButtons = "LMNP";
  if (const std::size_t b = kButtons.find(c); b != std::string_view::npos) {
    return TermPick{TermPick::Kind::PageButton, static_cast<int>(b)};
  }
  if (c >= 'A' && c <= 'K') return TermPick{TermPick::Kind::Row, c - 'A' + 10};
  if (c >= '1' && c <= '9') return TermPick{TermPick::Kind::Row, c - '0'};
  return std::nullopt;
}

std::optional<TermPick> termPickAt(int x, int y) {
  constexpr int kButtonsTop = 386, kButtonsBottom = 424;
  if (y >= kButtonsTop && y <= kButtonsBottom) {
    if (x >= 302 && x <= 348) return TermPick{TermPick::Kind::Back};
    for (int b = 0; b < 4; ++b) {
      if (x >= 374 + 72 * b && x <= 420 + 72 * b) return TermPick{TermPick::Kind::PageButton, b};
    }
  }
  constexpr int kRowsLeft = 320, kRowsTop = 18, kRowsBottom = 377;
  if (x < kRowsLeft || y < kRowsTop || y > kRowsBottom) return std::nullopt;
  // Rows are 18 pixels high from y 18: y 18 gives row 1, y 377 gives row 20.
  return TermPick{TermPick::Kind::Row, y / 18};
}

}  // namespace tarno::editor::treasure
