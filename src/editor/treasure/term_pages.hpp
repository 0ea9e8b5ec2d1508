/// The five pages of renamable terms as data: the element behind each row,
/// the rows' labels and the pages' annotations, the page buttons' targets,
/// and the choice of a key or a click on a page.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarno::editor::treasure {

inline constexpr int kTermPages = 5;
inline constexpr int kTermRows = 20;

/// The element a row edits: an entry of `TermTable`, or of `AbilityNames`.
struct TermElement {
  bool ability;
  int index;
  bool operator==(const TermElement&) const = default;
};

/// Row r (1-20) of page p (1-5): page 1 `TermTable` r; page 2 rows 1-8
/// `AbilityNames` r − 1 and rows 9-20 `TermTable` r + 12; pages 3-5
/// `TermTable` r + 32, r + 52, r + 72.
TermElement termElementOf(int page, int row);

/// The label printed left of a row (CP932): what the element means, most
/// often its start-up text.
std::string termLabel(int page, int row);
/// The labels' column: 10 on pages 1 and 2, 4 on the others.
int termLabelColumn(int page);

/// A note beside a label, in text colour 6.
struct TermAnnotation {
  int row, column;
  std::string_view text;  ///< UTF-8 in the source
};
std::vector<TermAnnotation> termAnnotations(int page);

/// The pages the buttons L, M, N and P lead to: the four other pages in
/// ascending order.
std::array<int, 4> pageButtonTargets(int page);

/// What a key or click on a page chooses: back, a row 1-20, or the page
/// button 0-3 (L, M, N, P).
struct TermPick {
  enum class Kind { Back, Row, PageButton } kind;
  int value = 0;
  bool operator==(const TermPick&) const = default;
};
/// Keys in order: "0"/"O"/"o" back; "L", "M", "N", "P"; "A"-"K" rows 10-20;
/// "1"-"9" rows 1-9 (letters either case).
std::optional<TermPick> termPickOfKey(std::string_view key);
/// Clicks in order: back (302-348, 386-424), the four page buttons (their
/// boxes, 72 pixels apart from 374), then a row from x 320 in y 18-377.
std::optional<TermPick> termPickAt(int x, int y);

}  // namespace tarno::editor::treasure
